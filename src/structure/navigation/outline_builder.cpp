#include "structure/navigation/outline_builder.h"

#include "host/frame.h"

namespace vorn {
namespace {

constexpr std::int32_t kNoParent = 0;
constexpr std::int32_t kChildlessEntry = -1;

std::u16string titleOf(const OutlineEntry& entry) {
    return {std::begin(entry.title), std::ranges::find(entry.title, u'\0')};
}

}  // namespace

HRESULT OutlineBuilder::addOutlineItem(const OutlineEntry& entry, std::int32_t parentId) {
    if (entry.pageIndex < 0 || entry.pageIndex >= std::ssize(fPageRecords)) return E_FAIL;
    if (parentId != kNoParent && !fOutlineItems.contains(parentId)) return E_FAIL;
    PageRecord& page = fPageRecords[entry.pageIndex];

    const bool made = host::guarded([&] {
        const host::Action action = page.makeGoTo(fTarget.fDocument, entry.x, entry.y);
        const host::Bookmark parent = parentId == kNoParent ? getOutlineRoot() : fOutlineItems.at(parentId);
        const host::Bookmark bookmark = parent.addChild(host::Text(titleOf(entry)));
        bookmark.setAction(action);
        page.bookmarks.push_back(bookmark);
        if (entry.id != kChildlessEntry) fOutlineItems[entry.id] = bookmark;
    });
    return made ? S_OK : E_FAIL;
}

host::Bookmark OutlineBuilder::getOutlineRoot() {
    if (fOutlineRoot) return fOutlineRoot;
    if (!fRootTitle) return fOutlineRoot = host::Bookmark::rootOf(fTarget.fDocument);

    const std::u16string title = fRootTitle();
    fOutlineRoot = host::Bookmark::rootOf(fTarget.fDocument).addChild(title);
    fOutlineRoot.setAction({});
    return fOutlineRoot;
}

}  // namespace vorn
