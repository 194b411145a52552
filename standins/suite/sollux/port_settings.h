#pragma once

#include "standins/suite/nub/value.h"
#include "standins/suite/torl/jpeg.h"

namespace sollux {

enum class Standard { None, PdfA1, PdfA2Or3, PdfX1a, PdfX3 };

struct ImageCompression {
    // Automatic is JPEG for photographs and Flate for the rest.
    enum Method { Flate, Jpeg, Automatic };

    Method method = Flate;
    torl::JpegQuality quality;
};

struct ImageSettings {
    ImageCompression color;
    ImageCompression gray;
    bool usePalettes = true;
};

// Empty when the key is missing or holds no plain string.
std::string_view wordOf(const nub::Dict& settings, std::string_view key);
bool flagOf(const nub::Dict& settings, std::string_view key, bool fallback);

Standard standardOf(const nub::Dict& settings);
ImageSettings imageSettingsOf(const nub::Dict& settings);

}  // namespace sollux
