/*
 * Provides the points, boxes and affine matrices used to place things. A box starts inside out and
 * grows by `include`, while matrices carry points and boxes between spaces and are chained with
 * `then`. The values are doubles, and `toPort` narrows a matrix to floats.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "interfaces/torl/port_types.h"

namespace torl {

struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::hypot(x, y); }
};

// A new box holds no point.
struct Box {
    // With these limits the first included point becomes both corners: for x = 3 the smaller of
    // infinity and 3 is 3, and so is the larger of minus infinity and 3.
    static constexpr double kFar = std::numeric_limits<double>::infinity();
    double x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;

    bool operator==(const Box&) const = default;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    // False for an empty box, and also for a single point or an upright line.
    bool hasArea() const { return x0 < x1 && y0 < y1; }
    // Shared edges count as inside, and a new, empty box is inside every box.
    bool contains(const Box& inner) const {
        return x0 <= inner.x0 && y0 <= inner.y0 && x1 >= inner.x1 && y1 >= inner.y1;
    }
    // A negative margin shrinks the box and can turn it inside out.
    Box grown(double margin) const { return {x0 - margin, y0 - margin, x1 + margin, y1 + margin}; }

    // Boxes that do not meet give one that is inside out: 0 to 1 with 2 to 3 gives x0 = 2 and x1 =
    // 1, which `hasArea` refuses.
    Box intersected(const Box& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
    }

    void include(Point point) {
        *this = {std::min(x0, point.x), std::min(y0, point.y), std::max(x1, point.x), std::max(y1, point.y)};
    }
};

inline constexpr Box kUnitSquare{0, 0, 1, 1};

// Maps (x, y) to (a·x + c·y + e, b·x + d·y + f).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double degrees);
    // A null matrix is the identity.
    static Matrix from(const vorn::TORLMatrix* matrix);

    vorn::TORLMatrix toPort() const;

    bool operator==(const Matrix&) const = default;
    Point apply(Point point) const { return {a * point.x + c * point.y + e, b * point.x + d * point.y + f}; }
    Box apply(const Box& box) const;
    // This mapping, followed by `next`.
    Matrix then(const Matrix& next) const;
    // None when the mapping flattens the plane or is not finite.
    std::optional<Matrix> inverse() const;

    // Zero when the plane is flattened, negative when it is mirrored.
    double determinant() const { return a * d - b * c; }
    // The length of the mapped unit step along x, which a rotation leaves at 1.
    double xScale() const { return std::hypot(a, b); }
    double yScale() const { return std::hypot(c, d); }
    // Circles stay circles.
    bool isSimilarity() const;
};

}  // namespace torl
