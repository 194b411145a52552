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

struct PageRecord;

// In the order in which Office delivered the pages. Its page indexes go on counting a page that we have deleted, so
// the record of such a page stays.
using PageRecords = std::vector<PageRecord>;

// What is kept of a page once it has been converted.
struct PageRecord {
    explicit PageRecord(const host::Page& page) : number(page.number()), object(page.object()), box(page.box()) {}

    void queueInternalLink(PagePoint target, host::Annotation annotation) { links.push_back({target, annotation}); }
    // A link to a page that the document does not have stays without an action.
    void resolveInternalLinks(const PageRecords& records, host::Document document) const;

    // Goes to the point `x` from the page's left edge and `y` from its top. Null for a deleted page.
    host::Action makeGoTo(host::Document document, float x, float y) const;

    int number;  // In the document.
    host::Object object;
    host::Rect box;
    std::vector<PendingInternalLink> links;  // Those that lie on the page.
    std::vector<host::Bookmark> bookmarks;   // Those that lead to it.
    bool isDeleted = false;
};

// To be called when the document's last page has been deleted. Its bookmarks stay for their children's sake, but lead
// nowhere.
void ForgetLastPage(PageRecords& records);

// The coordinates are rounded to whole points.
host::Destination MakeXYZDestination(host::ObjectDocument objects, host::Object page, host::Point topLeft,
                                     host::Fixed zoom);

}  // namespace vorn
