#pragma once

#include <vorn/host/types.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace addin::pdf {

// The nearest 32-bit integer; 0 for what is not a number.
inline std::int32_t roundToInteger(double value) noexcept {
    if (std::isnan(value)) return 0;
    return static_cast<std::int32_t>(std::clamp<double>(std::floor(value + 0.5), INT32_MIN, INT32_MAX));
}

inline HostFixed toFixed(double value) noexcept { return roundToInteger(value * kHostFixedOne); }
inline double fromFixed(HostFixed value) noexcept { return value / double{kHostFixedOne}; }

}  // namespace addin::pdf
