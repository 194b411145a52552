#pragma once

#include "structure/refinement/run_pass.h"
#include "structure/tags/structure_builder.h"

namespace vorn {

// Reworks each node of a Word document as it ends: style attributes, list labels, and a Span for each change of style.
class WordRefinement final : public NodeRefiner {
public:
    // Makes the host's tag refinement object. Both arguments outlive this.
    WordRefinement(const TargetDocument& document, const TargetPage& page);

    host::TagRefinement tagRefinement() const { return fTarget.refinement; }

    // The add-in is told of every node with a run in the font of this name.
    void setWordDocumentString(std::string fontName) { fWordDocumentString = std::move(fontName); }

    void refine(const EndingNode& ending) override { RefineWordTags(ending); }

    // Of body text; IVornHostCallback::kNoFontSize when there was none.
    double mostFrequentFontSize() const;

    // For a page that is tried again.
    void savePageSnapshot() { fSavedHistogram = fFontSizeHistogram; }
    void rollbackPageSnapshot() { fFontSizeHistogram = fSavedHistogram; }

private:
    void RefineWordTags(const EndingNode& ending);
    int refineListBody(const EndingNode& ending);
    int readKids(host::StructElement element, RunPass& pass) const;
    void recordFontSize(double size) { ++fFontSizeHistogram[size]; }
    void report(host::StructElement element, const RunPass& pass, int pathCount);

    RefinementTarget fTarget;
    bool fDisableListStyling;
    std::optional<std::string> fWordDocumentString;
    RgbColorCache fRgbColorCache;
    std::map<host::Object, int> fSpanPathCounts;
    std::map<double, int> fFontSizeHistogram;
    std::map<double, int> fSavedHistogram;
};

}  // namespace vorn
