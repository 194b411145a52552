#pragma once

#include "host/structure.h"
#include "structure/struct_comment.h"
#include "structure/target.h"

namespace vorn {

// One node of the logical structure, as Office described it.
struct StructNode {
    StructNode(const BeginNodeComment& begin, host::StructElement made)
        : parentId(begin.parentId),
          order(begin.order),
          id(begin.node.id),
          type(begin.node.type),
          element(made),
          isContentNode(begin.hasContent) {}

    std::uint32_t parentId;
    std::int32_t order;
    std::int32_t id;
    StructNodeType type;
    host::StructElement element;
    bool isContentNode;  // It stays open until its end.

    bool isFromExporter = false;  // Begun by a call of Office's, not by a page.
    std::uint32_t lcid = 0;
    bool hasKids = false;
    bool isRightToLeft = false;
    bool hadMarkedContent = false;  // A container of its own was closed when a nested node began.
    bool hasPictureBullet = false;

    bool isAttached = false;            // It has its place, or waits for it until the document ends.
    StructNode* placedUnder = nullptr;  // Null under the root, and while it waits.
};

// The role of a node's element. Those that are no standard types are mapped by the role map.
host::Atom RoleForNodeType(const StructNodeInfo& node);

// A grouping node gets no marked content of its own.
bool IsGroupingNodeType(StructNodeType type, VornDocType docType);

host::StructElement CreateStructElem(const TargetDocument& target, host::Atom role);

// Removes every kid of an element, and theirs.
void RemoveStructElemKids(host::StructElement element);

// Removes the kids after the first `keptCount`, with theirs.
void RemoveLastKids(host::StructElement element, int keptCount);

}  // namespace vorn
