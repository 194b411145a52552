#pragma once

#include <vector>

#include "host/navigation.h"
#include "structure/struct_comment.h"

namespace vorn {

// A link whose target page may not have been made yet.
struct PendingInternalLink {
    PagePoint target;
    host::Annotation annotation;
};

// What is kept of a page once it has been converted.
struct PageRecord {
    explicit PageRecord(const host::Page& page) : number(page.number()), object(page.object()), box(page.box()) {}

    void queueInternalLink(PagePoint target, host::Annotation annotation) { links.push_back({target, annotation}); }

    int number;
    host::Object object;
    host::Rect box;
    std::vector<PendingInternalLink> links;
};

// In the order in which Office delivered the pages.
using PageRecords = std::vector<PageRecord>;

}  // namespace vorn
