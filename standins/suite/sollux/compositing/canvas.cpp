/*
 * Keeps a picture as 32-pixel square tiles, made only when a caller asks for pixels to change, and
 * reads untouched ones back as the paper colour. Writers walk along a row with `run`, which stops
 * at the tile's edge, so they must advance by the length they were given. Paper and tiles share
 * one channel count, which `convert` may change for both together.
 */
#include "standins/suite/sollux/compositing/canvas.h"

#include <algorithm>
#include <cstring>

namespace sollux {
namespace {

constexpr int kTileSide = 32;

// Rounds up, so 33 pixels take two tiles.
int tilesFor(int pixels) { return (pixels + kTileSide - 1) / kTileSide; }

void paint(std::span<std::uint8_t> pixels, const torl::Bytes& paper) {
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = paper[i % paper.size()];
}

}  // namespace

Canvas::Canvas(int width, int height, std::uint8_t paper)
    : fWidth(width),
      fHeight(height),
      fColumns(tilesFor(width)),
      fPaper{paper},
      fTiles(std::size_t(fColumns) * tilesFor(height)) {}

std::size_t Canvas::tileAt(int x, int y) const { return std::size_t(y / kTileSide) * fColumns + x / kTileSide; }

// From x = 30, ten pixels give a run of 2, as the tile ends at column 32.
int Canvas::runLength(int x, int count) { return std::min(count, kTileSide - x % kTileSide); }

std::span<std::uint8_t> Canvas::run(int x, int y, int count) {
    torl::Pixels& tile = fTiles[tileAt(x, y)];
    // A new tile must be painted before it is handed out, or its untouched pixels would stop
    // looking like paper.
    if (tile.empty()) {
        tile = torl::Pixels(kTileSide, kTileSide, channels());
        paint(tile.samples, fPaper);
    }
    return {tile.at(x % kTileSide, y % kTileSide), std::size_t(runLength(x, count)) * channels()};
}

void Canvas::convert(const torl::ColorTransform& transform) {
    // The paper is converted as an image of one pixel, so that bare tiles match the converted ones
    // without being made.
    torl::Pixels paper(1, 1, channels());
    paper.samples = fPaper;
    fPaper = transform.apply(paper).samples;
    for (torl::Pixels& tile : fTiles) {
        if (!tile.empty()) tile = transform.apply(tile);
    }
}

torl::Pixels Canvas::crop(const PixelArea& area) const {
    torl::Pixels part(area.width(), area.height(), channels());
    for (int y = 0; y < part.height; ++y) {
        std::uint8_t* out = part.at(0, y);
        for (int x = area.left; x < area.right;) {
            const int length = runLength(x, area.right - x);
            const std::size_t bytes = std::size_t(length) * channels();
            const torl::Pixels& tile = fTiles[tileAt(x, area.top + y)];
            if (tile.empty()) {
                paint({out, bytes}, fPaper);
            } else {
                std::memcpy(out, tile.at(x % kTileSide, (area.top + y) % kTileSide), bytes);
            }
            out += bytes;
            x += length;
        }
    }
    return part;
}

}  // namespace sollux
