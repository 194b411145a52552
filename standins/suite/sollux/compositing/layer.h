#pragma once

#include "standins/suite/sollux/compositing/coverage.h"
#include "standins/suite/torl/paint.h"

namespace sollux {

// What a paint or an image puts on an area of pixels, before it is mixed with what lies there.
struct Layer {
    torl::Pixels colors;
    torl::Pixels opacity;
};

// The matrices map the paint's space, or the image's unit square, to pixels.
Layer layerOf(const torl::Paint& paint, const torl::Matrix& toPixels, const PixelArea& area);
// A stencil gives opacity alone. The image's edge pixels go on beyond its square.
Layer layerOf(const torl::Image& image, const torl::Matrix& toPixels, const PixelArea& area);

}  // namespace sollux
