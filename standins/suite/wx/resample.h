#pragma once

#include "interfaces/wx/downsample.h"
#include "standins/suite/torl/pixels.h"

namespace wx {

// The picture with no more columns and rows than it has.
torl::Pixels resample(const torl::Pixels& source, int width, int height, vorn::DownsampleMethod method);

}  // namespace wx
