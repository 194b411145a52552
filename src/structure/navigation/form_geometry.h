// Rectangles, matrices and colours of appearance forms, in 16.16.
#pragma once

#include "host/geometry.h"

namespace vorn {

constexpr host::Matrix SetFixedMatrix(host::Fixed a, host::Fixed b, host::Fixed c, host::Fixed d, host::Fixed e,
                                      host::Fixed f) {
    return {a, b, c, d, e, f};
}

// Takes the edges in the order of a PDF array.
constexpr host::Rect SetFixedRect(host::Fixed left, host::Fixed bottom, host::Fixed right, host::Fixed top) {
    return {left, top, right, bottom};
}

constexpr HostAnnotationColor SetColorRecord(HostAnnotationColorSpace space, host::Fixed first, host::Fixed second,
                                             host::Fixed third, host::Fixed fourth) {
    return {space, {first, second, third, fourth}};
}

void InsetFixedRect(host::Rect& rect, host::Fixed dx, host::Fixed dy);

// Both act after what the matrix does already.
void TranslateFixedMatrix(host::Matrix& matrix, host::Fixed tx, host::Fixed ty);
void RotateFixedMatrix(host::Matrix& matrix, int degrees);

}  // namespace vorn
