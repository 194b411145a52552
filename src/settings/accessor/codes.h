// Numbers that stand for a combination of several settings.
#pragma once

#include <cstdint>

namespace vorn::NUBHelpers {

// A run of codes goes from the finest quality to the coarsest; JPEG2000 has a lossless one after those.
enum ImageCompressionCode : std::int32_t {
    kNoCompression = 1,  // Also the answer for settings that no code describes.
    kFirstAutomaticJPEG = 2,
    kFirstJPEG = 7,
    kFirstZip = 12,
    kFirstJPEG2000 = 14,
    kFirstAutomaticJPEG2000 = 20,
    kLastAutomaticJPEG2000 = 25,
    kCCITTGroup4 = 0x10002,
    kCCITTGroup3 = 0x10003,
    kFlate = 0x10004,
    kRunLength = 0x10005,
};

constexpr bool isJPEG(ImageCompressionCode code) { return code >= kFirstAutomaticJPEG && code < kFirstZip; }
constexpr bool isJPEG2000(ImageCompressionCode code) {
    return code >= kFirstJPEG2000 && code <= kLastAutomaticJPEG2000;
}

// "Preserving numbers" leaves untagged colour of the destination's model as it is.
enum class ColorConversionMode : std::int32_t {
    ToRGB = 1,
    ToCMYK = 2,
    NoConversion = 4,
    ToRGBPreservingNumbers = 5,
    ToCMYKPreservingNumbers = 6,
};

constexpr bool convertsToRGB(ColorConversionMode mode) {
    return mode == ColorConversionMode::ToRGB || mode == ColorConversionMode::ToRGBPreservingNumbers;
}
constexpr bool convertsToCMYK(ColorConversionMode mode) {
    return mode == ColorConversionMode::ToCMYK || mode == ColorConversionMode::ToCMYKPreservingNumbers;
}

// Which colours get a profile in the output.
enum class ColorManagementPolicy : std::int32_t {
    TagAll = 1,
    TagNothing = 2,
    KeepTags = 3,
    KeepTagsAndTagRGB = 4,
};

}  // namespace vorn::NUBHelpers
