#include "structure/tags/structure_builder.h"

#include "platform/locales.h"
#include "structure/tags/language_tag.h"

namespace vorn {
namespace {

using enum StructNodeType;

void ApplyLanguageTag(StructNode& node, std::uint32_t lcid) {
    node.lcid = lcid;
    if (const std::string_view tag = LanguageTagOf(lcid); !tag.empty()) node.element.setLanguage(tag);
}

bool endsWith(const std::vector<StructNode*>& nodes, const StructNode* node) {
    return !nodes.empty() && nodes.back() == node;
}

}  // namespace

StructureBuilder::StructureBuilder(const TargetDocument& target, const TargetPage& page, AltTextQueue& altTexts)
    : fTarget(target),
      fPage(page),
      fAltTexts(altTexts),
      fStructTreeRoot(host::StructTreeRoot::getOrCreate(target.document)),
      fStructNodeTree(fStructTreeRoot) {}

// Between the pages

void StructureBuilder::beginStructNodeFromExporter(const BeginNodeComment& begin) {
    StructNode& node = fStructNodeTree.pushNode(begin, CreateStructElem(fTarget, RoleForNodeType(begin.node)));
    node.isFromExporter = true;
    if (fTarget.docType != VornDocType::Excel) fStructNodeTree.attachNode(node);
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
    fStructNodeTree.attachDeferredKids();
}

void StructureBuilder::beginPass() {
    fPageState.reset();
    fPageSnapshot = {};
    fOpen = {};
    fStructNodeTree.clear();
}

// Pages

void StructureBuilder::beginPageStructure(ContentCollector& collector) {
    fStructNodeTree.saveSnapshot();
    fPageSnapshot = {fOpen, fMarkInfoSuspects};
    fPageState.emplace(PageState{{fTarget, fPage, collector}, fStructNodeTree.openCount()});
    resumeOpenNode();
}

PaginationArtifacts StructureBuilder::endPageStructure() {
    if (isInArtifact()) endArtifact();
    if (fTarget.docType != VornDocType::Excel) {
        while (fStructNodeTree.openCount() > fPageState->startNodeCount) closeTopNode();
    }
    CloseLanguageSpan();
    interruptOpenNode();

    PaginationArtifacts artifacts = std::move(fPageState->artifacts);
    fPageState.reset();
    return artifacts;
}

void StructureBuilder::rollbackPageSnapshot() {
    if (!fPageState) return;
    fPageState.reset();
    fOpen = fPageSnapshot.open;
    fMarkInfoSuspects = fPageSnapshot.markInfoSuspects;
    fStructNodeTree.rollbackToSnapshot();
}

// Nodes

void StructureBuilder::beginStructNode(const BeginNodeComment& begin) {
    if (isInArtifact()) {
        ++fPageState->artifactDepth;
        return;
    }
    const StructNodeType type = begin.node.type;
    const bool getsContainer = begin.hasContent && !isGrouping(type);

    if (type == Header || type == Footer) {
        if (!getsContainer) return;
        giveAltText(begin, {}, interruptOpenNode());
        return beginArtifact(type);
    }

    const host::Atom role = RoleForNodeType(begin.node);
    const host::StructElement element = CreateStructElem(fTarget, role);
    const bool removedContainer = getsContainer && interruptOpenNode();
    if (getsContainer) fPageState->content.open(role, element);
    giveAltText(begin, element, removedContainer);

    StructNode& node = fStructNodeTree.pushNode(begin, element);
    if (getsContainer) fOpen.content.push_back(&node);
    if (fRefiner && begin.hasContent && (type == TableCell || type == TableHeaderCell))
        fOpen.wordCells.push_back(&node);
}

void StructureBuilder::giveAltText(const BeginNodeComment& begin, host::StructElement element, bool removedContainer) {
    if (AltTextRecord* record = fAltTexts.innermost()) {
        record->element = element;
        if (removedContainer) --record->firstContentIndex;
    } else if (element && !begin.altText.empty()) {
        element.setAltText(begin.altText);
    }
}

void StructureBuilder::endStructNode() {
    if (isInArtifact()) {
        if (--fPageState->artifactDepth == 0) endArtifact();
        return;
    }
    CloseLanguageSpan();

    const StructNode* node = fStructNodeTree.topNode();
    if (!node) return;
    // In Word the outermost group outlasts an end that a page gives it.
    const bool isWordsOutermostGroup =
        fTarget.docType == VornDocType::Word && isGrouping(node->type) && fStructNodeTree.openCount() == 1;
    if (!isWordsOutermostGroup) closeTopNode();
}

void StructureBuilder::closeTopNode() {
    StructNode& node = *fStructNodeTree.topNode();
    const bool ownsContainer = endsWith(fOpen.content, &node);
    const bool isLanguageSpan = &node == fOpen.languageSpan;
    if (fRefiner) fRefiner->refine({node, fOpen.content, !fOpen.wordCells.empty(), fAltTexts.lastClosed()});
    popNode();
    if (!ownsContainer) return fStructNodeTree.attachNode(node);

    const bool drawn = fPageState->content.close();
    if (drawn || node.id != kNoNodeId || node.hasKids || node.hadMarkedContent) fStructNodeTree.attachNode(node);
    if (drawn && node.isRightToLeft && !isLanguageSpan) wrapTagSuspect();
    resumeOpenNode();
}

StructNode* StructureBuilder::popNode() {
    StructNode* node = fStructNodeTree.popNode();
    if (endsWith(fOpen.content, node)) fOpen.content.pop_back();
    if (endsWith(fOpen.wordCells, node)) fOpen.wordCells.pop_back();
    if (fOpen.languageSpan == node) fOpen.languageSpan = nullptr;
    return node;
}

// True when the node's container had stayed empty, and is gone.
bool StructureBuilder::interruptOpenNode() {
    if (fOpen.content.empty()) return false;
    fOpen.content.back()->hadMarkedContent = true;
    return !fPageState->content.close();
}

void StructureBuilder::resumeOpenNode() {
    if (!fOpen.content.empty()) fPageState->content.open("Span"_atom, fOpen.content.back()->element);
}

host::Container StructureBuilder::wrapTagSuspect() {
    host::Container wrapper = fPageState->content.WrapTagSuspect();
    if (wrapper) fMarkInfoSuspects = true;
    return wrapper;
}

// Headers and footers

void StructureBuilder::beginArtifact(StructNodeType type) {
    PageState& page = *fPageState;
    page.content.openArtifact(type);
    page.artifactDepth = 1;
    page.openArtifact = type == Header ? &page.artifacts.header : &page.artifacts.footer;
    if (*page.openArtifact) page.artifacts.repeated = true;
}

void StructureBuilder::endArtifact() {
    PageState& page = *fPageState;
    page.artifactDepth = 0;
    page.content.close();
    if (std::exchange(page.pendingTagSuspect, false)) wrapTagSuspect();
    *page.openArtifact = fPage.content.at(fPage.content.count() - 1);
    resumeOpenNode();
}

// Languages

void StructureBuilder::applyRightToLeft(std::uint32_t lcid) {
    if (!platform::isRightToLeftLocale(lcid)) return;
    if (isInArtifact()) {
        fPageState->pendingTagSuspect = true;
    } else {
        fStructNodeTree.markTopRightToLeft();
    }
}

void StructureBuilder::applyLanguage(std::uint32_t lcid) {
    // The language of a header says nothing about the node that the header interrupts.
    StructNode* top = isInArtifact() ? nullptr : fStructNodeTree.topNode();
    if (!top) return;
    if (top->lcid == 0 && top->type != Section) ApplyLanguageTag(*top, lcid);
    if (top->lcid == 0 || top->lcid == lcid || top->type == Link || top->type == Reference) return;

    CloseLanguageSpan();
    top = fStructNodeTree.topNode();
    if (top && top->lcid != lcid && !fOpen.languageSpan) OpenLanguageSpan(lcid);
}

void StructureBuilder::OpenLanguageSpan(std::uint32_t lcid) {
    const host::StructElement element = CreateStructElem(fTarget, "Span"_atom);
    interruptOpenNode();
    fPageState->content.open("Span"_atom, element);

    StructNode& span = fStructNodeTree.pushNode({.node = {kNoNodeId, Span}}, element);
    ApplyLanguageTag(span, lcid);
    fOpen.content.push_back(&span);
    fOpen.languageSpan = &span;
}

// Does nothing unless the builder's own Span is the innermost open node.
void StructureBuilder::CloseLanguageSpan() {
    if (fOpen.languageSpan && fOpen.languageSpan == fStructNodeTree.topNode()) closeTopNode();
}

}  // namespace vorn
