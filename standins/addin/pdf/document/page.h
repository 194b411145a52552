#pragma once

#include <vector>

#include "standins/addin/pdf/content/elements.h"

struct HostPageRec : addin::pdf::Counted {};

namespace addin::pdf {

// Counted, so that a handle which outlives the page raises instead of dangling.
struct Page : HostPageRec {
    Value dictionary;
    HostFixedRect box{};
    int number = 0;
    Ref<Content> content = make<Content>();
    // Each holds a reference to the page too.
    int contentHolds = 0;

    // Both by MCID: the page's array in the ParentTree, and the containers that the MCIDs were given to.
    Value markOwners;
    std::vector<Ref<Container>> marks;
};

}  // namespace addin::pdf
