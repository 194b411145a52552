// The settings block of the segment that downsamples images.
#pragma once

#include <cstdint>

namespace vorn {

enum class DownsampleMethod : std::uint32_t { None = 0, Average = 1, Subsample = 2, Bicubic = 3 };

struct ImageDownsampleRecord {
    DownsampleMethod method = DownsampleMethod::None;
    std::int32_t resolution = 0;           // The target, in pixels per inch.
    std::int32_t thresholdResolution = 0;  // Images at or below it are left alone.
    std::uint32_t isMonochrome = 0;
    std::uint32_t reserved = 0;
};
static_assert(sizeof(ImageDownsampleRecord) == 20);

struct ImageDownsampleSettings {
    ImageDownsampleRecord monochrome{.isMonochrome = 1};
    ImageDownsampleRecord gray;
    ImageDownsampleRecord color;
};
static_assert(sizeof(ImageDownsampleSettings) == 60);

}  // namespace vorn
