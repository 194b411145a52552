/*
 * Refines each node as it ends, which means that inner nodes are done before the nodes around
 * them. Inner shapes and Spans leave notes for the outer nodes: a shape flags the list body that
 * holds it, and a Span leaves its path count. For running text and list bodies the order is label,
 * style lookup, reading the runs, writing the node's style, reporting to the callback, and last
 * the cutting into Spans. The font sizes met on the way build up a histogram that can be saved and
 * restored for a page.
 */
#include "structure/refinement/word_refinement.h"

#include "host/frame.h"
#include "platform/feature_switch.h"
#include "structure/refinement/list_label.h"

namespace vorn {
namespace {

bool IsHeadingRole(host::Atom role) {
    const std::string_view text = role.text();
    // H1 to H9 pass; a plain H or H10 does not.
    return text.size() == 2 && text[0] == 'H' && text[1] >= '1' && text[1] <= '9';
}

bool holdsRunningText(host::Atom role) {
    return role == "P"_atom || role == "Span"_atom || role == "Link"_atom || role == "TOCI"_atom ||
           role == "Reference"_atom || IsHeadingRole(role);
}

host::StyleAttributes GetTagRefinementEntry(host::StructElement element, host::TagRefinement refinement) {
    return host::guardedOr(host::StyleAttributes(), [&] { return refinement.lookup(element); });
}

// The node whose marked content the ending node interrupted, or null.
StructNode* enclosingContentNode(const EndingNode& ending) {
    // The ending node is the last of the open ones, so the one before it encloses it.
    const auto open = ending.openContentNodes;
    return open.size() > 1 ? open[open.size() - 2] : nullptr;
}

bool isBodyTextLevel(const EndingNode& ending) { return ending.openContentNodes.size() == 1 && !ending.isInTableCell; }

bool isInListBody(const EndingNode& ending) {
    return !ending.openContentNodes.empty() && ending.openContentNodes.back()->type == StructNodeType::ListBody;
}

// A shape directly in the body of a list's item is its bullet, unless it has a description of its own.
void testForPictureBullet(const EndingNode& shape) {
    constexpr std::size_t kListItemBodyAndShape = 4;
    // Also ensures that there is an enclosing node to dereference below.
    if (shape.openContentNodes.size() < kListItemBodyAndShape) return;
    StructNode& body = *enclosingContentNode(shape);
    const AltTextRecord* alt = shape.lastClosedAltText;
    // The last closed alternative text may belong to another element, so it counts only when its
    // element is this shape. A text of "*" counts as no description.
    const bool isDescribed = alt && alt->element == shape.node.element && alt->text != u"*";
    if (body.type == StructNodeType::ListBody && !isDescribed) body.hasPictureBullet = true;
}

}  // namespace

WordRefinement::WordRefinement(const TargetDocument& document, const TargetPage& page)
    : fTarget{document, page, host::TagRefinement::create(document.fDocument)},
      fDisableListStyling(IsFeatureEnabled(u"DisableListStyling", FeatureDefault::Off)) {}

void WordRefinement::RefineWordTags(const EndingNode& ending) {
    const host::StructElement element = ending.node.element;
    std::optional<RunPass> pass;
    host::guarded([&] {
        const host::Atom role = element.role();
        if (role == "InlineShape"_atom) return testForPictureBullet(ending);
        // With the switch on, a list body is left wholly alone, since its role is not among those
        // of running text.
        const bool isListBody = role == "LBody"_atom && !fDisableListStyling;
        if (!isListBody && !holdsRunningText(role)) return;

        // The label must come first. It takes the bullet out of the body, so the style is read
        // from the item's own text, and it can remove a kid, which would shift the indexes that
        // the spans store.
        int pathCount = isListBody ? refineListBody(ending) : 0;
        const host::StyleAttributes attributes = GetTagRefinementEntry(element, fTarget.refinement);
        pathCount +=
            readKids(element, pass.emplace(fRgbColorCache, static_cast<bool>(attributes), fWordDocumentString));
        // Without attributes the pass looks for no style, so this branch is skipped and nothing is
        // written to a null object.
        if (const auto& style = pass->textStyle()) {
            // Counts one for each node, however long its text is.
            if (isBodyTextLevel(ending) || isInListBody(ending)) recordFontSize(style->size);
            WriteTextStyleAttributes(attributes, *style);
        }
        report(element, *pass, pathCount);
    });
    // Waits until reading and reporting are over, because it replaces the very kids that the pass
    // has read.
    if (pass) RegroupStyleSpans(fTarget, element, pass->styleSpans());
}

// Gives the number of paths that went into the label.
int WordRefinement::refineListBody(const EndingNode& ending) {
    // The flag was set by a shape that ended earlier inside this body. The picture serves as the
    // bullet, so no label is split off.
    if (ending.node.hasPictureBullet) {
        ending.node.element.setClass("PictBulletList"_atom);
        return 0;
    }
    const StructNode* item = enclosingContentNode(ending);
    return item ? BuildListLabel(fTarget, ending.node.element, item->element, fRgbColorCache) : 0;
}

// Gives the number of paths in the element's own content and in its Spans.
int WordRefinement::readKids(host::StructElement element, RunPass& pass) const {
    int spanPaths = 0;
    for (int index = 0, count = element.kidCount(); index < count; ++index) {
        const host::Kid kid = element.kid(index);
        if (kid.container) {
            pass.readKid(index, kid.container.content());
        } else if (const auto span = fSpanPathCounts.find(kid.element); span != fSpanPathCounts.end()) {
            // Finds only Spans that ended earlier and were reported with at least one path.
            spanPaths += span->second;
        }
    }
    return pass.pathCount() + spanPaths;
}

void WordRefinement::report(host::StructElement element, const RunPass& pass, int pathCount) {
    IVornHostCallback* callback = fTarget.document.fHostCallback;
    // The path counts of Spans serve only these reports, so without a callback they are not kept
    // either.
    if (!callback) return;
    if (const auto dominant = pass.dominantStyle()) {
        callback->reportDominantTextStyle(element.raw(), dominant->size, dominant->bold);
        if (pass.metSoughtFont()) callback->reportDocumentStringFont(element.raw());
    }
    if (pathCount > 0) {
        callback->reportPathElements(element.raw(), pathCount, pass.metTwoPathsInARow());
        // Lets the enclosing node include them: a Span with 2 paths in a paragraph with 1 of its
        // own is reported with 2, and the paragraph with 3.
        if (element.role() == "Span"_atom) fSpanPathCounts.emplace(element, pathCount);
    }
}

double WordRefinement::mostFrequentFontSize() const {
    if (fFontSizeHistogram.empty()) return IVornHostCallback::kNoFontSize;
    // On a tie the smallest size wins, as the map is in ascending order and the first maximum is
    // taken.
    return std::ranges::max_element(fFontSizeHistogram, {}, [](const auto& entry) { return entry.second; })->first;
}

}  // namespace vorn
