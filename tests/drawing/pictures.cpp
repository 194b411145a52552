/*
 * Draws test pictures as raw EMF records and reads back what a converted PDF holds. The drawing
 * functions turn boxes in points into device pixels, lay out a record's fields in binary order and
 * append it to the page, so marks stack in the order of the calls. `convertWith` turns a page into
 * a PDF, which `storedImages` examines object by object; `distance` and `meanDifference` compare
 * rendered pages.
 */
#include "tests/drawing/pictures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/pdf_support/pdf_file.h"

namespace vorn::test {
namespace {

// EMF record type numbers, as the format defines them.
enum Record {
    kSetBkMode = 18,
    kSelectObject = 37,
    kCreateBrush = 39,
    kRectangle = 43,
    kAlphaBlend = 114,
    kGradientFill = 118
};

std::int64_t pixels(float points) { return std::lround(points * emf::Page::kPixelsPerInch / 72); }

// The far edges are rounded from the sum, not added up from rounded sizes, so boxes that share an
// edge in points also share it in pixels.
emf::Fields corners(const emf::Box& box) {
    return {pixels(box.x), pixels(box.y), pixels(box.x + box.width), pixels(box.y + box.height)};
}

// Gradient vertices carry 16 bits per component with the 8-bit value in the high byte: 0xB0503C
// becomes 0xB000, 0x5000, 0x3C00. The last field is the alpha.
emf::Fields vertex(float x, float y, emf::Color color) {
    return emf::Fields{pixels(x), pixels(y)}.u16(color >> 8 & 0xFF00).u16(color & 0xFF00).u16(color << 8).u16(0);
}

// Takes the length from the buffer, since binary samples may contain zero bytes.
std::string textOf(const std::shared_ptr<Buffer>& buffer) {
    return {reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize()};
}

// A colour space such as Indexed is an array led by its family name. The slash is dropped, and a
// missing entry gives an empty string.
std::string nameOf(QPDFObjectHandle value) {
    if (value.isArray()) value = value.getArrayItem(0);
    return value.isName() ? value.getName().substr(1) : "";
}

}  // namespace

emf::Color photoPixel(int x, int y) {
    // Components stay between 125 - 100 = 25 and 125 + 100 + 4 = 229 for coordinates from zero up,
    // so none spills into its neighbour when they are shifted together.
    const int grain = (x * 7 + y * 13) % 5;
    const auto wave = [&](double phase) { return emf::Color(125 + 100 * std::sin(phase) + grain); };
    return wave(x / 31.0) << 16 | wave(y / 23.0) << 8 | wave((x + y) / 47.0);
}

emf::Bitmap photo(int width, int height) { return emf::rgbBitmap(width, height, photoPixel); }

void drawTranslucent(emf::Page& page, const emf::Box& box, emf::Color color,
                     const std::function<int(int, int)>& alpha) {
    // The bitmap header starts at byte 108 of the record, counting the 8 bytes of type and size
    // ahead of these fields. A field added or removed before it must change this offset.
    constexpr int kSide = 32, kInfoOffset = 108, kInfoSize = 40;
    emf::Fields record = corners(box).i32({pixels(box.x), pixels(box.y), pixels(box.width), pixels(box.height)});
    record.u8(0).u8(0).u8(255).u8(1).i32({0, 0}).f32({1, 0, 0, 1, 0, 0}).i32({0, 0});
    record.i32({kInfoOffset, kInfoSize, kInfoOffset + kInfoSize, kSide * kSide * 4, kSide, kSide});
    // The negative height makes the rows run from the top down, so y = 0 in `alpha` is the top
    // row.
    record.i32({kInfoSize, kSide, -kSide}).u16(1).u16(32).zeros(24);
    for (int i = 0; i < kSide * kSide; ++i) {
        const unsigned opacity = alpha(i % kSide, i / kSide);
        // The format wants colours already multiplied by alpha, in the order blue, green, red. For
        // 0xC04040 at 128 the bytes are 32, 32, 96, 128. `alpha` must return 0 to 255.
        for (const int shift : {0, 8, 16}) record.u8((color >> shift & 0xFF) * opacity / 255);
        record.u8(opacity);
    }
    page.record(kAlphaBlend, record);
}

void drawGradient(emf::Page& page, const emf::Box& box, emf::Color left, emf::Color right) {
    // Two vertices, one rectangle, and mode 0 for a blend from left to right; the rectangle then
    // names vertices 0 and 1.
    page.record(kGradientFill, corners(box)
                                   .i32({2, 1, 0})
                                   .raw(vertex(box.x, box.y, left))
                                   .raw(vertex(box.x + box.width, box.y + box.height, right))
                                   .i32({0, 1, 0}));
}

void drawShadedTriangle(emf::Page& page, const emf::Box& box) {
    // Three vertices, one triangle, and mode 2, which blends between all three corners.
    emf::Fields record = corners(box).i32({3, 1, 2}).raw(vertex(box.x, box.y, 0xFF0000));
    record.raw(vertex(box.x + box.width, box.y, 0x00FF00)).raw(vertex(box.x, box.y + box.height, 0x0000FF));
    page.record(kGradientFill, record.i32({0, 1, 2}));
}

void drawHatched(emf::Page& page, const emf::Box& box, emf::Color color) {
    constexpr int kHandle = 8, kHatched = 2, kDiagonalCross = 5, kTransparent = 1;
    // Brush colours are stored red first, unlike bitmap pixels. The brush must exist before it is
    // selected, and the transparent background mode leaves the gaps between the lines unpainted.
    page.record(kCreateBrush,
                emf::Fields{kHandle, kHatched}.u8(color >> 16).u8(color >> 8).u8(color).u8(0).i32(kDiagonalCross));
    page.record(kSetBkMode, {kTransparent}).record(kSelectObject, {kHandle}).record(kRectangle, corners(box));
}

std::filesystem::path convertWith(std::string_view entries, const emf::Page& page) {
    return convert(wordDocument({page}), {.jobOptions = jobOptionsFile("< " + std::string(entries) + " >")}).pdf;
}

std::string searchableSource(const std::filesystem::path& pdf) {
    std::string source = pdfSource(pdf);
    std::erase(source, 0);
    return source;
}

std::vector<StoredImage> storedImages(const std::filesystem::path& pdf) {
    PdfFile file(pdf);
    std::vector<StoredImage> images;
    for (QPDFObjectHandle& object : file.qpdf().getAllObjects()) {
        // Passing false counts stencil masks as images too.
        if (!object.isImage(false)) continue;
        QPDFObjectHandle entries = object.getDict();
        const auto number = [&](const char* key) { return entries.getKey(key).getIntValueAsInt(); };
        // `stored` gets the stream as encoded in the file, `samples` the fully decoded one, JPEG
        // included.
        images.push_back({number("/Width"), number("/Height"), number("/BitsPerComponent"),
                          nameOf(entries.getKey("/ColorSpace")), nameOf(entries.getKey("/Filter")),
                          textOf(object.getRawStreamData()), textOf(object.getStreamData(qpdf_dl_all))});
    }
    return images;
}

emf::Color colorAt(const PagePicture& picture, int x, int y) {
    const auto [red, green, blue] = picture.at(x, y);
    return emf::Color(red << 16 | green << 8 | blue);
}

int distance(const PagePicture& page, int x, int y, emf::Color color) {
    int largest = 0;
    for (int i = 0; i < 3; ++i)
        largest = std::max(largest, std::abs(page.at(x, y)[i] - int(color >> (16 - 8 * i) & 0xFF)));
    return largest;
}

double meanDifference(const PagePicture& one, const PagePicture& other) {
    double sum = 0;
    // `at` throws if the second picture is shorter, and the cast keeps samples above 127 from
    // counting as negative.
    for (std::size_t i = 0; i < one.samples.size(); ++i)
        sum += std::abs(std::uint8_t(one.samples[i]) - std::uint8_t(other.samples.at(i)));
    return sum / double(one.samples.size());
}

}  // namespace vorn::test
