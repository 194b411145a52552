/*
 * Holds pictures as plain sample buffers whose length follows from width, height and channels,
 * with a hash for byte strings.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace torl {

using Bytes = std::vector<std::uint8_t>;

inline std::size_t hashOf(const Bytes& bytes) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// 8-bit samples, the channels of a pixel together, rows from the top and without padding.
struct Pixels {
    int width = 0;
    int height = 0;
    int channels = 0;
    Bytes samples;

    Pixels() = default;
    // The sizes must stay declared before `samples`, whose initialiser calls count().
    Pixels(int columns, int rows, int channelCount, std::uint8_t value = 0)
        : width(columns), height(rows), channels(channelCount), samples(count() * channelCount, value) {}

    bool operator==(const Pixels&) const = default;
    bool empty() const { return samples.empty(); }
    std::size_t count() const { return std::size_t(width) * height; }
    // No bounds are checked. In a picture 10 wide with 3 channels, at(2, 1) is sample 36.
    std::uint8_t* at(int x, int y) { return samples.data() + (std::size_t(y) * width + x) * channels; }
    const std::uint8_t* at(int x, int y) const { return samples.data() + (std::size_t(y) * width + x) * channels; }
};

}  // namespace torl
