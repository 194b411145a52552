#pragma once

#include <cstdint>
#include <limits>

namespace vorn {

// Truncates toward zero. A NaN and a value out of range give INT32_MIN, as the processor's own conversion does; the
// plain cast would be undefined for them.
constexpr std::int32_t truncateToInt32(double value) {
    constexpr double kLimit = 2147483648.0;
    return value > -kLimit && value < kLimit ? static_cast<std::int32_t>(value)
                                             : std::numeric_limits<std::int32_t>::min();
}

}  // namespace vorn
