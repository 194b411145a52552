#pragma once

#include <vector>

#include "interfaces/torl/port_types.h"

namespace torl {

// Lengths are in user space.
struct LineStyle {
    float width = 1;
    vorn::TORLLineCap cap = vorn::TORLLineCap::Butt;
    vorn::TORLLineJoin join = vorn::TORLLineJoin::Miter;
    float miterLimit = 10;
    std::vector<float> dashes;  // Empty for a solid line; otherwise none is negative and not all are 0.
    float dashPhase = 0;
};

}  // namespace torl
