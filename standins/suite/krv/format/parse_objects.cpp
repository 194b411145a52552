/*
 * Turns the records that create pens, brushes, fonts and palettes into shared constant objects,
 * paired with the handle the record gives them. `parseObject` reads the handle, then
 * `parseAfterHandle` picks a reader by record type. An extended pen carries a brush, so its reader
 * builds on the brush readers. Fields are consumed in record order through one `Reader`, so moving
 * a read changes what the later ones see.
 */
#include "standins/suite/krv/format/parsers.h"

namespace krv {
namespace {

using enum RecordType;

enum BrushStyle : std::uint32_t { kSolid, kHollow, kHatched, kPattern, kDibPattern = 5, kDibPatternPointer };

constexpr std::size_t kMostDashes = 16;
constexpr std::uint64_t kLargestCompressedPattern = 1 << 20;

Brush plainBrush(Reader& in) {
    constexpr std::uint32_t kLastHatch = 5;
    const std::uint32_t style = in.u32();
    Brush brush{.color = in.u32(), .hatch = in.u32()};
    if (style == kHollow) brush.style = Brush::Style::Hollow;
    // A hatch above 5 leaves the style at its default, as does a style that is neither hollow nor
    // hatched.
    if (style == kHatched && brush.hatch <= kLastHatch) brush.style = Brush::Style::Hatched;
    return brush;
}

Brush patternBrush(const BitmapPlace& place, Bitmap::Usage usage) {
    const auto pattern = place.read(usage);
    if (!pattern) throw Refusal("its pattern has no bitmap");
    if (pattern->compressedPixels() > kLargestCompressedPattern) {
        throw Refusal("its pattern has an impossible size");
    }
    const bool monochrome = usage == Bitmap::Usage::Monochrome && pattern->depth() == 1;
    return {.style = monochrome ? Brush::Style::MonochromePattern : Brush::Style::Pattern, .pattern = pattern};
}

Brush parsePatternBrush(RecordType type, Reader& in) {
    const Bitmap::Usage usage{in.u32()};
    const BitmapPlace place(in);
    // The depth is known only after a first read with the record's own usage. `patternBrush` then
    // reads the bitmap again, as monochrome if it has one bit per pixel.
    const bool monochrome = type == kCreateMonoBrush && !place.info.empty() && place.read(usage)->depth() == 1;
    return patternBrush(place, monochrome ? Bitmap::Usage::Monochrome : usage);
}

// Bits 0 to 3 hold the style, 8 to 11 the cap and 12 to 15 the join, so 0x12102 gives style 2, cap
// 1 and join 2. The caller judges bit 16 itself.
Pen styledPen(std::uint32_t style, Pen::Kind kind) {
    return {kind, Pen::Style{style & 0xF}, Pen::Cap{style >> 8 & 0xF}, Pen::Join{style >> 12 & 0xF}};
}

Pen parseSimplePen(Reader& in) {
    Pen pen = styledPen(in.u32(), Pen::Kind::Simple);
    // The width is stored as a point. Its y is unused but must be read to reach the color.
    pen.width = std::abs(in.point().x);
    pen.brush.color = in.u32();
    return pen;
}

Pen parseExtendedPen(Reader& in) {
    constexpr std::uint32_t kGeometric = 0x10000;
    const BitmapPlace place(in);
    const std::uint32_t style = in.u32();
    Pen pen = styledPen(style, style & kGeometric ? Pen::Kind::Geometric : Pen::Kind::Cosmetic);
    pen.width = in.u32();

    // A copy of the reader peeks at the style, because `plainBrush` has to read the same word
    // again.
    const std::uint32_t brushStyle = Reader(in).u32();
    pen.brush = plainBrush(in);
    if (brushStyle >= kPattern && !place.info.empty()) {
        const bool indexes = (pen.brush.color & 0xFFFF) == 1;
        const auto usage = indexes ? Bitmap::Usage::PaletteIndexes : Bitmap::Usage::Colors;
        pen.brush = patternBrush(place, brushStyle == kPattern ? Bitmap::Usage::Monochrome : usage);
    }
    if (pen.style == Pen::Style::User) {
        // The 64-bit product keeps a huge count from wrapping. Every dash must lie in the record,
        // though only the first 16 are kept.
        Reader dashes(in.take(4 * std::uint64_t{in.u32()}));
        while (dashes.left() > 0 && pen.dashes.size() < kMostDashes) pen.dashes.push_back(dashes.u32());
    }
    return pen;
}

LogicalFont parseFont(Reader& in) {
    // Conversion to double comes before `abs`, so even the lowest integer has a magnitude. The
    // escapement is in tenths of a degree: 450 becomes 45.
    LogicalFont font{.height = double(in.i32()), .width = std::abs(double(in.i32())), .escapement = in.i32() / 10.0};
    const std::int32_t weight = in.skip(4).i32();
    // Zero or less means no preference and keeps the default weight.
    if (weight > 0) font.weight = std::min(weight, 1000);
    font.italic = in.u8() != 0;
    font.underline = in.u8() != 0;
    font.strikeOut = in.u8() != 0;
    font.charset = in.u8();
    font.pitchAndFamily = in.skip(3).u8();
    // The face fills a fixed field of 32 units and ends at the first zero, or at the field's end
    // if there is none.
    for (Reader face(in.take(64)); face.left() > 0;) {
        const char16_t unit = face.u16();
        if (unit == 0) break;
        font.face += unit;
    }
    return font;
}

record::Object parseAfterHandle(RecordType type, Reader& in) {
    switch (type) {
        case kCreatePen: return std::make_shared<const Pen>(parseSimplePen(in));
        case kExtCreatePen: return std::make_shared<const Pen>(parseExtendedPen(in));
        case kCreateBrushIndirect: return std::make_shared<const Brush>(plainBrush(in));
        case kExtCreateFontIndirectW: return std::make_shared<const LogicalFont>(parseFont(in));
        case kCreatePalette: return std::make_shared<const Palette>(parsePaletteEntries(in, in.skip(2).u16()));
        default: return std::make_shared<const Brush>(parsePatternBrush(type, in));
    }
}

}  // namespace

// Braces evaluate from left to right, which puts the handle before the object's fields.
record::CreateObject parseObject(RecordType type, Reader& in) { return {in.u32(), parseAfterHandle(type, in)}; }

Palette parsePaletteEntries(Reader& in, std::uint32_t count) {
    Palette palette;
    // The mask drops the top byte of an entry, so 0x04112233 becomes 0x112233.
    for (Reader entries(in.take(4 * std::uint64_t{count})); entries.left() > 0;)
        palette.push_back(entries.u32() & kWhite);
    return palette;
}

}  // namespace krv
