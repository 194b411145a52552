#pragma once

#include "standins/suite/torl/outline.h"
#include "standins/suite/torl/pixels.h"

namespace sollux {

// The pixels from (left, top) up to, and without, (right, bottom).
struct PixelArea {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return left >= right || top >= bottom; }
    torl::Box box() const { return {double(left), double(top), double(right), double(bottom)}; }
    double size() const { return double(width()) * height(); }
    PixelArea joined(const PixelArea& other) const;
    // Those of the pixels that `box` touches.
    PixelArea within(const torl::Box& box) const;
};

// How much of each pixel of `area` lies inside the outline, which is given in pixels: one channel, 255 for all of it.
torl::Pixels coverageOf(const torl::Outline& outline, torl::FillRule rule, const PixelArea& area);

}  // namespace sollux
