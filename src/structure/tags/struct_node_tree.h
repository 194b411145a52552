#pragma once

#include <deque>
#include <vector>

#include "host/navigation.h"
#include "structure/tags/struct_node.h"

namespace vorn {

// Turns Office's stream of nodes into the structure tree. Office describes nodes in the order in which it draws them,
// and may describe a parent only on a later page, so many kids wait until the document ends.
class CStructNodeTree {
public:
    explicit CStructNodeTree(host::StructTreeRoot root) : fRoot(root) {}

    // A content node is opened; any other is attached at once. The node lives until `clear`, or a rollback.
    StructNode& pushNode(const BeginNodeComment& begin, host::StructElement element);
    // Null when none is open.
    StructNode* topNode() const { return fOpen.empty() ? nullptr : fOpen.back(); }
    StructNode* popNode();
    std::size_t openCount() const { return fOpen.size(); }

    // Gives the node its place, once.
    void attachNode(StructNode& node);
    // Kids of a parent that never came stay outside the tree.
    void attachDeferredKids();

    void markTopRightToLeft();
    // Does nothing outside a Link or Reference node.
    void addLinkObjRef(host::Annotation link, host::Object page);

    // Undoes what was done to the nodes, and to the host's tree, since the snapshot.
    void saveSnapshot();
    void rollbackToSnapshot();

    void clear();

private:
    struct DeferredKid {
        StructNode* kid;
        StructNode* openParent;  // Null when the kid names its parent by id.
    };

    struct Snapshot {
        std::size_t nodeCount = 0;
        std::size_t deferredCount = 0;
        std::vector<std::pair<StructNode*, StructNode>> open;
        StructNode* currentLink = nullptr;
        int rootKidCount = 0;
        std::vector<std::pair<host::StructElement, int>> tailKidCounts;
    };

    StructNode* enclosingNode(const StructNode& node) const;
    void InsertNodeAsKid(StructNode& node, StructNode& parent);
    void recordStructureTail(host::StructElement element);
    void restoreStructureTail();

    host::StructTreeRoot fRoot;
    std::deque<StructNode> fNodes;
    std::vector<StructNode*> fOpen;
    std::vector<DeferredKid> fDeferred;
    StructNode* fCurrentLink = nullptr;
    Snapshot fSnapshot;
};

}  // namespace vorn
