/*
 * Checks how job options and standards change the colours of a page. One page with fills, strokes,
 * images, text, gradients and hatching is converted under each setting. The tests then search the
 * PDF's decoded source for colour operators and colour spaces, and compare rendered pixels with
 * the colours drawn. The source shows that no paint was missed, the pixels that the converted
 * colours still look right.
 */
#include <gmock/gmock.h>

#include "tests/drawing/pictures.h"

namespace vorn::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

constexpr emf::Color kBrick = 0xB0503C;

// Colour in every form that a page can hold it.
emf::Page everyKindOfPaint() {
    emf::Page page(300, 300);
    page.fill({10, 10, 80, 80}, kBrick).line({{100, 10}, {190, 90}}, 0x3C6E9F, 4);
    page.bitmap({200, 10, 80, 80}, photo(96, 96));
    // The left half is brick and the right half green, so x 200 to 240 can be sampled for brick.
    page.bitmap({200, 100, 80, 80}, emf::rgbBitmap(4, 4, [](int x, int) { return x < 2 ? kBrick : 0x508C50; }));
    page.font({.size = 30, .color = kBrick}).text({10, 240}, u"Brick").font({.size = 30}).text({110, 240}, u"Black");
    drawGradient(page, {10, 100, 80, 80}, kBrick, 0x3C6E9F);
    drawShadedTriangle(page, {100, 100, 80, 80});
    drawHatched(page, {200, 200, 80, 80}, kBrick);
    return page;
}

// Gray needs no mention, but CMYK must be present, so a page that lost its colours would fail. The
// operators are sought with the space before them and the line end after, so that they match only
// after an operand.
void expectOnlyCmykAndGray(const std::filesystem::path& pdf) {
    const std::string source = searchableSource(pdf);
    EXPECT_THAT(source, HasSubstr("/DeviceCMYK"));
    for (const char* other : {"/DeviceRGB", "/ICCBased", " rg\n", " RG\n"})
        EXPECT_EQ(source.find(other), std::string::npos) << other;
}

using Color = ReaderTest;

// 0x33 is 51 of 255, or 0.2, and 0x66 is 0.4. The first fill has three equal parts and becomes a
// single gray value, even though the strategy leaves colours unchanged. The patterns allow for a
// number written without its leading zero.
TEST_F(Color, EqualRgbBecomesGrayAndOtherColoursStay) {
    const emf::Page page = emf::Page().fill(kInch, 0x333333).fill({200, 72, 72, 72}, 0x333366);
    const std::string source = searchableSource(convertWith("ColorConversionStrategy LeaveColorUnchanged", page));
    EXPECT_THAT(source, ContainsRegex("\n0?\\.2 g\n"));
    EXPECT_THAT(source, ContainsRegex("\n0?\\.2 0?\\.2 0?\\.4 rg\n"));
}

TEST_F(Color, SrgbTagsEveryPaintWithOneProfileAndChangesNoPixel) {
    const PagePicture unchanged =
        render(convertWith("ColorConversionStrategy LeaveColorUnchanged", everyKindOfPaint()));
    const std::filesystem::path pdf = convertWith("ColorConversionStrategy sRGB", everyKindOfPaint());
    expectWellFormed(pdf);
    EXPECT_LT(meanDifference(render(pdf), unchanged), 0.5);
    const std::string source = searchableSource(pdf);
    EXPECT_THAT(source,
                Not(testing::AnyOf(HasSubstr(" rg\n"), HasSubstr(" RG\n"), HasSubstr("/ColorSpace /DeviceRGB"))));
    // This has to come first: without any profile both searches below would return npos and agree.
    // With one, equal positions mean that it is named just once.
    ASSERT_THAT(source, HasSubstr("/ICCBased"));
    EXPECT_EQ(source.find("/ICCBased"), source.rfind("/ICCBased"));
}

TEST_F(Color, CmykConvertsEveryPaintThroughTheProfileAndKeepsBlackOneInk) {
    const std::filesystem::path pdf = convertWith(kToCmyk, everyKindOfPaint());
    expectWellFormed(pdf);
    expectOnlyCmykAndGray(pdf);
    // The photo must still be stored as JPEG after its conversion.
    EXPECT_THAT(storedImages(pdf), testing::Contains(testing::Field(&StoredImage::filter, "DCTDecode")));

    // Poppler shows inks as a press would. Readers disagree about four-channel JPEG unless it is written with care.
    const PagePicture page = renderPage(pdf);
    EXPECT_LE(distance(page, 50, 50, kBrick), 20);
    EXPECT_LE(distance(page, 210, 140, kBrick), 20);
    // At one pixel to a point, the middle of pixel 233, 40 lies 33.5 and 30.5 into the photo's box
    // of 80. Scaled by 96/80 that is 40.2 and 36.6, hence photo pixel 40, 36.
    for (const PagePicture& shown : {page, render(pdf)}) EXPECT_LE(distance(shown, 233, 40, photoPixel(40, 36)), 24);
    // The k operator sets a CMYK fill. Without one, the black box and text are painted as gray,
    // which prints with black ink alone.
    EXPECT_THAT(searchableSource(convertWith(kToCmyk, emf::Page().fill(kInch, 0x000000).text({72, 200}, u"Black"))),
                Not(HasSubstr(" k\n")));
}

// The standard is asked for once as an option and once through the job options. In the second case
// it outweighs the strategy that would leave the RGB colours as they are.
TEST_F(Color, PdfX1aHasOnlyCmykAndGrayEvenWhenNoConversionIsAskedFor) {
    expectOnlyCmykAndGray(convert(wordDocument({everyKindOfPaint()}), {.standard = PDFConformance::X1a}).pdf);
    expectOnlyCmykAndGray(
        convertWith("CheckCompliance [PDFX1a:2001] ColorConversionStrategy LeaveColorUnchanged", everyKindOfPaint()));
}

}  // namespace
}  // namespace vorn::test
