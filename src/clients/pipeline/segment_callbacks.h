// Fills the blocks through which the pipeline library calls a client segment. Objects that an entry answers carry no
// reference for the library, and are alive even when the client held the only one.
#pragma once

#include "interfaces/wx/callbacks.h"

namespace vorn {

// The client is a ClientWXLineSegment.
WXLineSegmentCallbacks& FillWXLineSegmentCallbacks(WXLineSegmentCallbacks& block);

// The client is a ClientWXColorConvSegment.
WXColorConvSegmentCallbacks& FillWXColorConvSegmentCallbacks(WXColorConvSegmentCallbacks& block);

}  // namespace vorn
