#pragma once

#include <vorn/office/export_records.h>

#include <functional>
#include <map>
#include <string>

#include "structure/navigation/page_record.h"
#include "structure/target.h"

namespace vorn {

// Turns the entries of Office's outline into bookmarks.
class OutlineBuilder {
public:
    // Asked once, at the first entry without a parent. What it throws leaves `addOutlineItem`.
    using RootTitle = std::function<std::u16string()>;

    // The first two outlive the builder. With a `rootTitle`, all bookmarks stand under one of that title.
    OutlineBuilder(const TargetDocument& target, PageRecords& pageRecords, RootTitle rootTitle)
        : fTarget(target), fPageRecords(pageRecords), fRootTitle(std::move(rootTitle)) {}

    // `parentId` is 0 at the top level. E_FAIL when the page or the parent has not come yet, or the host raised.
    HRESULT addOutlineItem(const OutlineEntry& entry, std::int32_t parentId);

private:
    host::Bookmark getOutlineRoot();

    const TargetDocument& fTarget;
    PageRecords& fPageRecords;
    RootTitle fRootTitle;
    host::Bookmark fOutlineRoot;
    std::map<std::int32_t, host::Bookmark> fOutlineItems;
};

}  // namespace vorn
