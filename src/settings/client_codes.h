// A client code names the program that uses the settings. Only these are told apart.
#pragma once

#include <cstdint>

namespace vorn::NUBHelpers {

inline constexpr std::int32_t kClientTwo = 2;       // Japanese marks, and the PDF/X content rules.
inline constexpr std::int32_t kClientFour = 4;      // Keeps its overprint setting; follows the document's colour.
inline constexpr std::int32_t kClientEight = 8;     // Knows no standards, and need not embed fonts.
inline constexpr std::int32_t kClientSixteen = 16;  // Follows the document's colour.
inline constexpr std::int32_t kClientEngine = 33;

}  // namespace vorn::NUBHelpers
