// What the validation of settings is asked, and what it answers.
#pragma once

#include <cstdint>

#include "binding/objects/nub_dict.h"

namespace vorn::NUBHelpers {

// The bits of `checkMask` and `fixMask`. A problem in one of the first two passes stops the later ones.
enum ValidationPass : std::uint32_t {
    kSchemaPass = 1 << 0,
    kCatastrophicPass = 1 << 1,  // Combinations that have no repair.
    kOverridePass = 1 << 2,      // Reports, and can repair.
    kIgnorePass = 1 << 3,        // Never reports, and can repair.
};

inline constexpr std::int32_t kRGBDocument = 1;
inline constexpr std::int32_t kCMYKDocument = 2;

struct ValidationRequest {
    std::int32_t clientCode;
    bool colorChecks;
    std::int32_t documentColorModel;
    bool documentHasProfiles;
};

enum class WarningID {
    SchemaViolated = 1,  // "Params" has the settings library's findings under "SyntaxErrors".

    LevelTooLow = 257,
    StandardNotSupported = 258,
    StandardNotForClient = 260,
    BothPDFXFlags = 262,

    StrategyNotApplied = 512,
    DeviceIndependentImages = 513,
    ColorSettingsFileNamed = 514,
    FontsNotEmbedded = 516,
    LevelNotForStandard = 517,
    CalibratedProfilesDiffer = 518,  // "Params" has the gray, CMYK and RGB profile.
    Trapped = 519,
    StandardNeedsColorChecks = 520,
    UnknownDestinationProfile = 532,
    PlaceholderOutputIntent = 533,
    PDFX1aWithoutCMYK = 534,
};

// Appends a dictionary with "WarningID" and, when there are any, "Params".
void addWarning(const CNUBArray& warnings, WarningID id, const CNUBObject& params = {});

}  // namespace vorn::NUBHelpers
