// Annotations, actions and bookmarks. Each is its own dictionary.
#pragma once

#include <string_view>

#include "standins/addin/pdf/document/document.h"

namespace addin::pdf {

Value addAnnotation(Page& page, int afterIndex, Name subtype, const HostFixedRect& area);
void setAnnotationColor(Value annotation, const HostAnnotationColor& color);
void setLinkBorder(Value annotation, const HostLinkBorder& border);

Value makeAction(Document& document, Name type);

Value bookmarkRoot(Document& document);
// The new bookmark is open.
Value addBookmark(Value parent, std::string_view titleAsTextString);

}  // namespace addin::pdf
