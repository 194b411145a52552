/*
 * Builds pages out of raw metafile records and checks how they look after conversion. The helpers
 * of Drawing append records in the order of the calls and return the page, so a chain reads in
 * playing order. expectPictures converts all its pages as one document and compares sixteen
 * sampled colours of each with the letters given.
 */
#include "tests/player/drawing.h"

#include <gmock/gmock.h>

namespace vorn::test {
namespace {

constexpr int kSide = 96;  // Points.
// The high bit marks a stock object, which is selected without being created.
constexpr std::uint32_t kNullPen = 0x80000008;
constexpr std::uint32_t kBrushHandle = 4, kPenHandle = 5;

char letterOf(const PagePicture::Rgb& color) {
    int corner = 0;
    for (const int level : color) {
        // One channel from 49 to 207 makes the whole cell '~'. Otherwise each adds a bit, red
        // first: yellow gives 1, 1, 0, which is index 6, 'Y'.
        if (level > 48 && level < 208) return '~';
        corner = corner * 2 + (level >= 208);
    }
    return "KBGCRMY."[corner];
}

std::string cellsOf(const PagePicture& picture) {
    std::string cells;
    // Samples at 12, 36, 60 and 84 points, which are 100, 300, 500 and 700 of the page's 800
    // pixels.
    for (int y = kSide / 8; y < kSide; y += kSide / 4) {
        if (!cells.empty()) cells += ' ';
        for (int x = kSide / 8; x < kSide; x += kSide / 4) cells += letterOf(picture.at(x, y));
    }
    return cells;
}

}  // namespace

Drawing::Drawing() : Page(kSide, kSide) { brush(kRed).select(kNullPen); }

Drawing& Drawing::operator()(krv::RecordType type, const Fields& fields) {
    record(static_cast<std::uint32_t>(type), fields);
    return *this;
}

Drawing& Drawing::brush(std::uint32_t color, int style, int hatch) {
    return (*this)(kCreateBrushIndirect, {kBrushHandle, style, color, hatch}).select(kBrushHandle);
}

Drawing& Drawing::pen(std::uint32_t style, int width, std::uint32_t color) {
    constexpr std::uint32_t kGeometric = 0x10000;
    return (*this)(kExtCreatePen, {kPenHandle, 0, 0, 0, 0, kGeometric | style, width, 0, color, 0, 0})
        .select(kPenHandle);
}

Drawing& Drawing::poly(krv::RecordType type, std::initializer_list<std::int64_t> coordinates) {
    // Half the number of values is written as the count of points, so they must come in pairs of x
    // and y.
    Fields fields{0, 0, 0, 0, std::ssize(coordinates) / 2};
    for (const std::int64_t value : coordinates)
        type >= kPolyBezier16 ? fields.u16(unsigned(value)) : fields.i32(value);
    return (*this)(type, fields);
}

Drawing& Drawing::stretch(const emf::Bitmap& picture, std::uint32_t operation) {
    bitmap({0, 0, kSide, kSide}, picture, operation);
    return *this;
}

Drawing& Drawing::transfer(krv::RecordType type, const emf::Bitmap& bitmap, std::uint32_t operation) {
    // The 8 bytes of type and size and the 100 bytes of fields before the bitmap's header.
    constexpr int kInfoOffset = 108;
    Fields fields = Fields{0, 0, 0, 0, 0, 0, 800, 800, operation, 0, 0}.f32({1, 0, 0, 1, 0, 0});
    fields.i32({0, 0, kInfoOffset, bitmap.info.size(), kInfoOffset + bitmap.info.size(), bitmap.bits.size()});
    return (*this)(type, fields.i32({bitmap.width, bitmap.height}).raw(bitmap.info).raw(bitmap.bits));
}

emf::Bitmap bitmapOf(int width, int height, int depth, const Fields& colorTable, const Fields& bits, int compression) {
    // A negative height marks rows stored from the top down. The header keeps the sign, the
    // returned size drops it.
    const Fields info = Fields{40, width, height}.u16(1).u16(depth).i32({compression, bits.size(), 0, 0, 0, 0});
    return {width, std::abs(height), Fields(info).raw(colorTable), bits};
}

Fields regionOf(std::initializer_list<std::int64_t> corners) {
    return Fields{32, 1, std::ssize(corners) / 4, 0, 0, 0, 0, 0}.i32(corners);
}

void expectPictures(const std::vector<Picture>& pictures) {
    std::vector<emf::Page> pages;
    for (const Picture& picture : pictures) pages.push_back(picture.page);
    const Conversion made = convert(wordDocument(pages));
    // Checked before the skip, so that a warning fails the test even where no reader can run.
    EXPECT_THAT(made.warnings, testing::IsEmpty());
    VORN_SKIP_WITHOUT_READERS();
    expectWellFormed(made.pdf);
    for (int page = 0; const Picture& picture : pictures)
        EXPECT_EQ(cellsOf(renderPage(made.pdf, page++)), picture.cells) << picture.name;
}

}  // namespace vorn::test
