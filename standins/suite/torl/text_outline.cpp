/*
 * Hands the text a sink that repeats its moves, lines, curves and closings on an Outline, then
 * returns what was collected.
 */
#include "standins/suite/torl/text_outline.h"

namespace torl {

Outline outlineOf(const qw::Text& text) {
    struct Collector final : qw::OutlineSink {
        void moveTo(double x, double y) override { outline.moveTo({x, y}); }
        void lineTo(double x, double y) override { outline.lineTo({x, y}); }
        void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) override {
            outline.curveTo({x1, y1}, {x2, y2}, {x3, y3});
        }
        void closePath() override { outline.close(); }

        Outline outline;
    } collector;
    text.outline(collector);
    // A member of a local is not moved implicitly; without std::move the outline would be copied.
    return std::move(collector.outline);
}

}  // namespace torl
