// The port methods that pass through a pipeline, listed once for all who implement, forward or register them.
#pragma once

#include "interfaces/torl/port.h"

// Calls OPERATION(name, (parameters), (arguments)) for each. These have the same parameters in a client's callback.
// clang-format off
#define TORL_PLAIN_OPERATIONS(OPERATION) \
    OPERATION(SetFlat, (float flatness), (flatness)) \
    OPERATION(SetSmoothness, (float smoothness), (smoothness)) \
    OPERATION(SetColorConvertOptions, (vorn::VUSKContainer options), (options)) \
    OPERATION(GetColorConvertOptions, (vorn::VUSKContainer* lentOptions), (lentOptions)) \
    OPERATION(SetRenderIntent, (vorn::TORLRenderIntent intent), (intent)) \
    OPERATION(SetOverPrintMode, (std::uint32_t nonZero), (nonZero)) \
    OPERATION(NewPath, (), ()) \
    OPERATION(MoveTo, (float x, float y), (x, y)) \
    OPERATION(RMoveTo, (float dx, float dy), (dx, dy)) \
    OPERATION(LineTo, (float x, float y), (x, y)) \
    OPERATION(CurveTo, (float x1, float y1, float x2, float y2, float x3, float y3), (x1, y1, x2, y2, x3, y3)) \
    OPERATION(CurveToV, (float x2, float y2, float x3, float y3), (x2, y2, x3, y3)) \
    OPERATION(ClosePath, (), ()) \
    OPERATION(Rect, (float x0, float y0, float x1, float y1), (x0, y0, x1, y1)) \
    OPERATION(Clip, (), ()) \
    OPERATION(EOClip, (), ()) \
    OPERATION(ClipPath, (vorn::VUSKContainer path), (path)) \
    OPERATION(SetAlpha, (float alpha, std::uint32_t isShape), (alpha, isShape)) \
    OPERATION(RemoveAlphaServer, (), ()) \
    OPERATION(StartTransparencyGroup, (vorn::VUSKContainer colorSpace, const vorn::TORLRect* bounds, std::uint32_t isolated, std::uint32_t knockout), \
              (colorSpace, bounds, isolated, knockout)) \
    OPERATION(EndTransparencyGroup, (), ()) \
    OPERATION(SetOverPrint, (std::uint32_t overPrint), (overPrint)) \
    OPERATION(SetBlendingMode, (vorn::TORLBlendMode mode), (mode)) \
    OPERATION(GSave, (), ()) \
    OPERATION(GRestore, (), ()) \
    OPERATION(Translate, (float dx, float dy), (dx, dy)) \
    OPERATION(Scale, (float sx, float sy), (sx, sy)) \
    OPERATION(Concat, (const vorn::TORLMatrix* matrix), (matrix)) \
    OPERATION(Rotate, (float degrees), (degrees)) \
    OPERATION(SetLineWidth, (float width), (width)) \
    OPERATION(SetLineDash, (const float* dashes, std::uint32_t count, float phase), (dashes, count, phase)) \
    OPERATION(SetLineCap, (vorn::TORLLineCap cap), (cap)) \
    OPERATION(SetLineJoin, (vorn::TORLLineJoin join), (join)) \
    OPERATION(SetMiterLimit, (float limit), (limit)) \
    OPERATION(SetStrokeAdjust, (std::uint32_t adjust), (adjust)) \
    OPERATION(Fill, (), ()) \
    OPERATION(EOFill, (), ()) \
    OPERATION(FillPath, (vorn::VUSKContainer path), (path)) \
    OPERATION(Stroke, (), ()) \
    OPERATION(StrokePath, (vorn::VUSKContainer path), (path)) \
    OPERATION(Image, (vorn::VUSKContainer image, const vorn::TORLMatrix* placement, std::uint32_t flags), \
              (image, placement, flags)) \
    OPERATION(Show, (vorn::VUSKContainer textList, std::uint32_t flags, std::uint64_t reserved), \
              (textList, flags, reserved)) \
    OPERATION(ShowNoList, (vorn::VUSKContainer text, std::uint32_t flags, std::uint64_t reserved), \
              (text, flags, reserved)) \
    OPERATION(TextClip, (vorn::VUSKContainer textList, std::uint32_t flags, std::uint64_t reserved), \
              (textList, flags, reserved)) \
    OPERATION(TextClipNoList, (vorn::VUSKContainer text, std::uint32_t flags, std::uint64_t reserved), \
              (text, flags, reserved)) \
    OPERATION(ShadingFill, (vorn::VUSKContainer paint, const vorn::TORLMatrix* placement), (paint, placement)) \
    OPERATION(BeginGroup, (vorn::VUSKAtom name, vorn::VUSKContainer options), (name, options)) \
    OPERATION(EndGroup, (vorn::VUSKAtom name), (name))

// Each entry is handed to a macro of the caller's choice, so one edit here changes every expansion
// together. The port class expands the list to declare virtual functions and to fill a method
// table, and its source expands it to define bodies that throw. The parentheses around parameters
// and arguments keep their commas from splitting the entry, and let an expansion paste them
// straight after a name: MoveTo gives `(float x, float y)` for a declaration and `(x, y)` for a
// call. Arguments must therefore repeat the parameter names in order. This longer list adds two
// operations to the plain one.
#define TORL_OPERATIONS(OPERATION) \
    TORL_PLAIN_OPERATIONS(OPERATION) \
    OPERATION(SetAlphaServer, (vorn::VUSKContainer paint, const vorn::TORLMatrix* placement, std::uint32_t keep), \
              (paint, placement, keep)) \
    OPERATION(SetColorServer, (vorn::VUSKContainer paint, const vorn::TORLMatrix* placement, std::uint32_t keep), \
              (paint, placement, keep))
// clang-format on
