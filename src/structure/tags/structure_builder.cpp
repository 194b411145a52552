/*
 * Turns begin and end comments into structure elements and the marked content that belongs to
 * them, while headers and footers become artifacts without nodes. The node tree holds the stack of
 * open nodes; `fOpenContentNodes` holds those among them that own a container, and both must be
 * pushed and popped in step. A page runs from `beginPageStructure` to `endPageStructure` or
 * `rollbackPageSnapshot`, and only then is there a content writer. Calls from the exporter fall
 * between the pages and touch only the tree.
 */
#include "structure/tags/structure_builder.h"

#include "platform/locales.h"
#include "structure/tags/language_tag.h"

namespace vorn {
namespace {

using enum StructNodeType;

void ApplyLanguageTag(StructNode& node, std::uint32_t lcid) {
    // Kept even when there is no tag for it, so that the node counts as having a language.
    node.lcid = lcid;
    if (const std::string_view tag = LanguageTagOf(lcid); !tag.empty()) node.element.setLanguage(tag);
}

bool endsWith(const std::vector<StructNode*>& nodes, const StructNode* node) {
    return !nodes.empty() && nodes.back() == node;
}

}  // namespace

// The tree is built from the root, so the root has to stay declared before it.
StructureBuilder::StructureBuilder(const TargetDocument& target, const TargetPage& page, AltTextQueue& altTexts)
    : fTarget(target),
      fPage(page),
      fAltTexts(altTexts),
      fStructTreeRoot(host::StructTreeRoot::getOrCreate(target.fDocument)),
      fStructNodeTree(fStructTreeRoot) {}

// Between the pages

void StructureBuilder::beginStructNodeFromExporter(const BeginNodeComment& begin) {
    StructNode& node = fStructNodeTree.pushNode(begin, CreateStructElem(fTarget, RoleForNodeType(begin.node)));
    node.isFromExporter = true;
    // Attached while still open, so its place does not depend on its end. In Excel it waits for
    // `endStructNodeFromExporter`.
    if (fTarget.fDocType != VornDocType::Excel) fStructNodeTree.attachNode(node);
}

void StructureBuilder::endStructNodeFromExporter() {
    // What the pages have left open ends too; otherwise a whole sheet would never be attached.
    while (StructNode* node = popNode()) {
        fStructNodeTree.attachNode(*node);
        if (node->isFromExporter) break;
    }
}

void StructureBuilder::endDocumentStructure() {
    while (fStructNodeTree.topNode()) endStructNodeFromExporter();
    // Comes after all nodes are closed, because closing them can defer more kids.
    fStructNodeTree.attachDeferredKids();
}

void StructureBuilder::beginPass() {
    leavePage();
    // These pointers lead into the tree's nodes, which `clear` destroys.
    fOpenContentNodes.clear();
    fWordCellNodes.clear();
    fLanguageSpan = nullptr;
    fStructNodeTree.clear();
}

// Pages

void StructureBuilder::beginPageStructure(ContentCollector& collector) {
    // Both snapshots precede `resumeOpenNode` and the page's first comment, so they hold the state
    // between the pages.
    fStructNodeTree.saveSnapshot();
    fPageSnapshot = {fOpenContentNodes, fWordCellNodes, fLanguageSpan, fMarkInfoSuspects};
    fPageStartNodeCount = fStructNodeTree.openCount();
    fContent.emplace(fTarget, fPage, collector);
    resumeOpenNode();
}

PaginationArtifacts StructureBuilder::endPageStructure() {
    // The artifact goes first, since closing it reopens the interrupted node's container, which
    // the steps below expect. All of them need the writer, so `leavePage` comes last.
    if (isInArtifact()) endArtifact();
    if (fTarget.fDocType != VornDocType::Excel) {
        while (fStructNodeTree.openCount() > fPageStartNodeCount) closeTopNode();
    }
    CloseLanguageSpan();
    interruptOpenNode();
    return leavePage();
}

PaginationArtifacts StructureBuilder::leavePage() {
    fContent.reset();
    fPageSnapshot = {};
    fArtifactDepth = 0;
    fPendingTagSuspect = false;
    return std::exchange(fArtifacts, {});
}

void StructureBuilder::rollbackPageSnapshot() {
    // The writer exists only during a page, so a rollback after the page has ended, or a second
    // one, does nothing.
    if (!fContent) return;
    // Read back before `leavePage`, which empties the page snapshot. The pointers stay valid
    // because the tree keeps the nodes that are older than the page.
    fOpenContentNodes = fPageSnapshot.openContentNodes;
    fWordCellNodes = fPageSnapshot.wordCellNodes;
    fLanguageSpan = fPageSnapshot.languageSpan;
    fMarkInfoSuspects = fPageSnapshot.markInfoSuspects;
    leavePage();
    fStructNodeTree.rollbackToSnapshot();
}

// Nodes

void StructureBuilder::beginStructNode(const BeginNodeComment& begin) {
    if (isInArtifact()) {
        // No end will come for a node without content.
        if (begin.hasContent) ++fArtifactDepth;
        return;
    }
    const StructNodeType type = begin.node.type;
    const bool getsContainer = begin.hasContent && !isGrouping(type);

    if (type == Header || type == Footer) {
        if (!getsContainer) return;
        // The interrupted node's container is closed here, before the artifact opens. The alt text
        // record gets an empty element, as an artifact has none.
        giveAltText(begin, {}, interruptOpenNode());
        return beginArtifact(type);
    }

    const host::Atom role = RoleForNodeType(begin.node);
    const host::StructElement element = CreateStructElem(fTarget, role);
    // Only a node with a container of its own interrupts the outer one; for a grouping node the
    // outer container stays open.
    const bool removedContainer = getsContainer && interruptOpenNode();
    if (getsContainer) fContent->open(role, element);
    giveAltText(begin, element, removedContainer);

    StructNode& node = fStructNodeTree.pushNode(begin, element);
    if (getsContainer) fOpenContentNodes.push_back(&node);
    if (fRefiner && begin.hasContent && (type == TableCell || type == TableHeaderCell)) fWordCellNodes.push_back(&node);
}

void StructureBuilder::giveAltText(const BeginNodeComment& begin, host::StructElement element, bool removedContainer) {
    if (AltTextRecord* record = fAltTexts.innermost()) {
        record->element = element;
        // The outer node's empty container is gone, so the content that follows moves up by one:
        // an index of 5 becomes 4.
        if (removedContainer) --record->firstContentIndex;
    } else if (element && !begin.altText.empty()) {
        element.setAltText(begin.altText);
    }
}

void StructureBuilder::endStructNode() {
    if (isInArtifact()) {
        if (--fArtifactDepth == 0) endArtifact();
        return;
    }
    // The page knows nothing of the builder's own Span, so its end is meant for the node beneath.
    CloseLanguageSpan();

    const StructNode* node = fStructNodeTree.topNode();
    if (!node) return;
    // In Word the outermost group outlasts an end that a page gives it.
    const bool isWordsOutermostGroup =
        fTarget.fDocType == VornDocType::Word && isGrouping(node->type) && fStructNodeTree.openCount() == 1;
    if (!isWordsOutermostGroup) closeTopNode();
}

void StructureBuilder::closeTopNode() {
    StructNode& node = *fStructNodeTree.topNode();
    // Both answers are taken before `popNode`, which forgets them. The refiner also runs before
    // it, and so sees the node still open.
    const bool ownsContainer = endsWith(fOpenContentNodes, &node);
    const bool isLanguageSpan = &node == fLanguageSpan;
    if (fRefiner) fRefiner->refine({node, fOpenContentNodes, !fWordCellNodes.empty(), fAltTexts.lastClosed()});
    popNode();
    if (!ownsContainer) return fStructNodeTree.attachNode(node);

    const bool drawn = fContent->close();
    // A node is dropped only if it drew nothing, has no kids, had no earlier container and has no
    // id by which a later kid could name it.
    if (drawn || node.id != kNoNodeId || node.hasKids || node.hadMarkedContent) fStructNodeTree.attachNode(node);
    if (drawn && node.isRightToLeft && !isLanguageSpan) wrapTagSuspect();
    resumeOpenNode();
}

StructNode* StructureBuilder::popNode() {
    StructNode* node = fStructNodeTree.popNode();
    if (endsWith(fOpenContentNodes, node)) fOpenContentNodes.pop_back();
    if (endsWith(fWordCellNodes, node)) fWordCellNodes.pop_back();
    if (fLanguageSpan == node) fLanguageSpan = nullptr;
    return node;
}

// True when the node's container had stayed empty, and is gone.
bool StructureBuilder::interruptOpenNode() {
    if (fOpenContentNodes.empty()) return false;
    // Set even if the container turns out empty, so an interrupted node is always attached at its
    // end.
    fOpenContentNodes.back()->hadMarkedContent = true;
    return !fContent->close();
}

void StructureBuilder::resumeOpenNode() {
    // The new container belongs to the same element; only its tag differs.
    if (!fOpenContentNodes.empty()) fContent->open("Span"_atom, fOpenContentNodes.back()->element);
}

void StructureBuilder::wrapTagSuspect() {
    if (fContent->WrapTagSuspect()) fMarkInfoSuspects = true;
}

// Headers and footers

void StructureBuilder::beginArtifact(StructNodeType type) {
    fContent->openArtifact(type);
    fArtifactDepth = 1;
    fArtifactType = type;
}

void StructureBuilder::endArtifact() {
    fArtifactDepth = 0;
    fContent->close();
    // An artifact has no node to carry the right-to-left mark, so the flag has waited for the
    // container to be closed.
    if (std::exchange(fPendingTagSuspect, false)) wrapTagSuspect();

    host::Element& artifact = fArtifactType == Header ? fArtifacts.fHeader : fArtifacts.fFooter;
    if (artifact) fArtifacts.fPaginationRepeated = true;
    // Taken as the page's last content, hence before `resumeOpenNode` opens another container. Of
    // two headers on a page the later one is kept.
    artifact = fPage.fCurrentPageContent.at(fPage.fCurrentPageContent.count() - 1);
    resumeOpenNode();
}

// Languages

void StructureBuilder::applyRightToLeft(std::uint32_t lcid) {
    if (!platform::isRightToLeftLocale(lcid)) return;
    if (isInArtifact()) {
        fPendingTagSuspect = true;
    } else {
        fStructNodeTree.markTopRightToLeft();
    }
}

void StructureBuilder::applyLanguage(std::uint32_t lcid) {
    // The language of a header says nothing about the node that the header interrupts.
    StructNode* top = isInArtifact() ? nullptr : fStructNodeTree.topNode();
    if (!top) return;
    // The first language goes to the node itself. A Section gets none, and so leaves at the next
    // line.
    if (top->lcid == 0 && top->type != Section) ApplyLanguageTag(*top, lcid);
    if (top->lcid == 0 || top->lcid == lcid || top->type == Link || top->type == Reference) return;

    CloseLanguageSpan();
    top = fStructNodeTree.topNode();
    // In a paragraph of 1033, text in 1031 opens a Span; a return to 1033 closes it and opens
    // none. If a node is nested in the Span, the Span stays open and no second one is begun.
    if (top && top->lcid != lcid && !fLanguageSpan) OpenLanguageSpan(lcid);
}

void StructureBuilder::OpenLanguageSpan(std::uint32_t lcid) {
    const host::StructElement element = CreateStructElem(fTarget, "Span"_atom);
    // Has to precede the push below, or it would mark the new Span as interrupted instead of the
    // outer node.
    interruptOpenNode();
    fContent->open("Span"_atom, element);

    StructNode& span = fStructNodeTree.pushNode({.node = {kNoNodeId, Span}}, element);
    ApplyLanguageTag(span, lcid);
    fOpenContentNodes.push_back(&span);
    fLanguageSpan = &span;
}

// Does nothing unless the builder's own Span is the innermost open node.
void StructureBuilder::CloseLanguageSpan() {
    if (fLanguageSpan && fLanguageSpan == fStructNodeTree.topNode()) closeTopNode();
}

}  // namespace vorn
