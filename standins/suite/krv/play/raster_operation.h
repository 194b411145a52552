// Raster operations combine a pattern and a source with what is on the page, bit by bit. A port cannot read its page,
// so each pixel is worked out twice, over black and over white, and the two results tell how to paint it.
#pragma once

#include "standins/suite/krv/play/canvas.h"

namespace krv {

// The truth table over pattern, source and destination.
class RasterOperation {
public:
    constexpr explicit RasterOperation(std::uint8_t table) : fTable(table) {}

    // One of the sixteen ways, counted from 1, to mix a pen or brush with the page.
    static RasterOperation fromMix(std::uint32_t mix);

    Color operator()(Color pattern, Color source, Color destination) const;

    bool usesPattern() const { return (fTable >> 4 ^ fTable) & 0x0F; }
    bool usesSource() const { return (fTable >> 2 ^ fTable) & 0x33; }
    bool usesDestination() const { return (fTable >> 1 ^ fTable) & 0x55; }
    // Whether it can lighten what is there, so that bare paper must count as white.
    bool needsPaper() const { return usesDestination() && (fTable & 0x55) != 0; }

    auto operator<=>(const RasterOperation&) const = default;

private:
    std::uint8_t fTable;
};

inline constexpr RasterOperation kCopyPattern{0xF0};
inline constexpr RasterOperation kCopySource{0xCC};
inline constexpr RasterOperation kInvertDestination{0x55};

// Pixels with alpha, and how they are to be blended with the page.
struct Layer {
    Raster pixels;
    BlendMode blend = BlendMode::Normal;
    bool exact = true;

    float blackShare() const;  // See `Ink`.
};

// What one or more operations do to a rectangle of pixels.
class Effect {
public:
    Effect(int width, int height) : fOverBlack(width, height, kBlack), fOverWhite(width, height, kWhite) {}

    int width() const { return fOverBlack.width; }
    int height() const { return fOverBlack.height; }

    void apply(int x, int y, RasterOperation operation, Color pattern, Color source);
    Layer toLayer() &&;

private:
    Raster fOverBlack, fOverWhite;
};

vusk::Ref<torl::Image> imageOf(const Raster& raster);

}  // namespace krv
