// Pictures to put on a page, and what a saved PDF makes of them.
#pragma once

#include "tests/conversion_support/conversion.h"

namespace vorn::test {

inline constexpr emf::Box kInch{72, 72, 72, 72};
inline constexpr char kToCmyk[] = "ColorConversionStrategy CMYK CalCMYKProfile (Artifex CMYK SWOP Profile)";

// Smooth and grainy, with thousands of colours.
emf::Color photoPixel(int x, int y);
emf::Bitmap photo(int width, int height);

// A bitmap of one colour whose alpha is given, drawn over `box`.
void drawTranslucent(emf::Page& page, const emf::Box& box, emf::Color color,
                     const std::function<int(int x, int y)>& alpha);
void drawGradient(emf::Page& page, const emf::Box& box, emf::Color left, emf::Color right);
// The upper left half of the box, with a red, a green and a blue corner.
void drawShadedTriangle(emf::Page& page, const emf::Box& box);
void drawHatched(emf::Page& page, const emf::Box& box, emf::Color color);

// Converts one page with these entries as its job options.
std::filesystem::path convertWith(std::string_view entries, const emf::Page& page);

// `pdfSource` without its zero bytes, at the first of which a regular expression would stop.
std::string searchableSource(const std::filesystem::path& pdf);

struct StoredImage {
    int width, height, bits;
    std::string space;   // Its family; empty for a mask.
    std::string filter;  // Empty for none.
    std::string stored;
    std::string samples;
};

// Masks too, in the order of their object numbers.
std::vector<StoredImage> storedImages(const std::filesystem::path& pdf);

// MuPDF keeps the edges of enlarged pixels sharp, which poppler does not.
inline PagePicture render(const std::filesystem::path& pdf) { return renderPage(pdf, 0, Renderer::MuPDF); }

// For tests that look through the PDF readers.
class ReaderTest : public testing::Test {
    void SetUp() override { VORN_SKIP_WITHOUT_READERS(); }
};

// The colour of a pixel.
emf::Color colorAt(const PagePicture& picture, int x, int y);
// The largest difference of a component between the pixel and the colour.
int distance(const PagePicture& page, int x, int y, emf::Color color);
// Over all samples of two pictures of one size.
double meanDifference(const PagePicture& one, const PagePicture& other);

}  // namespace vorn::test
