#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace krv {

// Red in the lowest byte, then green and blue. The highest byte of a pixel is its alpha.
using Color = std::uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kOpaque = 0xFF000000;

constexpr Color rgb(unsigned red, unsigned green, unsigned blue) { return red | green << 8 | blue << 16; }
constexpr std::uint8_t channel(Color color, int index) { return static_cast<std::uint8_t>(color >> 8 * index); }

// Sample `index` of a row whose samples are at most 8 bits wide, the first in the highest bits.
constexpr unsigned packedSample(std::span<const std::uint8_t> row, std::size_t index, int depth) {
    const std::size_t bit = index * depth;
    return row[bit / 8] >> (8 - depth - bit % 8) & ((1u << depth) - 1);
}

// One word for each pixel, as raster operations want it. Rows run from the top down.
struct Raster {
    Raster() = default;
    Raster(int columns, int rows, Color color = kBlack)
        : width(columns), height(rows), colors(std::size_t(columns) * rows, color) {}

    Color& at(int x, int y) { return colors[std::size_t(y) * width + x]; }
    Color at(int x, int y) const { return colors[std::size_t(y) * width + x]; }

    int width = 0, height = 0;
    std::vector<Color> colors;
};

}  // namespace krv
