/*
 * Changes rectangles and matrices in place, through the host's fixed-point arithmetic.
 */
#include "structure/navigation/form_geometry.h"

#include <cmath>
#include <numbers>

namespace vorn {

// The y axis points up, so the top is lowered and the bottom raised. Negative distances make the
// rectangle larger.
void InsetFixedRect(host::Rect& rect, host::Fixed dx, host::Fixed dy) {
    rect = {host::add(rect.left, dx), host::subtract(rect.top, dy), host::subtract(rect.right, dx),
            host::add(rect.bottom, dy)};
}

void TranslateFixedMatrix(host::Matrix& matrix, host::Fixed tx, host::Fixed ty) {
    matrix.e = host::add(matrix.e, tx);
    matrix.f = host::add(matrix.f, ty);
}

// Positive angles turn counterclockwise: 90 takes the point (1, 0) to (0, 1).
void RotateFixedMatrix(host::Matrix& matrix, int degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    const host::Fixed cosine = host::toFixed(std::cos(angle));
    const host::Fixed sine = host::toFixed(std::sin(angle));
    matrix = host::concat(SetFixedMatrix(cosine, sine, -sine, cosine, 0, 0), matrix);
}

}  // namespace vorn
