/*
 * Judges how an image compresses best and recasts its samples for storage. The palette search
 * gives up past its limit, and the test for continuous tone runs that same search first, so an
 * image with few colours can be settled before neighbouring pixels are compared. The two packing
 * functions produce the rows of bytes that go into streams.
 */
#include "standins/suite/sollux/image_analysis.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace sollux {

using torl::Bytes;
using torl::Pixels;

std::optional<Palettized> palettize(const Pixels& pixels) {
    constexpr std::size_t kMostColors = 256;
    Palettized result{{}, Pixels(pixels.width, pixels.height, 1)};
    std::unordered_map<std::uint32_t, std::uint8_t> known;
    auto latest = known.end();
    const std::uint8_t* pixel = pixels.samples.data();
    for (std::uint8_t& index : result.indexes.samples) {
        std::uint32_t color = 0;
        for (int channel = 0; channel < pixels.channels; ++channel) color = color << 8 | pixel[channel];
        // Runs of one colour skip the hash lookup. The test for the end covers the first pixel.
        if (latest == known.end() || latest->first != color) {
            // The new index is the size before the insertion, so the first 256 colours get 0 to
            // 255. A 257th would wrap to 0, but the size test below returns first.
            const auto [entry, isNew] = known.try_emplace(color, std::uint8_t(known.size()));
            if (known.size() > kMostColors) return std::nullopt;
            if (isNew) result.palette.insert(result.palette.end(), pixel, pixel + pixels.channels);
            latest = entry;
        }
        index = latest->second;
        pixel += pixels.channels;
    }
    return result;
}

bool isContinuousTone(const Pixels& pixels) {
    constexpr int kSmallestSide = 16;
    constexpr std::size_t kFewestGrays = 32;
    if (std::min(pixels.width, pixels.height) < kSmallestSide) return false;
    if (const auto few = palettize(pixels); few && (pixels.channels > 1 || few->palette.size() < kFewestGrays))
        return false;

    std::size_t repeats = 0;
    for (std::size_t at = pixels.channels; at < pixels.samples.size(); at += pixels.channels) {
        repeats += std::memcmp(&pixels.samples[at], &pixels.samples[at - pixels.channels], pixels.channels) == 0;
    }
    // For 100 by 100 pixels the limit is 6666: that many repeats already give false.
    return repeats < pixels.count() * 2 / 3;
}

Bytes packSamples(const Pixels& pixels, int bits) {
    const std::size_t rowSize = (std::size_t(pixels.width) * bits + 7) / 8;
    const int mask = (1 << bits) - 1;
    Bytes packed(rowSize * pixels.height);
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* row = pixels.at(0, y);
        for (std::size_t x = 0; x < std::size_t(pixels.width); ++x) {
            // Samples fill a byte from its high bits down: at 2 bits, x = 5 goes into byte 1,
            // shifted left by 4. The bits must be 1, 2, 4 or 8, so that no sample crosses a byte.
            packed[y * rowSize + x * bits / 8] |= std::uint8_t((row[x] & mask) << (8 - bits - x * bits % 8));
        }
    }
    return packed;
}

Bytes predictFromAbove(const Pixels& pixels) {
    constexpr std::uint8_t kUp = 2;
    const std::size_t rowSize = std::size_t(pixels.width) * pixels.channels;
    Bytes predicted((rowSize + 1) * pixels.height);
    const Bytes blank(rowSize);
    for (int y = 0; y < pixels.height; ++y) {
        std::uint8_t* out = &predicted[y * (rowSize + 1)];
        *out++ = kUp;
        // Differences wrap modulo 256, so 10 below 250 is stored as 16. The first row is measured
        // against zeros.
        std::transform(pixels.at(0, y), pixels.at(0, y) + rowSize, y > 0 ? pixels.at(0, y - 1) : blank.data(), out,
                       std::minus<std::uint8_t>());
    }
    return predicted;
}

}  // namespace sollux
