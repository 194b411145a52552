#pragma once

#include <optional>

#include "structure/tags/alt_text.h"
#include "structure/tags/marked_content.h"
#include "structure/tags/pagination_order.h"
#include "structure/tags/struct_node_tree.h"

namespace vorn {

// A node at its end, while it is still open.
struct EndingNode {
    StructNode& node;
    std::span<StructNode* const> openContentNodes;  // Innermost last.
    bool isInTableCell;
    const AltTextRecord* lastClosedAltText;  // May be null.
};

class NodeRefiner {
public:
    virtual void refine(const EndingNode& ending) = 0;

protected:
    ~NodeRefiner() = default;
};

// Builds the tagged structure of a document from its pages' comments and from Office's calls between the pages.
//
// Nesting shows in the order of the containers: when a node begins inside another, the outer node's container is
// closed, and when it ends, the outer node goes on in a container tagged "Span".
class StructureBuilder {
public:
    // The arguments outlive the builder, as does a refiner.
    StructureBuilder(const TargetDocument& target, const TargetPage& page, AltTextQueue& altTexts);
    void setRefiner(NodeRefiner& refiner) { fRefiner = &refiner; }

    host::StructTreeRoot root() const { return fStructTreeRoot; }
    CStructNodeTree& nodeTree() { return fStructNodeTree; }
    bool hasSuspects() const { return fMarkInfoSuspects; }

    // Office's calls. They make no marked content.
    void beginStructNodeFromExporter(const BeginNodeComment& begin);
    void endStructNodeFromExporter();
    // Forgets the nodes of the last export pass.
    void beginPass();
    void endDocumentStructure();

    // A page attempt ends in one of the last two. Except in Excel, what a page has begun ends with it.
    void beginPageStructure(ContentCollector& collector);
    PaginationArtifacts endPageStructure();
    void rollbackPageSnapshot();

    // The page's comments.
    void beginStructNode(const BeginNodeComment& begin);
    void endStructNode();
    void applyLanguage(std::uint32_t lcid);
    void applyRightToLeft(std::uint32_t lcid);

private:
    struct PageSnapshot {
        std::vector<StructNode*> openContentNodes;
        std::vector<StructNode*> wordCellNodes;
        StructNode* languageSpan = nullptr;
        bool markInfoSuspects = false;
    };

    bool isInArtifact() const { return fArtifactDepth > 0; }
    bool isGrouping(StructNodeType type) const { return IsGroupingNodeType(type, fTarget.fDocType); }

    bool interruptOpenNode();
    void resumeOpenNode();
    void beginArtifact(StructNodeType type);
    void endArtifact();
    PaginationArtifacts leavePage();
    void giveAltText(const BeginNodeComment& begin, host::StructElement element, bool removedContainer);
    void closeTopNode();
    StructNode* popNode();
    void wrapTagSuspect();
    void OpenLanguageSpan(std::uint32_t lcid);
    void CloseLanguageSpan();

    const TargetDocument& fTarget;
    const TargetPage& fPage;
    AltTextQueue& fAltTexts;
    NodeRefiner* fRefiner = nullptr;
    host::StructTreeRoot fStructTreeRoot;
    CStructNodeTree fStructNodeTree;
    std::vector<StructNode*> fOpenContentNodes;  // Those that own marked content, innermost last.
    std::vector<StructNode*> fWordCellNodes;
    StructNode* fLanguageSpan = nullptr;  // The one that the builder opened itself.
    bool fMarkInfoSuspects = false;

    // Of the page that is being played.
    std::optional<MarkedContentWriter> fContent;
    PageSnapshot fPageSnapshot;
    std::size_t fPageStartNodeCount = 0;
    int fArtifactDepth = 0;
    StructNodeType fArtifactType{};
    bool fPendingTagSuspect = false;
    PaginationArtifacts fArtifacts;
};

}  // namespace vorn
