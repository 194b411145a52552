#pragma once

#include "host/content.h"

namespace vorn {

// The page's last header and last footer, as elements of its content.
struct PaginationArtifacts {
    host::Element fHeader;
    host::Element fFooter;
    bool fPaginationRepeated = false;  // The page has more than one header, or more than one footer.
};

// Moves the headers to the front of the page content and the footers to its end.
void orderHeaderAndFooter(const host::Content& pageContent, const PaginationArtifacts& artifacts);

}  // namespace vorn
