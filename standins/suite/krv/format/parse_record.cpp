/*
 * Maps one metafile record to the drawing steps it stands for and appends them to a list.
 * `parseRecord` sends text and point lists to their own parsers and leaves the rest to
 * `parseSingle`, a switch that yields one step or nothing. Nothing means that the record is passed
 * over, while `Undrawable` keeps a note of content that cannot be drawn. Reads within braces run
 * from left to right, and the parsers rely on that to follow the field order.
 */
#include "standins/suite/krv/format/parsers.h"

namespace krv {
namespace {

using enum RecordType;
using namespace record;

constexpr std::size_t kBoundsSize = 16;

// Gives nothing for a value outside `And` to `Copy`, and each caller decides what that means:
// `parseClipRegion` drops the record, while the clip path falls back to `And`.
std::optional<CombineMode> combineMode(std::uint32_t value) {
    const CombineMode mode{value};
    return mode >= CombineMode::And && mode <= CombineMode::Copy ? std::optional(mode) : std::nullopt;
}

// The header takes 32 bytes: 8 skipped, the count, then 20 skipped. Rectangles of 16 bytes follow,
// so a region of two needs 64 bytes. The count is widened to 64 bits so that the product cannot
// wrap.
std::vector<Box> parseRegion(Bytes data) {
    Reader in(data);
    const std::uint64_t count = in.skip(8).u32();
    Reader rects(in.skip(4 + kBoundsSize).take(16 * count));
    std::vector<Box> region;
    while (rects.left() > 0) region.push_back(rects.rect().box());
    return region;
}

PaintRegion parsePaintRegion(RecordType type, Reader& in) {
    // The region's size stands before the optional brush and frame, although the region itself
    // comes last.
    const std::uint32_t size = in.skip(kBoundsSize).u32();
    PaintRegion paint{.invert = type == kInvertRgn};
    // Only filling and framing name a brush, and only framing adds a width and height, so reading
    // either for another type would shift the region.
    if (type == kFillRgn || type == kFrameRgn) paint.brush = in.u32();
    if (type == kFrameRgn) paint.frame = in.point();
    // Taking exactly `size` bytes keeps the rectangles from running past the region's own data.
    paint.region = parseRegion(in.take(size));
    return paint;
}

std::optional<Record> parseClipRegion(Reader& in) {
    const std::uint32_t size = in.u32();
    const auto mode = combineMode(in.u32());
    // Without region data only `Copy` has a meaning here. Any other mode then yields no step, just
    // as an unknown mode does.
    if (!mode || (size == 0 && mode != CombineMode::Copy)) return std::nullopt;
    if (size == 0) return ClipToRegion{std::nullopt, *mode};
    return ClipToRegion{parseRegion(in.take(size)), *mode};
}

std::optional<Record> parseScaleExtent(bool viewport, Reader& in) {
    const Point x = in.point(), y = in.point();  // Each a numerator and a denominator.
    // A zero denominator would divide by zero, and a zero numerator would collapse the extent, so
    // either drops the record. Otherwise 3, 2, 1, 4 gives the factors 1.5 and 0.25.
    if (x.x == 0 || x.y == 0 || y.x == 0 || y.y == 0) return std::nullopt;
    return ScaleExtent{viewport, {x.x / x.y, y.x / y.y}};
}

// Writers disagree on whether the field is an integer or a float. No sensible float has so small a bit pattern.
SetMiterLimit parseMiterLimit(Reader& in) {
    // An integer 10 has the bits 0x0000000A and is taken as it stands, while 10.0 has 0x41200000
    // and is read as a float. The smallest float above the limit is about 2.4e-38.
    constexpr std::uint32_t kLargestInteger = 0xFFFFFF;
    // Peeks through a copy so that `f32` can read the same word again and refuse infinities and
    // NaN.
    const std::uint32_t bits = Reader(in).u32();
    return {bits <= kLargestInteger ? bits : in.f32()};
}

SetPaletteEntries parseSetPaletteEntries(Reader& in) {
    const std::uint32_t handle = in.u32(), first = in.u32();
    // The count is read before the callee starts on the entries, since the reader is passed by
    // reference.
    return {handle, first, parsePaletteEntries(in, in.u32())};
}

// An empty result tells `parseRecord` to append nothing. A case whose fields run short throws
// instead, through the reader.
std::optional<Record> parseSingle(RecordType type, Reader& in) {
    using Shape = BoxedShape::Kind;
    switch (type) {
        case kSetMapMode: return SetMode{SetMode::Which::Mapping, in.u32()};
        case kSetBkMode: return SetMode{SetMode::Which::Background, in.u32()};
        case kSetPolyFillMode: return SetMode{SetMode::Which::PolygonFill, in.u32()};
        case kSetRop2: return SetMode{SetMode::Which::Mix, in.u32()};
        case kSetTextAlign: return SetMode{SetMode::Which::TextAlign, in.u32()};
        case kSetTextColor: return SetMode{SetMode::Which::TextColor, in.u32()};
        case kSetBkColor: return SetMode{SetMode::Which::BackgroundColor, in.u32()};
        case kSetArcDirection: return SetMode{SetMode::Which::ArcDirection, in.u32()};
        case kSetWindowExt: return SetPoint{SetPoint::Which::WindowExtent, in.point()};
        case kSetWindowOrg: return SetPoint{SetPoint::Which::WindowOrigin, in.point()};
        case kSetViewportExt: return SetPoint{SetPoint::Which::ViewportExtent, in.point()};
        case kSetViewportOrg: return SetPoint{SetPoint::Which::ViewportOrigin, in.point()};
        case kSetBrushOrg: return SetPoint{SetPoint::Which::BrushOrigin, in.point()};
        case kMoveTo: return SetPoint{SetPoint::Which::Position, in.point()};
        case kScaleViewportExt:
        case kScaleWindowExt: return parseScaleExtent(type == kScaleViewportExt, in);
        case kSetWorldTransform: return ModifyTransform{in.matrix(), ModifyTransform::Mode::Set};
        // The matrix precedes the mode in the record, and setting a transform has no mode word at
        // all.
        case kModifyWorldTransform: return ModifyTransform{in.matrix(), ModifyTransform::Mode{in.u32()}};
        case kSetMiterLimit: return parseMiterLimit(in);
        case kSaveDc: return SaveState{};
        case kRestoreDc: return RestoreState{in.i32()};

        case kCreatePen:
        case kExtCreatePen:
        case kCreateBrushIndirect:
        case kCreateMonoBrush:
        case kCreateDibPatternBrush:
        case kExtCreateFontIndirectW:
        case kCreatePalette: return parseObject(type, in);
        case kSelectObject:
        case kSelectPalette: return record::SelectObject{in.u32()};
        case kDeleteObject: return record::DeleteObject{in.u32()};
        case kSetPaletteEntries: return parseSetPaletteEntries(in);

        // A single line is a continuation with one verb and one point, the same form that the
        // longer point lists take in `parsePolyRecord`.
        case kLineTo: return Continuation{{Outline::Verb::Line}, {in.point()}};
        // The radius is an unsigned integer, whereas the two angles after it are floats.
        case kAngleArc: return record::AngleArc{in.point(), double(in.u32()), in.f32(), in.f32()};
        case kRectangle: return BoxedShape{Shape::Rectangle, in.rect()};
        case kRoundRect: return BoxedShape{Shape::RoundRectangle, in.rect(), in.point()};
        case kEllipse: return BoxedShape{Shape::Ellipse, in.rect()};
        // The arc family shares one layout, a box and then two points, and differs only in the
        // kind.
        case kArc: return BoxedShape{Shape::Arc, in.rect(), in.point(), in.point()};
        case kArcTo: return BoxedShape{Shape::ArcTo, in.rect(), in.point(), in.point()};
        case kChord: return BoxedShape{Shape::Chord, in.rect(), in.point(), in.point()};
        case kPie: return BoxedShape{Shape::Pie, in.rect(), in.point(), in.point()};
        case kSetPixel: return record::SetPixel{in.point(), in.u32()};
        case kGradientFill: return parseGradient(in);
        case kFillRgn:
        case kFrameRgn:
        case kInvertRgn:
        case kPaintRgn: return parsePaintRegion(type, in);

        case kBeginPath: return PathStep::Begin;
        case kEndPath: return PathStep::End;
        case kCloseFigure: return PathStep::CloseFigure;
        case kFillPath: return PathStep::Fill;
        case kStrokeAndFillPath: return PathStep::StrokeAndFill;
        case kStrokePath: return PathStep::Stroke;
        case kFlattenPath: return PathStep::Flatten;
        case kWidenPath: return PathStep::Widen;
        case kAbortPath: return PathStep::Abort;

        case kSelectClipPath: return ClipToPath{combineMode(in.u32()).value_or(CombineMode::And)};
        case kIntersectClipRect: return ClipToRect{in.rect(), CombineMode::And};
        case kExcludeClipRect: return ClipToRect{in.rect(), CombineMode::Difference};
        case kExtSelectClipRgn: return parseClipRegion(in);
        case kOffsetClipRgn: return OffsetClip{in.point()};
        case kSetMetaRgn: return SetMetaRegion{};

        case kBitBlt:
        case kStretchBlt:
        case kMaskBlt:
        case kPlgBlt:
        case kSetDiBitsToDevice:
        case kStretchDiBits:
        case kAlphaBlend:
        case kTransparentBlt: return parseBlit(type, in);

        case kComment: return parseComment(in);
        case kExtFloodFill: return Undrawable{"a flood fill"};
        case kGlsRecord:
        case kGlsBoundedRecord: return Undrawable{"an OpenGL record"};
        case kDrawEscape: return Undrawable{"a drawing escape for a printer"};
        case kSetLayout:
            // Only the lowest bit matters. Other layout flags leave the record without effect.
            if ((in.u32() & 1) != 0) return Undrawable{"the mirroring of a right-to-left layout"};
            return std::nullopt;

        default:
            // A type within the known range that has no case above is passed over silently. Only
            // numbers outside the range are reported.
            if (type < kHeader || type > kCreateColorSpaceW) return Undrawable{"a record of an unknown type"};
            return std::nullopt;
    }
}

}  // namespace

void parseRecord(RecordType type, Reader& in, std::vector<Record>& records) {
    // The ranges depend on the numeric order of `RecordType`, so a type inserted between two
    // bounds would be routed with them.
    const auto among = [type](RecordType first, RecordType last) { return type >= first && type <= last; };
    if (among(kExtTextOutA, kExtTextOutW) || among(kPolyTextOutA, kPolyTextOutW) || type == kSmallTextOut) {
        // Text appends for itself because one record can hold several strings.
        parseText(type, in, records);
    } else if (among(kPolyBezier, kPolyPolygon) || among(kPolyBezier16, kPolyDraw16) || type == kPolyDraw) {
        records.push_back(parsePolyRecord(type, in));
    } else if (auto record = parseSingle(type, in)) {
        records.push_back(std::move(*record));
    }
}

}  // namespace krv
