/*
 * Builds an enhanced metafile in memory. Drawing calls turn points into pixels, lay out the fields
 * of their records and pass them to `record`, which frames each one, appends it to a shared buffer
 * and counts it. `bytes` makes the header last, since that states the total size and count.
 * Brushes and pens live within one call, while the font stays selected until a different one is
 * asked for.
 */
#include "examples/writer/page.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace emf {
namespace {

enum RecordType : std::uint32_t {
    kHeader = 1,
    kPolygon = 3,
    kPolyline = 4,
    kEof = 14,
    kSetBkMode = 18,
    kSetTextAlign = 22,
    kSetTextColor = 24,
    kSelectObject = 37,
    kCreateBrushIndirect = 39,
    kDeleteObject = 40,
    kEllipse = 42,
    kGdiComment = 70,
    kBitBlt = 76,
    kStretchDiBits = 81,
    kExtCreateFontIndirectW = 82,
    kExtTextOutW = 84,
    kExtCreatePen = 95,
};

enum Handle : std::uint32_t {
    kFontHandle = 1,
    kBrushHandle = 2,
    kPenHandle = 3,
    kHandleCount = 16,
    kWhiteBrush = 0x80000000,
    kBlackPen = 0x80000007,
    kNullPen = 0x80000008,
    kSystemFont = 0x8000000D,
};

constexpr std::uint32_t kTransparentBackground = 1;
constexpr std::uint32_t kAlignBaseline = 24;
constexpr std::uint32_t kGlyphIndexes = 0x10;
constexpr std::uint32_t kGeometricPenWithFlatEnds = 0x10200;
constexpr std::uint32_t kPatCopy = 0x00F00021;
constexpr int kBitmapHeaderSize = 40;

// Halves round away from zero: 72 points give 600 pixels, and 1 point, 8.33 pixels, gives 8.
std::int64_t pixels(float points) { return std::llround(points * Page::kPixelsPerInch / 72.0); }

std::int64_t hundredthsOfMillimetre(float points) { return std::llround(points * 2540.0 / 72); }

// Swaps red and blue, as a metafile keeps red in the lowest byte: 0x112233 becomes 0x332211.
std::uint32_t colorRef(Color color) { return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF); }

Fields noRectangle() { return {0, 0, -1, -1}; }

Fields corners(const Box& box) {
    return {pixels(box.x), pixels(box.y), pixels(box.x + box.width), pixels(box.y + box.height)};
}

// Subtracts rounded edges so that the size agrees with `corners`: a box at 1 point and 1 wide
// spans 8 to 17, so 9 pixels, though 1 point alone rounds to 8.
Fields extent(const Box& box) {
    return {pixels(box.x + box.width) - pixels(box.x), pixels(box.y + box.height) - pixels(box.y)};
}

Fields pointList(const std::vector<Point>& points) {
    Fields fields = noRectangle().i32(std::ssize(points));
    for (const Point& point : points) fields.i32({pixels(point.x), pixels(point.y)});
    return fields;
}

Fields framed(std::uint32_t type, Fields fields) {
    // Pads first, so that the size counts the padding along with the 8 bytes of type and size.
    fields.alignToWord();
    return Fields{type, 8 + fields.size()}.raw(fields);
}

Bitmap withHeader(int width, int height, int depth, int compression, const Fields& bits) {
    // The 24 bytes here and the 16 zeros below make up the 40 that the header declares.
    const Fields info = Fields{kBitmapHeaderSize, width, height}.u16(1).u16(depth).i32({compression, bits.size()});
    return {width, height, Fields(info).zeros(16), bits};
}

}  // namespace

Bitmap rgbBitmap(int width, int height, const std::function<Color(int x, int y)>& pixel) {
    Fields bits;
    // A positive height means that the bottom row is stored first.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Color color = pixel(x, y);
            // The low 16 bits hold green and blue, so the bytes come out as blue, green, red.
            bits.u16(color).u8(color >> 16);
        }
        // Rows fill whole words: one pixel takes 3 bytes and 1 of padding.
        bits.alignToWord();
    }
    return withHeader(width, height, 24, 0, bits);
}

