/*
 * Walks the structure tree and the page content together, so that a change of tags is matched by
 * one in the marked content. The entry point for a document gathers the content of the pages, runs
 * the recursive walk with a lookup from page to content, and writes back the pages flagged as
 * changed. The walk hands mixed containers to the splitter and dissolves Artifact elements. Both
 * ways put the new containers after the old one before they remove it, so its index stays good
 * meanwhile.
 */
#include "structure/corrections/text_path_split.h"

#include <functional>
#include <vector>

#include "host/frame.h"

namespace vorn {
namespace {

struct PageContentEntry {
    host::Page page;
    host::PageContent hold;
};

struct EditedContent {
    host::Content content;
    bool changed = false;
};

// Finds the content by the page's dictionary. Null for a page that is not being edited.
using ContentOfPage = std::function<EditedContent*(host::Object page)>;

struct ContentRun {
    bool isText;
    host::Content elements;
};

// Keeps the order of the elements: text, text, path, text gives three runs, of 2, 1 and 1
// elements.
std::vector<ContentRun> runsOf(const host::Content& content) {
    std::vector<ContentRun> runs;
    for (int index = 0, count = content.count(); index < count; ++index) {
        const host::Element element = content.at(index);
        const bool isText = element.kind() == host::ElementKind::Text;
        if (runs.empty() || runs.back().isText != isText) runs.push_back({isText, host::Content::make()});
        runs.back().elements.append(element);
    }
    return runs;
}

// Puts the run into the page, in a container of its own.
host::Container FlushContentRun(const host::Content& run, host::Atom tag, const host::Content& page, int afterIndex) {
    host::Container container = host::Container::make(tag, run);
    page.insert(afterIndex, container);
    return container;
}

// Answers how many kids now stand in the place of `kid`.
int SplitMixedMarkedContent(EditedContent& page, host::StructElement element, const host::Kid& kid, int kidIndex) {
    const ContentKinds kinds = ClassifyContentElements(kid.container.content());
    if (!kinds.text || !kinds.path || kinds.other) return 1;
    // Only a container that stands directly in the page's content can be replaced. This is settled
    // before the first change, so a kid that fails here keeps its tag.
    const std::optional<int> place = FindContainerIndex(kid.container, page.content);
    if (!place) return 1;

    const std::vector<ContentRun> runs = runsOf(kid.container.content());
    const host::Atom tag = kid.container.tag();
    page.changed = true;
    element.removeKid(kid);

    int textRuns = 0;
    // With the old container at 5 and the runs text, path, text, the new ones go in at 6, 7 and 8,
    // and move down by one when 5 is removed. Only the two text runs become kids, so a kid at
    // index 2 is replaced by two, and the answer is 2.
    for (int after = *place; const auto& [isText, elements] : runs) {
        const host::Container container =
            FlushContentRun(elements, isText ? tag : "Artifact"_atom, page.content, after++);
        if (isText) element.insertMarkedContent(kid.page, container, kidIndex - 1 + textRuns++);
    }
    page.content.remove(*place);
    return textRuns;
}

void markAsArtifact(const host::Container& container, EditedContent& page) {
    page.changed = true;
    if (const std::optional<int> place = FindContainerIndex(container, page.content)) {
        FlushContentRun(container.content(), "Artifact"_atom, page.content, *place);
        page.content.remove(*place);
    }
}

// What an element outside the tree went on owning would be neither tagged nor an artifact.
void untagAllBelow(host::StructElement element, const ContentOfPage& contentOf) {
    // Backwards, because removing a kid shifts those behind it.
    for (int index = element.kidCount() - 1; index >= 0; --index) {
        const host::Kid kid = element.kid(index);
        if (kid.kind == host::KidKind::Element) untagAllBelow(kid.element, contentOf);
        element.removeKid(kid);
        if (EditedContent* page = kid.container ? contentOf(kid.page) : nullptr) markAsArtifact(kid.container, *page);
    }
}

// False when the element has left its parent.
bool SplitTextPathElemsInElement(host::StructElement element, const ContentOfPage& contentOf) {
    bool stays = true;
    for (int index = 0; stays && index < element.kidCount();) {
        int standing = 1;  // Kids in the place of the one at `index`, once that is done.
        // Guarded kid by kid: when the host raises, `standing` is still 1 and the walk moves on. A
        // kid that is gone sets it to 0, so that the same index is read again for the one that
        // moved up.
        host::guarded([&] {
            const host::Kid kid = element.kid(index);
            if (kid.container) {
                if (EditedContent* page = contentOf(kid.page))
                    standing = SplitMixedMarkedContent(*page, element, kid, index);
            }
            if (!kid.element) return;

            const host::StructElement parent = element.parent();
            if (kid.element.role() == "Artifact"_atom) {
                untagAllBelow(kid.element, contentOf);
                element.removeKid(kid);
                standing = 0;
                // An element emptied here leaves the tree as well, unless it has no parent.
                if (element.kidCount() > 0 || !parent) return;
                parent.removeKid(element);
                stays = false;
            } else if (kid.element != parent && !SplitTextPathElemsInElement(kid.element, contentOf)) {
                standing = 0;
            }
        });
        index += standing;
    }
    return stays;
}

}  // namespace

void SplitTextPathElemsInDocument(host::Document document, host::StructElement element) {
    if (!document) return;
    const int pageCount = document.pageCount();
    std::vector<PageContentEntry> pages;
    std::vector<EditedContent> contents;

    // A page without content ends this before the walk, when no flag is set yet. The lists must be
    // complete by then, since the walk uses pointers into `contents` that growth would invalidate.
    host::guarded([&] {
        for (int index = 0; index < pageCount; ++index) {
            host::Page page = document.acquirePage(index);
            host::PageContent hold = page ? page.acquireContent() : host::PageContent();
            if (!hold) return;
            contents.push_back({hold.content()});
            pages.push_back({std::move(page), std::move(hold)});
        }
        SplitTextPathElemsInElement(element, [&](host::Object page) {
            const int index = page ? host::pageIndexOf(page) : -1;
            return index >= 0 && index < pageCount ? &contents[index] : nullptr;
        });
    });

    // Outside the guard, so that pages changed before the host raised are still written.
    for (std::size_t index = 0; index < pages.size(); ++index) {
        auto& [page, hold] = pages[index];
        hold = {};
        if (!contents[index].changed) continue;
        page.setContent();
        page.notifyChanged();
    }
}

// Every kid that has a page gets this one content. A container of another page is not found in it,
// and so is not replaced.
void SplitTextPathElemsInContent(const host::Content& pageContent, host::StructElement element) {
    EditedContent content{pageContent};
    SplitTextPathElemsInElement(element, [&](host::Object page) { return page ? &content : nullptr; });
}

ContentKinds ClassifyContentElements(const host::Content& content) {
    ContentKinds kinds;
    if (content.kind() != host::ElementKind::Content) return kinds;
    for (int index = 0, count = content.count(); index < count && !(kinds.text && kinds.path && kinds.other); ++index) {
        switch (content.at(index).kind()) {
            case host::ElementKind::Text: kinds.text = true; break;
            case host::ElementKind::Path: kinds.path = true; break;
            default: kinds.other = true;
        }
    }
    return kinds;
}

std::optional<int> FindContainerIndex(const host::Container& container, const host::Content& content) {
    return host::guardedOr(std::optional<int>(), [&] { return content.findLast(container); });
}

}  // namespace vorn
