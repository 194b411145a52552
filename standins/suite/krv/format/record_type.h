#pragma once

#include <cstdint>

namespace krv {

// The numbers run on from one name to the next.
// clang-format off
enum class RecordType : std::uint32_t {
    kHeader = 1, kPolyBezier, kPolygon, kPolyline, kPolyBezierTo, kPolylineTo, kPolyPolyline, kPolyPolygon,
    kSetWindowExt, kSetWindowOrg, kSetViewportExt, kSetViewportOrg, kSetBrushOrg, kEof, kSetPixel, kSetMapperFlags,
    kSetMapMode, kSetBkMode, kSetPolyFillMode, kSetRop2, kSetStretchBltMode, kSetTextAlign, kSetColorAdjustment,
    kSetTextColor, kSetBkColor, kOffsetClipRgn, kMoveTo, kSetMetaRgn, kExcludeClipRect, kIntersectClipRect,
    kScaleViewportExt, kScaleWindowExt, kSaveDc, kRestoreDc, kSetWorldTransform, kModifyWorldTransform, kSelectObject,
    kCreatePen, kCreateBrushIndirect, kDeleteObject, kAngleArc, kEllipse, kRectangle, kRoundRect, kArc, kChord, kPie,
    kSelectPalette, kCreatePalette, kSetPaletteEntries, kResizePalette, kRealizePalette, kExtFloodFill, kLineTo, kArcTo,
    kPolyDraw, kSetArcDirection, kSetMiterLimit, kBeginPath, kEndPath, kCloseFigure, kFillPath, kStrokeAndFillPath,
    kStrokePath, kFlattenPath, kWidenPath, kSelectClipPath, kAbortPath,

    kComment = 70, kFillRgn, kFrameRgn, kInvertRgn, kPaintRgn, kExtSelectClipRgn, kBitBlt, kStretchBlt, kMaskBlt,
    kPlgBlt, kSetDiBitsToDevice, kStretchDiBits, kExtCreateFontIndirectW, kExtTextOutA, kExtTextOutW, kPolyBezier16,
    kPolygon16, kPolyline16, kPolyBezierTo16, kPolylineTo16, kPolyPolyline16, kPolyPolygon16, kPolyDraw16,
    kCreateMonoBrush, kCreateDibPatternBrush, kExtCreatePen, kPolyTextOutA, kPolyTextOutW, kSetIcmMode,
    kCreateColorSpace, kSetColorSpace, kDeleteColorSpace, kGlsRecord, kGlsBoundedRecord, kPixelFormat, kDrawEscape,
    kExtEscape, kStartDoc, kSmallTextOut, kForceUfiMapping, kNamedEscape, kColorCorrectPalette, kSetIcmProfileA,
    kSetIcmProfileW, kAlphaBlend, kSetLayout, kTransparentBlt,

    kGradientFill = 118, kSetLinkedUfis, kSetTextJustification, kColorMatchToTarget, kCreateColorSpaceW,
};
// clang-format on

}  // namespace krv
