/*
 * Works out the longer matrix operations: composing, inverting, and mapping boxes by their
 * corners.
 */
#include "standins/suite/torl/geometry.h"

#include <numbers>

namespace torl {

Matrix Matrix::rotation(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
}

Matrix Matrix::from(const vorn::TORLMatrix* matrix) {
    return matrix ? Matrix{matrix->a, matrix->b, matrix->c, matrix->d, matrix->e, matrix->f} : Matrix{};
}

vorn::TORLMatrix Matrix::toPort() const { return {float(a), float(b), float(c), float(d), float(e), float(f)}; }

Box Matrix::apply(const Box& box) const {
    Box result;
    // An empty box stays empty. Its infinite corners would otherwise give NaN when multiplied by a
    // zero in the matrix.
    if (box.x0 > box.x1 || box.y0 > box.y1) return result;
    for (const double x : {box.x0, box.x1}) {
        for (const double y : {box.y0, box.y1}) result.include(apply(Point{x, y}));
    }
    return result;
}

// The order matters: scaling by 2 and then moving by 5 takes x = 1 to 7, the reverse takes it to
// 12.
Matrix Matrix::then(const Matrix& next) const {
    const Point origin = next.apply(Point{e, f});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverse() const {
    const double det = determinant();
    // `isnormal` refuses zero, subnormal, infinite and NaN determinants, so the divisions below
    // have a usable divisor.
    if (!std::isnormal(det) || !std::isfinite(e + f)) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

bool Matrix::isSimilarity() const {
    constexpr double kTolerance = 1e-3;
    const double x = xScale(), y = yScale();
    // Both axes must be scaled alike and stay perpendicular, within a thousandth. Mirroring passes
    // too.
    return std::abs(x - y) <= kTolerance * x && std::abs(a * c + b * d) <= kTolerance * x * y;
}

}  // namespace torl
