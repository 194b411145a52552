#pragma once

#include <map>

#include "standins/suite/krv/play/raster_operation.h"
#include "standins/suite/krv/play/state.h"
#include "standins/suite/krv/play/warnings.h"

namespace krv {

// Fills and strokes outlines, given in page coordinates, with the pens and brushes of a device context.
class Painter {
public:
    Painter(const State& state, Canvas& canvas, Budget& budget, Warnings& warnings)
        : fState(state), fCanvas(canvas), fBudget(budget), fWarnings(warnings) {}

    void fill(const Outline& outline, FillRule rule, const Brush& brush, RasterOperation operation);
    void draw(const Outline& outline, std::optional<FillRule> filled, bool stroked);
    void gradient(const record::Gradient& gradient);

    // Whether the selected pen draws a line the same in one piece as in several.
    bool penJoinsSeamlessly() const;
    // The area that the selected pen would cover, to be filled by the non-zero rule.
    Outline widened(const Outline& outline) const;

    Ink solid(Color color, RasterOperation operation = kCopyPattern);
    // The tile of a pattern brush, or the one pixel of any other.
    Raster tileOf(const Brush& brush);
    Layer layerOf(Effect effect);

private:
    Ink inkOf(const Brush& brush, RasterOperation operation);
    Ink hatched(const Brush& brush, RasterOperation operation);
    Ink patterned(const Brush& brush, RasterOperation operation);
    Matrix tilePlacement(double width, double height) const;
    void stroke(const Outline& outline);
    double hairline() const;
    bool penIsFinest() const;
    bool penIsThin() const;
    torl::LineStyle lineStyle(double unit) const;

    // A record lives only while it is played, so the key keeps its pattern: no other can then take its place.
    using PatternKey = std::tuple<std::shared_ptr<const Bitmap>, RasterOperation, Color, Color>;

    const State& fState;
    Canvas& fCanvas;
    Budget& fBudget;
    Warnings& fWarnings;
    std::map<std::pair<Color, RasterOperation>, Ink> fSolids;
    std::map<std::pair<Color, std::uint32_t>, vusk::Ref<torl::Paint>> fHatches;
    std::map<PatternKey, Ink> fPatterns;
};

}  // namespace krv
