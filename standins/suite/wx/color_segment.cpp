/*
 * Converts the paint of a colour or shading operation, then lets Segment carry the operation on.
 * The converter is the segment itself until `deferTo` names another.
 */
#include "standins/suite/wx/color_segment.h"

namespace wx {

using namespace vorn;
using torl::expect;
using torl::Paint;

ColorSegment::ColorSegment() : Segment(objectClass()) {}

const vusk::Class& ColorSegment::objectClass() {
    static const vusk::Class type("WXColorConvSegment", portMethods(), lineMethods(), [] {
        _t_WXColorConvSegmentInterface methods;
        // Calls the segment's own `convertPaint`, not that of fConverter. A converter that hands a
        // paint back to its basic segment through this proc would otherwise be called again
        // without end.
        methods.ConvertPaint = [](VUSKContainer self, VUSKContainer* converted, VUSKContainer paint, auto...) {
            return torl::errorOf(
                [&] { *converted = expect<ColorSegment>(self).convertPaint(expect<Paint>(paint)).disown(); });
        };
        return methods;
    }());
    return type;
}

void ColorSegment::SetColorServer(VUSKContainer paint, const TORLMatrix* placement, std::uint32_t keep) {
    Segment::SetColorServer(fConverter->convertPaint(expect<Paint>(paint)).get(), placement, keep);
}

void ColorSegment::ShadingFill(VUSKContainer paint, const TORLMatrix* placement) {
    Segment::ShadingFill(fConverter->convertPaint(expect<Paint>(paint)).get(), placement);
}

}  // namespace wx
