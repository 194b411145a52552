#pragma once

#include <optional>
#include <span>

#include "standins/suite/torl/pixels.h"

namespace torl {

struct DecodedJpeg {
    Pixels pixels;          // Gray, RGB, or CMYK with 0 for no ink.
    bool portable = false;  // Any PDF reader shows the same pixels when it is given the bytes as they are.
};

// None when the bytes are no JPEG, or claim more pixels than they can hold.
std::optional<DecodedJpeg> decodeJpeg(std::span<const std::uint8_t> bytes);

// The pixels that the header claims; 0 when the bytes are no JPEG.
std::uint64_t jpegPixelCount(std::span<const std::uint8_t> bytes);

struct JpegQuality {
    double quantization = 0.76;  // Scales the standard tables: smaller is finer.
    bool halveChroma = true;
};

// A baseline JPEG of one, three or four channels. None when the picture is too large for the format.
std::optional<Bytes> encodeJpeg(const Pixels& pixels, const JpegQuality& quality);

}  // namespace torl