Bitmap jpegBitmap(int width, int height, std::span<const std::byte> file) {
    constexpr int kJpegCompression = 4;
    // A depth of 0 leaves the pixel format to the JPEG data; the size comes from the caller, not
    // the file.
    return withHeader(width, height, 0, kJpegCompression, Fields().raw(file));
}

std::vector<std::uint16_t> asciiGlyphs(std::u16string_view text) {
    constexpr int kSpaceGlyph = 3;
    std::vector<std::uint16_t> glyphs;
    // 'A' is 65 - 32 + 3 = 36.
    for (const char16_t unit : text) glyphs.push_back(static_cast<std::uint16_t>(unit - u' ' + kSpaceGlyph));
    return glyphs;
}

Page::Page(float width, float height) : fWidth(width), fHeight(height) {
    record(kSetBkMode, {kTransparentBackground});
    record(kSetTextAlign, {kAlignBaseline});
}

Page& Page::font(const Font& font) {
    if (fFont == font) return *this;
    // The handle is used again for each font, so the old one is deselected, then deleted, before
    // it is created anew.
    if (fFont) record(kSelectObject, {kSystemFont}).record(kDeleteObject, {kFontHandle});
    fFont = font;

    constexpr std::size_t kFaceUnits = 32;
    constexpr std::size_t kExtendedPart = 228;
    // Cut to 31 units, so that the padding to 32 leaves at least one terminating zero.
    std::u16string face = font.face.substr(0, kFaceUnits - 1);
    face.resize(kFaceUnits);
    const std::int64_t angle = std::lround(font.angle * 10);
    // A negative height asks for the em size rather than the cell height: 11 points give -92.
    // Angles are in tenths of a degree.
    Fields fields{kFontHandle, -pixels(font.size), 0, angle, angle, font.bold ? 700 : 400};
    fields.u8(font.italic).u8(font.underline).u8(font.strikeOut).u8(font.charset).zeros(4);
    record(kExtCreateFontIndirectW, fields.utf16(face).zeros(kExtendedPart));
    return record(kSelectObject, {kFontHandle}).record(kSetTextColor, {colorRef(font.color)});
}

Page& Page::text(Point at, std::u16string_view text, std::span<const float> advances) {
    return textRecord(at, text, advances, 0);
}

Page& Page::glyphs(Point at, std::span<const std::uint16_t> glyphs, std::span<const float> advances) {
    return textRecord(at, std::u16string(glyphs.begin(), glyphs.end()), advances, kGlyphIndexes);
}

Page& Page::textRecord(Point at, std::u16string_view units, std::span<const float> advances, std::uint32_t options) {
    if (!advances.empty() && advances.size() != units.size()) throw std::invalid_argument("one advance for each unit");
    if (!fFont) font({});

    constexpr int kTextOffset = 76;
    const Fields text = Fields().utf16(units).alignToWord();
    Fields fields = noRectangle().i32(1).f32({0, 0});
    fields.i32({pixels(at.x), pixels(at.y), std::ssize(units), kTextOffset, options}).raw(noRectangle());
    // Offsets count from the start of the record. Five units take 10 bytes, padded to 12, so their
    // advances start at 88.
    fields.i32(advances.empty() ? 0 : kTextOffset + text.size()).raw(text);
    // Rounding positions, not advances, keeps a long line from drifting.
    for (float x = 0; const float advance : advances) {
        // Three advances of 1 point become 8, 9 and 8 pixels, 25 in all, where rounding each would
        // give 24.
        fields.i32(pixels(x + advance) - pixels(x));
        x += advance;
    }
    return record(kExtTextOutW, fields);
}

// The null pen leaves out the outline. Stock objects are selected again first, so that the brush
// is not deleted while in use and its handle is free for the next shape.
Page& Page::filledShape(std::uint32_t type, const Fields& shape, Color color) {
    record(kCreateBrushIndirect, {kBrushHandle, 0, colorRef(color), 0}).record(kSelectObject, {kBrushHandle});
    record(kSelectObject, {kNullPen}).record(type, shape).record(kSelectObject, {kBlackPen});
    return record(kSelectObject, {kWhiteBrush}).record(kDeleteObject, {kBrushHandle});
}

