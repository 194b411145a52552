#pragma once

#include <span>

#include "standins/suite/sollux/compositing/coverage.h"
#include "standins/suite/torl/color_transform.h"

namespace sollux {

// The picture on which a backdrop mixes a page. It is kept in tiles, and one that nothing has reached is only paper and
// takes no memory: a page's marks leave much of it bare.
class Canvas {
public:
    Canvas() = default;
    // With one channel.
    Canvas(int width, int height, std::uint8_t paper);

    bool empty() const { return fTiles.empty(); }
    int width() const { return fWidth; }
    int height() const { return fHeight; }
    int channels() const { return int(fPaper.size()); }

    // How many of `count` pixels from column x on lie in one tile.
    static int runLength(int x, int count);
    // Those pixels of row y, to be changed.
    std::span<std::uint8_t> run(int x, int y, int count);
    void convert(const torl::ColorTransform& transform);
    torl::Pixels crop(const PixelArea& area) const;

private:
    std::size_t tileAt(int x, int y) const;

    int fWidth = 0, fHeight = 0, fColumns = 0;
    torl::Bytes fPaper;
    std::vector<torl::Pixels> fTiles;  // Row by row; an empty one is paper.
};

}  // namespace sollux
