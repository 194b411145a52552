// The host's 16.16 geometry. Nothing here overflows: results stop at the ends of the range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "host/tables.h"

namespace vorn::host {

using Fixed = HostFixed;
using Point = HostFixedPoint;
using Rect = HostFixedRect;
using Matrix = HostFixedMatrix;

inline constexpr Fixed kOne = kHostFixedOne;

constexpr Fixed clampFixed(std::int64_t value) {
    using Limits = std::numeric_limits<Fixed>;
    return static_cast<Fixed>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr Fixed add(Fixed a, Fixed b) { return clampFixed(std::int64_t{a} + b); }
constexpr Fixed subtract(Fixed a, Fixed b) { return clampFixed(std::int64_t{a} - b); }
inline Fixed multiply(Fixed a, Fixed b) { return supportProcs().fixedMultiply(a, b); }
inline Fixed divide(Fixed a, Fixed b) { return supportProcs().fixedDivide(a, b); }

constexpr bool fitsFixed(double value) { return value >= -32768 && value < 32768; }

// Rounds. What is not a number gives 0.
inline Fixed toFixed(double value) {
    if (fitsFixed(value)) return supportProcs().floatToFixed(value);
    if (value > 0) return std::numeric_limits<Fixed>::max();
    return value < 0 ? std::numeric_limits<Fixed>::min() : 0;
}

inline float toFloat(Fixed value) { return supportProcs().fixedToFloat(value); }

// The point `x` to the right of the box's top-left corner and `y` below it.
inline Point fromTopLeft(const Rect& box, double x, double y) {
    return {add(box.left, toFixed(x)), subtract(box.top, toFixed(y))};
}

// Maps a point through `inner` and then through `outer`.
inline Matrix concat(const Matrix& outer, const Matrix& inner) {
    Matrix result;
    supportProcs().concatMatrices(&result, &outer, &inner);
    return result;
}

inline Point transform(const Matrix& matrix, const Point& point) {
    Point result{};
    supportProcs().transformPoint(&result, &matrix, &point);
    return result;
}

inline Rect transform(const Matrix& matrix, const Rect& rect) {
    Rect result{};
    supportProcs().transformRect(&result, &matrix, &rect);
    return result;
}

}  // namespace vorn::host
