#pragma once

#include "standins/suite/torl/color_space.h"
#include "standins/suite/torl/pixels.h"

namespace torl {

// Carries colours from one space to another: through the profiles when both spaces have one, and by the device
// formulas otherwise. Gray always becomes black ink alone.
class ColorTransform {
public:
    ColorTransform(const ColorSpace& source, ColorSpace target);

    const ColorSpace& target() const { return fTarget; }
    // The numbers stay as they are, and only their space changes.
    bool keepsValues() const { return !fLink && fSourceFamily == fTarget.family; }

    Color apply(const Color& color) const;
    Pixels apply(const Pixels& pixels) const;

private:
    Family fSourceFamily;
    ColorSpace fTarget;
    const ProfileLink* fLink = nullptr;
};

}  // namespace torl
