/*
 * Collects in one walk over a node's content what the refinement needs to know about its text and
 * paths. The state carries over from one kid to the next, so kids must be read in order, and the
 * results are complete only after the last. The first suitable run fixes the node's style; later
 * runs are compared with it and gathered into spans.
 */
#include "structure/refinement/run_pass.h"

namespace vorn {
namespace {

constexpr double kLeastBoldShare = 0.75;

bool IsExcludedFontName(std::string_view name) { return name == "ZWQuennelF"; }

}  // namespace

void RunPass::readKid(int kidIndex, const host::Content& content) {
    for (int index = 0, count = content.count(); index < count; ++index) {
        const host::Element element = content.at(index);
        const host::ElementKind kind = element.kind();

        const bool isPath = kind == host::ElementKind::Path;
        fPathCount += isPath;
        // The exchange stands first so that it runs for every element. The flag survives the end
        // of a kid, so a path that ends one kid and a path that starts the next count as two in a
        // row.
        if (std::exchange(fLastWasPath, isPath) && isPath) fMetTwoPathsInARow = true;
        if (kind != host::ElementKind::Text) {
            // A span covers everything from its first to its last run, so it must not reach across
            // a path or another element that is not text.
            fLastSpanIsOpen = false;
            continue;
        }

        const host::TextElement text(element);
        for (int run = 0, runs = text.runCount(); run < runs; ++run) {
            TextStyleRecord style = BuildTextStyleRecord(text, run, fColors);
            fTextStyleHistogram[{style.size, style.bold}] += text.runCharCount(run);
            if (style.fontName == fSoughtFontName) fMetSoughtFont = true;
            if (fFindSpans) readRun(kidIndex, {index, run}, std::move(style));
        }
    }
    fLastSpanIsOpen = false;
}

void RunPass::readRun(int kidIndex, RunPosition position, TextStyleRecord style) {
    if (!fTextStyle) {
        if (!IsExcludedFontName(style.fontName)) fTextStyle = std::move(style);
        return;
    }
    if (fLastSpanIsOpen) {
        TextStyleSpan& span = fStyleSpans.back();
        // A span begun in the excluded font adopts the style of the run after it, so both end up
        // in one span.
        if (IsExcludedFontName(span.style.fontName)) span.style = style;
        if (span.style == style) {
            span.last = position;
            return;
        }
    }
    fLastSpanIsOpen = style != *fTextStyle;
    if (fLastSpanIsOpen) fStyleSpans.push_back({kidIndex, position, position, std::move(style)});
}

std::optional<RunPass::DominantStyle> RunPass::dominantStyle() const {
    if (fTextStyleHistogram.empty()) return std::nullopt;
    std::int64_t all = 0, bold = 0;
    for (const auto& [key, characters] : fTextStyleHistogram) {
        all += characters;
        if (key.second) bold += characters;
    }
    // Among equal counts the first key wins, which is the smaller size, and regular before bold.
    const auto [size, isBold] =
        std::ranges::max_element(fTextStyleHistogram, {}, [](const auto& entry) { return entry.second; })->first;
    // The leading entry and the share of all characters must both be bold: 70 bold of 100 is 0.7
    // and gives false, 80 gives true if the leader is bold. Runs without characters can leave
    // `all` at 0, hence the test before the division.
    return DominantStyle{size, isBold && all > 0 && static_cast<double>(bold) / all >= kLeastBoldShare};
}

}  // namespace vorn
