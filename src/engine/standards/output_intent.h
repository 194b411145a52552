#pragma once

#include <vorn/codes.h>

#include <cstdint>
#include <optional>
#include <string>

#include "host/object.h"

namespace vorn {

// An ICC profile of the host's colour services.
struct IccProfileSpec {
    static constexpr std::uint32_t kRGB = 3;
    static constexpr std::uint32_t kCMYK = 4;

    std::string name;              // The profile's description; empty for no profile.
    std::uint32_t components = 0;  // Anything but kCMYK is taken for RGB.
};

// What a PDF/A or PDF/X document says about its printing condition. Each text is the bytes of a PDF string, and may
// hold zero bytes; one without a value is not written.
struct OutputIntentRecord {
    IccProfileSpec profile;
    std::optional<std::string> outputCondition;
    std::optional<std::string> outputConditionIdentifier;
    std::optional<std::string> info;
    std::optional<std::string> registryName;
};

// Appends the intent to the catalog's; without its profile when that cannot be had. False when the host raised.
bool writeOutputIntent(host::ObjectDocument objects, PDFConformance code, const OutputIntentRecord& record);

}  // namespace vorn
