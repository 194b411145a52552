// Segments that move paints and images into other colour spaces. `options` holds the default profiles, by which device
// colours are understood, and the policy for tagging.
#pragma once

#include "standins/suite/torl/color_space.h"
#include "standins/suite/wx/segment.h"

namespace wx {

// Converts all colour to `target`. Gray stays gray, so that black text is printed with one ink.
vusk::Ref<Segment> newProcessConversionSegment(torl::ColorSpace target, torl::Dictionary& options);

// Gives device colours the default profile of their family, or takes the profile away where the policy says so.
vusk::Ref<Segment> newTagUntagSegment(torl::Dictionary& options);

}  // namespace wx
