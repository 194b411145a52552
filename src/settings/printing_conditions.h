#pragma once

#include <span>

namespace vorn::NUBHelpers {

// The ICC's registry of characterization data, which lists every condition of the catalogue.
inline constexpr char kICCRegistryName[] = "http://www.color.org";

inline constexpr char kSWOPProfile[] = "U.S. Web Coated (SWOP) v2";
inline constexpr char kFOGRA27Profile[] = "Europe ISO Coated FOGRA27";

// An output-intent "profile" that stands for whichever the condition identifier names.
inline constexpr char kUseIdentifierProfile[] = "Use Output Condition Identifier";

struct PrintingCondition {
    const char* profile;
    const char* identifier;
};

// The first row that matches counts.
extern const std::span<const PrintingCondition> OutputIntentCatalogue;

}  // namespace vorn::NUBHelpers
