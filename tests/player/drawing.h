// Small pages of raw records, and what they look like once they are converted.
#pragma once

#include <string>

#include "standins/suite/krv/format/record_type.h"
#include "tests/conversion_support/conversion.h"

namespace vorn::test {

using enum krv::RecordType;
using emf::Fields;

// As the records write them.
inline constexpr std::uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kYellow = 0x00FFFF;

// A page of 800 by 800 pixels, with a red brush and no pen.
class Drawing : public emf::Page {
public:
    Drawing();

    Drawing& operator()(krv::RecordType type, const Fields& fields = {});

    Drawing& select(std::uint32_t handle) { return (*this)(kSelectObject, {handle}); }
    Drawing& brush(std::uint32_t color, int style = 0, int hatch = 0);
    Drawing& pen(std::uint32_t style, int width, std::uint32_t color = 0);
    Drawing& cover() { return (*this)(kRectangle, {0, 0, 800, 800}); }
    Drawing& poly(krv::RecordType type, std::initializer_list<std::int64_t> coordinates);
    Drawing& stretch(const emf::Bitmap& bitmap, std::uint32_t operation = 0xCC0020);
    // One of the records that copy from a device context, over the whole page.
    Drawing& transfer(krv::RecordType type, const emf::Bitmap& bitmap, std::uint32_t operation);
};

emf::Bitmap bitmapOf(int width, int height, int depth, const Fields& colorTable, const Fields& bits,
                     int compression = 0);
Fields regionOf(std::initializer_list<std::int64_t> corners);

// The colours in the middle of each of 4 by 4 cells, the rows apart by spaces: '.' is white, 'K' black, 'R', 'G', 'B',
// 'C', 'M' and 'Y' the other corners of the colour cube, and '~' anything between.
struct Picture {
    const char* name;
    emf::Page page;
    const char* cells;
};

// Converts the pages as one document, which must raise no warning.
void expectPictures(const std::vector<Picture>& pictures);

}  // namespace vorn::test
