#pragma once

#include "standins/suite/krv/play/painter.h"

namespace krv {

// Draws bitmaps. A picture with holes is often two or three transfers to one place, a mask and then its colours, so a
// transfer that depends on the page is held back until it is clear that no other follows.
class Blitter {
public:
    Blitter(const State& state, Canvas& canvas, Painter& painter, Warnings& warnings, bool passThroughJpeg)
        : fState(state), fCanvas(canvas), fPainter(painter), fWarnings(warnings), fPassThroughJpeg(passThroughJpeg) {}

    void draw(const record::Blit& blit);

    // Before anything else is drawn, and before the clip changes.
    void flush();

private:
    struct Held {
        Effect effect;
        Matrix placement;
    };

    Matrix destinationOf(const record::Blit& blit) const;
    bool drawJpeg(const record::Blit& blit, const Matrix& sourceToPage);
    std::optional<Raster> decode(const Bitmap& bitmap);
    void copy(const record::Blit& blit, Raster pixels, const Matrix& placement);
    void combine(const record::Blit& blit, const Raster& pixels, Point maskOrigin, const Matrix& placement);

    const State& fState;
    Canvas& fCanvas;
    Painter& fPainter;
    Warnings& fWarnings;
    const bool fPassThroughJpeg;
    std::optional<Held> fHeld;
};

}  // namespace krv