Page& Page::fill(const Box& box, Color color) {
    Fields fields = corners(box).i32({pixels(box.x), pixels(box.y)}).raw(extent(box)).i32({kPatCopy, 0, 0});
    return filledShape(kBitBlt, fields.f32({1, 0, 0, 1, 0, 0}).zeros(24), color);
}

Page& Page::ellipse(const Box& box, Color color) { return filledShape(kEllipse, corners(box), color); }

Page& Page::polygon(const std::vector<Point>& corners, Color color) {
    return filledShape(kPolygon, pointList(corners), color);
}

Page& Page::line(const std::vector<Point>& points, Color color, float width) {
    record(kExtCreatePen, {kPenHandle, 0, 0, 0, 0, kGeometricPenWithFlatEnds, pixels(width), 0, colorRef(color), 0, 0});
    record(kSelectObject, {kPenHandle}).record(kPolyline, pointList(points));
    return record(kSelectObject, {kBlackPen}).record(kDeleteObject, {kPenHandle});
}

Page& Page::bitmap(const Box& box, const Bitmap& bitmap, std::uint32_t rasterOperation) {
    constexpr int kInfoOffset = 80;
    const Fields info = Fields(bitmap.info).alignToWord();
    Fields fields = corners(box).i32({pixels(box.x), pixels(box.y), 0, 0, bitmap.width, bitmap.height});
    // The header's size goes in unpadded, but the bits start after its padding.
    fields.i32({kInfoOffset, bitmap.info.size(), kInfoOffset + info.size(), bitmap.bits.size(), 0, rasterOperation});
    return record(kStretchDiBits, fields.raw(extent(box)).raw(info).raw(bitmap.bits));
}

Page& Page::announce(std::u16string_view text, std::uint32_t lcid) { return comment(unicodeTextComment(text, lcid)); }

Page& Page::comment(const Fields& data) { return record(kGdiComment, Fields{data.size()}.raw(data)); }

Page& Page::embeddedPostScript(const Box& box, const Bitmap& preview) {
    constexpr std::uint32_t kMultipleFormats = 0x40000004;
    constexpr std::string_view kProgram = "%!PS\n";
    constexpr int kProgramOffset = 44;
    Fields formats = Fields().raw("GDIC").i32(kMultipleFormats).raw(corners(box)).i32(1);
    // The offset counts from "GDIC", not from the record: 28 bytes up to "EPSF" and 16 for this
    // entry.
    formats.raw("EPSF").i32({1, std::ssize(kProgram), kProgramOffset}).raw(kProgram);
    return comment(formats).bitmap(box, preview);
}

Page& Page::record(std::uint32_t type, const Fields& fields) {
    fRecords.raw(framed(type, fields));
    ++fRecordCount;
    return *this;
}

Bytes Page::bytes() const {
    constexpr int kHeaderSize = 108;
    const Fields end = framed(kEof, {0, 16, 20});
    Fields header{0, 0, pixels(fWidth) - 1, pixels(fHeight) - 1};
    header.i32({0, 0, hundredthsOfMillimetre(fWidth), hundredthsOfMillimetre(fHeight)});
    // The count adds the header and the end, which `record` never sees.
    header.raw(" EMF").i32({0x10000, kHeaderSize + fRecords.size() + end.size(), fRecordCount + 2, kHandleCount});
    // The reference device is ten inches square.
    header.i32({0, 0, 0, 10 * kPixelsPerInch, 10 * kPixelsPerInch, 254, 254, 0, 0, 0, 254000, 254000});
    return framed(kHeader, header).raw(fRecords).raw(end).bytes();
}

void Page::save(const std::filesystem::path& path) const {
    const Bytes file = bytes();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::ssize(file));
    // Flushing first brings out late write errors; a failed open shows here too.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace emf
