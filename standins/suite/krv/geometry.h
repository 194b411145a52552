#pragma once

#include <numbers>

#include "standins/suite/torl/outline.h"

namespace krv {

using torl::Box;
using torl::FillRule;
using torl::Matrix;
using torl::Outline;
using torl::Point;

// Unlike a box, it has a direction: either extent may be negative.
struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;

    static Rect at(Point corner, Point size) { return {corner.x, corner.y, corner.x + size.x, corner.y + size.y}; }

    double width() const { return right - left; }
    double height() const { return bottom - top; }

    Box box() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }

    // Takes (0, 0) to the left top corner, and (1, 1) to the opposite one.
    Matrix fromUnitSquare() const { return {width(), 0, 0, height(), left, top}; }
};

inline constexpr double kFullTurn = 2 * std::numbers::pi;

inline Matrix translation(Point by) { return Matrix::translation(by.x, by.y); }
inline Matrix linearPart(const Matrix& matrix) { return {matrix.a, matrix.b, matrix.c, matrix.d, 0, 0}; }

}  // namespace krv
