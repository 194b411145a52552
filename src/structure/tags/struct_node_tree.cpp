/*
 * Keeps the nodes in a deque, whose elements stay where they are while it grows or shrinks at its
 * end, so the open stack, the deferred list and `placedUnder` can hold plain pointers. A pushed
 * node with content stays on the stack until it is popped, and the caller then decides whether to
 * attach it. Attaching puts its element under the root or an open parent, or defers it until
 * `attachDeferredKids` runs at the end of the document. A snapshot taken before a page lets a
 * rollback undo both the lists here and the host's elements.
 */
#include "structure/tags/struct_node_tree.h"

#include <map>
#include <unordered_map>

#include "host/frame.h"

namespace vorn {
namespace {

// The body of a list's last item, or null.
host::StructElement lastItemBody(host::StructElement list) {
    // Searches from the back and lets the first kid that is an element decide: an item with Lbl
    // and LBody gives the LBody, one whose last element is a Span gives null.
    return host::guardedOr(host::StructElement(), [&]() -> host::StructElement {
        const int count = list.kidCount();
        const host::StructElement item = count > 0 ? list.kid(count - 1).element : host::StructElement();
        if (!item || item.role() != "LI"_atom) return {};
        for (int index = item.kidCount() - 1; index >= 0; --index) {
            const host::StructElement kid = item.kid(index).element;
            if (kid) return kid.role() == "LBody"_atom ? kid : host::StructElement();
        }
        return {};
    });
}

bool isWithin(const StructNode& node, const StructNode& ancestor) {
    // Without kids nothing can stand below, so the walk is spared. A list is excepted because
    // `InsertNodeAsKid` leaves its `hasKids` alone when a nested list goes into an item's body.
    if (!ancestor.hasKids && ancestor.type != StructNodeType::List) return &node == &ancestor;
    const StructNode* step = &node;
    while (step && step != &ancestor) step = step->placedUnder;
    return step != nullptr;
}

}  // namespace

StructNode& CStructNodeTree::pushNode(const BeginNodeComment& begin, host::StructElement element) {
    StructNode& node = fNodes.emplace_back(begin, element);
    if (!node.isContentNode) {
        attachNode(node);
        return node;
    }
    fOpen.push_back(&node);
    if (node.type == StructNodeType::Link || node.type == StructNodeType::Reference) fCurrentLink = &node;
    return node;
}

StructNode* CStructNodeTree::popNode() {
    StructNode* top = topNode();
    if (top) {
        fOpen.pop_back();
        fCurrentLink = nullptr;
    }
    return top;
}

// The node itself is skipped because it may be attached while it is still on the stack, as nodes
// from the exporter are.
StructNode* CStructNodeTree::enclosingNode(const StructNode& node) const {
    const auto found = std::find_if(fOpen.rbegin(), fOpen.rend(), [&](StructNode* open) { return open != &node; });
    return found == fOpen.rend() ? nullptr : *found;
}

void CStructNodeTree::attachNode(StructNode& node) {
    // The flag is set before the place is known, so a node attached at its beginning is not
    // inserted or deferred again at its end.
    if (std::exchange(node.isAttached, true)) return;

    if (node.parentId == kRootParent || node.type == StructNodeType::Slide) {
        fRoot.insertKid(node.element);
    } else if (node.parentId != kEnclosingParent) {
        // A parent named by id is looked up only at the end, even if it has already come.
        fDeferred.push_back({&node, nullptr});
    } else if (StructNode* parent = enclosingNode(node); parent && node.order == kPlaceAtOnce) {
        InsertNodeAsKid(node, *parent);
    } else if (parent) {
        // Set before the kid is in place, because a parent that drew nothing would otherwise be
        // dropped at its own end.
        parent->hasKids = true;
        fDeferred.push_back({&node, parent});
    }
}

void CStructNodeTree::InsertNodeAsKid(StructNode& node, StructNode& parent) {
    // A node cannot stand under itself. Under the root its content is at least still read.
    if (isWithin(parent, node)) return fRoot.insertKid(node.element);

    // Tagged PDF nests a list in the body of an item, where Office puts it directly under the outer list.
    const bool isNestedList = node.type == StructNodeType::List && parent.type == StructNodeType::List;
    const host::StructElement body = isNestedList ? lastItemBody(parent.element) : host::StructElement();
    (body ? body : parent.element).insertKid(node.element);
    // Names the outer list even when the element went into an item's body, so that `isWithin` can
    // climb from node to node.
    node.placedUnder = &parent;
    if (!body) parent.hasKids = true;
}

void CStructNodeTree::attachDeferredKids() {
    std::vector<DeferredKid> deferred = std::exchange(fDeferred, {});
    // Sorted before grouping, so each parent gets its kids by order, and kids of equal order keep
    // the sequence in which they were deferred.
    std::ranges::stable_sort(deferred, {}, [](const DeferredKid& entry) { return entry.kid->order; });

    std::map<std::int32_t, std::vector<StructNode*>> byParentId;
    std::unordered_map<const StructNode*, std::vector<StructNode*>> byOpenParent;
    for (const auto& [kid, openParent] : deferred) {
        (openParent ? byOpenParent[openParent] : byParentId[static_cast<std::int32_t>(kid->parentId)]).push_back(kid);
    }

    // Of two nodes with one id, the later counts.
    std::unordered_map<std::int32_t, StructNode*> byId;
    for (StructNode& node : fNodes) {
        // Looks only for ids that a kid asked for. The cast above makes both sides signed, so a
        // parent id of 0xFFFFFFFE matches a node id of -2.
        if (byParentId.contains(node.id)) byId[node.id] = &node;
    }

    for (const auto& [id, kids] : byParentId) {
        const auto parent = byId.find(id);
        if (parent == byId.end()) continue;
        for (StructNode* kid : kids) InsertNodeAsKid(*kid, *parent->second);
    }
    // The youngest parent first, so that a list's items have their bodies when a nested list looks for one.
    for (auto parent = fNodes.rbegin(); parent != fNodes.rend(); ++parent) {
        const auto kids = byOpenParent.find(&*parent);
        if (kids == byOpenParent.end()) continue;
        for (StructNode* kid : kids->second) InsertNodeAsKid(*kid, *parent);
    }
}

void CStructNodeTree::markTopRightToLeft() {
    if (StructNode* top = topNode()) top->isRightToLeft = true;
}

void CStructNodeTree::addLinkObjRef(host::Annotation link, host::Object page) {
    if (!fCurrentLink) return;
    fCurrentLink->element.insertObjectRef(page, link.object());
    // Keeps a link that holds nothing but the annotation from being dropped as empty.
    fCurrentLink->hasKids = true;
}

void CStructNodeTree::saveSnapshot() {
    // Counts are enough for the nodes and the deferred kids, since a page only appends to them.
    // The open nodes are copied whole because their fields change.
    fSnapshot = {fNodes.size(), fDeferred.size(), {}, fCurrentLink, fRoot.kidCount(), {}};
    for (StructNode* node : fOpen) fSnapshot.open.emplace_back(node, *node);

    // A page adds to older elements only along these paths.
    host::guarded([&] {
        if (fSnapshot.rootKidCount > 0) recordStructureTail(fRoot.kid(fSnapshot.rootKidCount - 1));
        for (const StructNode* node : fOpen) recordStructureTail(node->element);
    });
}

// Notes the kid count of the element, of its last kid, and so on down, until a last kid is no
// element.
void CStructNodeTree::recordStructureTail(host::StructElement element) {
    while (element) {
        const int count = element.kidCount();
        fSnapshot.tailKidCounts.emplace_back(element, count);
        element = count > 0 ? element.kid(count - 1).element : host::StructElement();
    }
}

void CStructNodeTree::rollbackToSnapshot() {
    // Must come first: it compares each node's present `placedUnder` with the saved one, which the
    // loop below overwrites.
    restoreStructureTail();
    fOpen.clear();
    for (const auto& [node, asItWas] : fSnapshot.open) {
        // Restoring the node does not touch its element, so a language that the page set is taken
        // off separately.
        if (node->lcid != asItWas.lcid) node->element.remove("Lang"_atom);
        *node = asItWas;
        fOpen.push_back(node);
    }
    fCurrentLink = fSnapshot.currentLink;
    fDeferred.resize(fSnapshot.deferredCount);
    while (fNodes.size() > fSnapshot.nodeCount) fNodes.pop_back();
}

void CStructNodeTree::restoreStructureTail() {
    // The page may have ended a node that was open before it. That is taken off again, but keeps its older kids.
    const auto isOlder = [&](host::StructElement element) {
        return std::ranges::any_of(fSnapshot.open, [&](const auto& open) { return open.first->element == element; });
    };
    host::guarded([&] {
        for (const auto& [node, asItWas] : fSnapshot.open) {
            // Asks the element for its parent instead of using `placedUnder`, since a nested list
            // may sit in an item's body.
            if (node->placedUnder && !asItWas.placedUnder) node->element.parent().removeKid(node->element);
        }
        // Runs backward so that a removal does not shift the indexes still to be visited: with 5
        // kids saved and 7 now, it takes 6, then 5.
        for (int index = fRoot.kidCount() - 1; index >= fSnapshot.rootKidCount; --index) {
            const host::StructElement kid = fRoot.kid(index);
            if (!isOlder(kid)) RemoveStructElemKids(kid);
            fRoot.removeKid(kid);
        }
    });
    for (const auto& [element, keptCount] : fSnapshot.tailKidCounts) RemoveLastKids(element, keptCount);
}

// Destroys the nodes, so pointers to them that a caller has kept must be dropped too.
void CStructNodeTree::clear() { *this = CStructNodeTree(fRoot); }

}  // namespace vorn
