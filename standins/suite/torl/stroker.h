#pragma once

#include "standins/suite/torl/line_style.h"
#include "standins/suite/torl/outline.h"

namespace torl {

// What a pen covers, as overlapping polygons to be filled by the non-zero rule. `pixel` is the size of the finest
// detail that matters, and the width of the thinnest line.
Outline strokedArea(const Outline& path, const LineStyle& style, double pixel);

}  // namespace torl
