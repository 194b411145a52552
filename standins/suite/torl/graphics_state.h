#pragma once

#include <memory>

#include "standins/suite/torl/line_style.h"
#include "standins/suite/torl/paint.h"

namespace torl {

// What lies inside an outline, and inside the clip before it. In the port's own space.
struct Clip {
    Clip(std::shared_ptr<const Clip> outer, Outline edge, FillRule fillRule);
    ~Clip();

    // Mutable only so that the destructor can take a long chain apart without recursion.
    mutable std::shared_ptr<const Clip> parent;
    Outline outline;
    FillRule rule;
    bool isBox;  // The outline is an upright rectangle.
    Box bounds;  // Of what this and all its parents leave.
};

struct GraphicsState {
    Matrix matrix;  // From user space to the port's own.
    std::shared_ptr<const Clip> clip;
    vusk::Ref<Paint> paint;
    Matrix paintMatrix;  // From the paint's space to the port's own.
    float alpha = 1;
    vorn::TORLBlendMode blendMode = vorn::TORLBlendMode::Normal;
    LineStyle line;
};

}  // namespace torl
