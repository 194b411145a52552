/*
 * Makes the actions that lead to converted pages and detaches what leads to a page once it is
 * deleted. Each queued link is resolved through the record of its target, which turns a distance
 * from the top left corner into a page point and wraps it in a destination. Resolve links only
 * when the target pages have their records, since an index past the end is skipped.
 */
#include "structure/navigation/page_record.h"

namespace vorn {
namespace {

constexpr host::Fixed kKeepZoom = 0;

// Halves go upwards.
int roundToWhole(host::Fixed value) { return static_cast<int>((std::int64_t{value} + host::kOne / 2) >> 16); }

}  // namespace

void PageRecord::resolveInternalLinks(const PageRecords& records, host::Document document) const {
    for (const auto& [target, annotation] : links) {
        if (target.pageIndex >= records.size()) continue;
        const host::Action action = records[target.pageIndex].makeGoTo(document, target.x, target.y);
        if (action) annotation.setLinkAction(action);
    }
}

host::Action PageRecord::makeGoTo(host::Document document, float x, float y) const {
    if (isDeleted) return {};
    const host::Point point = host::fromTopLeft(box, x, y);
    return host::Action::makeGoTo(document, MakeXYZDestination(document.objects(), object, point, kKeepZoom));
}

void ForgetLastPage(PageRecords& records) {
    // Passes over records already marked, so repeated calls walk backwards: with three pages of
    // which the third is deleted, the next call marks the second.
    const auto last = std::find_if(records.rbegin(), records.rend(), [](const auto& page) { return !page.isDeleted; });
    if (last == records.rend()) return;
    last->isDeleted = true;
    last->links.clear();
    for (const host::Bookmark& bookmark : std::exchange(last->bookmarks, {})) bookmark.setAction({});
}

host::Destination MakeXYZDestination(host::ObjectDocument objects, host::Object page, host::Point topLeft,
                                     host::Fixed zoom) {
    return host::Destination(
        objects.newArrayOf({page, objects.newName("XYZ"_atom), objects.newInteger(roundToWhole(topLeft.x)),
                            objects.newInteger(roundToWhole(topLeft.y)), objects.newFixed(zoom)}));
}

}  // namespace vorn
