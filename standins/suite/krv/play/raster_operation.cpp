/*
 * Works out raster operations on colors and turns their results into layers that a port can paint.
 * An Effect starts as two rasters, one black and one white, and apply runs each operation on both.
 * toLayer then compares the two to find a blend mode that gives the same result on the page, and
 * imageOf makes an image of such pixels.
 */
#include "standins/suite/krv/play/raster_operation.h"

namespace krv {

// The low two bits of mix - 1 serve where the pen's bit is clear, the high two where it is set.
// The factors repeat each pair for both values of the source, which therefore has no say. Mix 13
// gives 0 and 3, and so 0xF0, kCopyPattern.
RasterOperation RasterOperation::fromMix(std::uint32_t mix) {
    const unsigned withoutPen = (mix - 1) & 3, withPen = (mix - 1) >> 2 & 3;
    return RasterOperation(static_cast<std::uint8_t>(withoutPen * 0x05 | withPen * 0x50));
}

Color RasterOperation::operator()(Color pattern, Color source, Color destination) const {
    // Spreads one bit of the table over a whole word. The index counts 4 for the pattern, 2 for
    // the source and 1 for the destination.
    const auto row = [this](int index) { return Color{0} - (fTable >> index & 1); };
    const auto choose = [](Color selector, Color whereClear, Color whereSet) {
        return (~selector & whereClear) | (selector & whereSet);
    };
    const auto half = [&](int first) {
        return choose(source, choose(destination, row(first), row(first + 1)),
                      choose(destination, row(first + 2), row(first + 3)));
    };
    return choose(pattern, half(0), half(4)) & kWhite;
}

// The share of opaque black among pixels that are all either that or clear: 4 black ones out of 16
// give 0.25. Any other color or blend mode gives 0.
float Layer::blackShare() const {
    const auto black = std::ranges::count(pixels.colors, kBlack | kOpaque),
               clear = std::ranges::count(pixels.colors, kWhite);
    const bool onlyBlackens = blend == BlendMode::Normal && black + clear == std::ssize(pixels.colors);
    return onlyBlackens ? float(black) / float(pixels.colors.size()) : 0;
}

void Effect::apply(int x, int y, RasterOperation operation, Color pattern, Color source) {
    // Each result becomes the destination of the next operation, so the order of calls matters.
    for (Color* color : {&fOverBlack.at(x, y), &fOverWhite.at(x, y)}) *color = operation(pattern, source, *color);
}

Layer Effect::toLayer() && {
    std::vector<Color>& overBlack = fOverBlack.colors;
    const std::vector<Color>& overWhite = fOverWhite.colors;
    bool covers = true, darkens = true, lightens = true, inverts = true;
    for (std::size_t i = 0; i < overBlack.size(); ++i) {
        // A pixel passes if it has one color on any paper, or if it leaves the paper as it was.
        covers &= overBlack[i] == overWhite[i] || (overBlack[i] == kBlack && overWhite[i] == kWhite);
        darkens &= overBlack[i] == kBlack;
        lightens &= overWhite[i] == kWhite;
        inverts &= (overBlack[i] ^ overWhite[i]) == kWhite;
    }

    // The order counts, since an untouched pixel passes all four tests. A source of red combined
    // by AND gives black over black and red over white, so it darkens, with red.
    const BlendMode blend = covers     ? BlendMode::Normal
                            : darkens  ? BlendMode::Darken
                            : lightens ? BlendMode::Lighten
                            : inverts  ? BlendMode::Difference
                                       : BlendMode::Normal;
    for (std::size_t i = 0; i < overBlack.size(); ++i) {
        if (blend == BlendMode::Normal) {
            // What no blend mode can do is shown as it would come out on bare paper.
            const bool untouched = overWhite[i] == kWhite && overBlack[i] != kWhite;
            // Without kOpaque the pixel is clear.
            overBlack[i] = untouched ? kWhite : overWhite[i] | kOpaque;
        } else {
            overBlack[i] = (blend == BlendMode::Darken ? overWhite[i] : overBlack[i]) | kOpaque;
        }
    }
    return {std::move(fOverBlack), blend, covers || blend != BlendMode::Normal};
}

vusk::Ref<torl::Image> imageOf(const Raster& raster) {
    torl::Pixels colors(raster.width, raster.height, 3), alpha;
    for (auto sample = colors.samples.begin(); const Color color : raster.colors) {
        for (int i = 0; i < 3; ++i) *sample++ = channel(color, i);
    }
    // The alpha samples stay empty when every pixel is opaque.
    if (std::ranges::any_of(raster.colors, [](Color color) { return color < kOpaque; })) {
        alpha = {raster.width, raster.height, 1};
        std::ranges::transform(raster.colors, alpha.samples.begin(), [](Color color) { return channel(color, 3); });
    }
    return torl::Image::fromPixels(std::move(colors), std::move(alpha));
}

}  // namespace krv
