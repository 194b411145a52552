/*
 * Replaces a constant device-RGB paint of three equal components by a device-gray one, and hands
 * back the original paint whenever that does not apply or an object cannot be made.
 */
#include "engine/port/gray_segment.h"

namespace vorn {
namespace {

bool isEqualDeviceRGB(const CTORLPaint& paint) {
    if (!paint || paint.GetType() != kTORLConstantPaint) return false;
    const CTORLColorSpace space = paint.GetColorSpace();
    // A space with a profile is not device RGB, and its equal components need not mean neutral
    // gray.
    if (space.GetFamily() != TORLColorFamily::RGB || space.GetProfile()) return false;
    const float* const rgb = paint.GetConstantColorValues();
    return rgb && rgb[0] == rgb[1] && rgb[1] == rgb[2];
}

}  // namespace

CWXLineSegment CEqualRGBToGraySegment::create(const CHOVDictionary& colorConvertOptions) {
    return MakeExternalWXColorConvSegment(std::make_unique<CEqualRGBToGraySegment>(colorConvertOptions, 1, 0));
}

CTORLPaint CEqualRGBToGraySegment::ConvertPaint(const CTORLPaint& paint, bool isAlpha, bool, std::uint64_t) {
    if (isAlpha || !isEqualDeviceRGB(paint)) return paint;
    const CTORLColorSpace graySpace = NewDeviceColorSpace(TORLColorFamily::Gray);
    if (!graySpace) return paint;
    // Gray has one component, so only the first value counts: 0.5, 0.5, 0.5 becomes gray 0.5.
    const CTORLPaint gray = TORLNewPaint::NewConstantServer(graySpace, paint.GetConstantColorValues());
    return gray ? gray : paint;
}

}  // namespace vorn
