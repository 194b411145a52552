#pragma once

#include <optional>

#include "structure/refinement/style_spans.h"

namespace vorn {

// Reads the runs of one node in content order: which style is the node's, which runs differ, and which dominates.
class RunPass {
public:
    struct DominantStyle {
        float size;
        bool bold;
    };

    // Without `findSpans` the node has no attributes to write, so no run is its style and none differs from it.
    RunPass(RgbColorCache& colors, bool findSpans, std::optional<std::string_view> soughtFontName)
        : fColors(colors), fFindSpans(findSpans), fSoughtFontName(soughtFontName) {}

    void readKid(int kidIndex, const host::Content& content);

    // That of the first run that is not in the excluded font.
    const std::optional<TextStyleRecord>& textStyle() const { return fTextStyle; }
    const std::vector<TextStyleSpan>& styleSpans() const { return fStyleSpans; }
    // Nothing for a node without text.
    std::optional<DominantStyle> dominantStyle() const;
    bool metSoughtFont() const { return fMetSoughtFont; }
    int pathCount() const { return fPathCount; }
    bool metTwoPathsInARow() const { return fMetTwoPathsInARow; }

private:
    void readRun(int kidIndex, RunPosition position, TextStyleRecord style);

    RgbColorCache& fColors;
    bool fFindSpans;
    std::optional<std::string_view> fSoughtFontName;

    std::optional<TextStyleRecord> fTextStyle;
    std::vector<TextStyleSpan> fStyleSpans;
    bool fLastSpanIsOpen = false;
    std::map<std::pair<float, bool>, std::int64_t> fTextStyleHistogram;  // Characters, by size and boldness.
    bool fMetSoughtFont = false;
    int fPathCount = 0;
    bool fLastWasPath = false;
    bool fMetTwoPathsInARow = false;
};

}  // namespace vorn
