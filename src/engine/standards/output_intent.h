#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vorn {

// An ICC profile of the host's colour services.
struct IccProfileSpec {
    std::string name;              // The profile's description; empty for no profile.
    std::uint32_t components = 0;  // 4 is CMYK; anything else is taken for RGB.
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

}  // namespace vorn
