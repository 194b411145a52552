/*
 * Reorders the top level of a page's content so that headers come first and footers last. With at
 * most one of each, the recorded elements are moved; with more, the whole content is scanned for
 * artifacts by their Subtype. An element that is or contains an anchored one stays where it is.
 */
#include "structure/tags/pagination_order.h"

#include "host/frame.h"

namespace vorn {
namespace {

bool HasKind3Element(const host::Element& element) {
    if (element.kind() != host::ElementKind::Container) return element.kind() == host::ElementKind::Anchored;
    const host::Content content = host::Container(element).content();
    for (int index = 0; index < content.count(); ++index) {
        if (HasKind3Element(content.at(index))) return true;
    }
    return false;
}

void moveToEnd(const host::Content& content, int index) {
    if (index == content.count() - 1) return;
    host::indivisibly([&] {
        // The copy goes in before the original is removed, so `index` still points to the
        // original.
        content.append(content.at(index).copy());
        content.remove(index);
    });
}

// Needs place <= index. insert puts the copy behind the given position, so -1 means the front.
// From index 3 to place 1, the copy goes in behind element 0 and the original, pushed to 4, is
// removed there.
void moveForward(const host::Content& content, int index, int place) {
    if (index == place) return;
    host::indivisibly([&] {
        content.insert(place - 1, content.at(index).copy());
        content.remove(index + 1);
    });
}

std::optional<int> movableIndex(const host::Content& content, const host::Element& artifact) {
    return artifact && !HasKind3Element(artifact) ? content.findLast(artifact) : std::nullopt;
}

std::string movableSubtype(const host::Element& element) {
    if (element.kind() != host::ElementKind::Container) return {};
    const host::Object dictionary = host::Container(element).dictionary();
    const host::Object subtype = dictionary ? dictionary.get("Subtype") : host::Object();
    return subtype.isName() && !HasKind3Element(element) ? subtype.nameText() : std::string();
}

void orderBySubtype(const host::Content& content) {
    int headers = 0;
    // A moved footer lets the next element slide into `index`, so the index stays and `end`
    // shrinks to leave out the footers already moved. Both groups keep their order: F1 H1 T H2 F2
    // becomes H1 H2 T F1 F2.
    for (int index = 0, end = content.count(); index < end;) {
        const std::string subtype = movableSubtype(content.at(index));
        if (subtype == "Footer") {
            moveToEnd(content, index);
            --end;
            continue;
        }
        if (subtype == "Header") moveForward(content, index, headers++);
        ++index;
    }
}

}  // namespace

void orderHeaderAndFooter(const host::Content& pageContent, const PaginationArtifacts& artifacts) {
    host::guarded([&] {
        if (artifacts.fPaginationRepeated) return orderBySubtype(pageContent);
        if (const auto footer = movableIndex(pageContent, artifacts.fFooter)) moveToEnd(pageContent, *footer);
        // Looked up only after the footer has moved, since that move can shift the header's index.
        if (const auto header = movableIndex(pageContent, artifacts.fHeader)) moveForward(pageContent, *header, 0);
    });
}

}  // namespace vorn
