// Segments whose operations are those of a client in the program. They own their client.
#pragma once

#include "interfaces/wx/callbacks.h"
#include "standins/suite/wx/color_segment.h"

namespace wx {

// `basic` is the segment to which the client hands what it does not change.
vusk::Ref<Segment> newExternalSegment(void* client, Segment& basic, const vorn::WXLineSegmentCallbacks& line);
vusk::Ref<Segment> newExternalColorSegment(void* client, ColorSegment& basic, const vorn::WXLineSegmentCallbacks& line,
                                           const vorn::WXColorConvSegmentCallbacks& color);

}  // namespace wx
