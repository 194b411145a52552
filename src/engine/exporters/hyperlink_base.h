// The folder or address against which a document's relative links are resolved.
#pragma once

#include <string_view>

#include "engine/exporters/by_name.h"
#include "platform/bstr.h"

namespace vorn {

enum class TrailingSeparator { Remove, Ensure };

// Removes one character of `set` from the end, or adds its first. An empty text stays empty.
platform::Bstr FixTrailingSeparator(std::u16string_view text, TrailingSeparator mode, std::u16string_view set);

// The same removal in a terminated buffer; a length of 0 is measured. Answers whether it was asked to remove.
bool TrimTrailingSeparatorInPlace(char16_t* buffer, std::size_t length, TrailingSeparator mode, std::u16string_view set,
                                  bool enabled);

// A property's text, without one trailing slash or backslash.
platform::Bstr toHyperlinkBase(std::u16string_view property);

// From the built-in properties of Word or Excel, under `item`. Empty when any step fails.
platform::Bstr readHyperlinkBase(IDispatch* properties, NamedCallArgument item);

}  // namespace vorn
