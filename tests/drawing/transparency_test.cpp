/*
 * Checks that transparent marks stay live in PDFs whose standard allows them, and are mixed into
 * opaque pictures where it does not. Tests build a page, convert it with and without such a
 * standard, search the PDF source for traces of transparency and compare rendered pixels at chosen
 * points. The expected colours come from the live rendering or from arithmetic on the colours
 * drawn. `veiledPage` is the shared subject, and its order of drawing matters, since the veil must
 * come after what it covers.
 */
#include <gmock/gmock.h>

#include "tests/drawing/pictures.h"
#include "tests/support/patterns.h"

namespace vorn::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The GDI raster operation that ANDs the source with what is already on the page.
constexpr std::uint32_t kSourceAnd = 0x008800C6;
// The pattern is tried only at the keys, as the source holds megabytes of samples.
const auto kTransparency = testing::Truly([](const std::string& source) {
    // The keys are cheap to find, and the expression then rules out harmless uses: a soft mask
    // that is no object reference, an alpha of 1, or the Normal blend mode.
    for (const char* key : {"/SMask ", "/ca ", "/CA ", "/BM ", "/S /T"}) {
        for (std::size_t at = source.find(key); at != source.npos; at = source.find(key, at + 1)) {
            // 16 characters are exactly the length of "/S /Transparency", so a shorter window
            // would miss it.
            if (hasMatch(source.substr(at, 16), "/SMask [0-9]|/(ca|CA) 0?\\.|/BM /[^N]|/S /Transparency")) return true;
        }
    }
    return false;
});

// A veil over one thing of every kind, with a hole in its middle, and a darkening picture over that.
emf::Page veiledPage() {
    emf::Page page(300, 300);
    page.fill({0, 0, 300, 300}, 0xFFFFFF);
    page.fill({0, 0, 150, 60}, 0x4060A0).ellipse({160, 5, 100, 50}, 0xD0A040).fill({130, 130, 40, 40}, 0x508C50);
    page.line({{20, 70}, {120, 110}, {40, 120}}, 0x206020, 8).bitmap({180, 70, 100, 50}, photo(50, 25));
    page.font({.size = 40, .bold = true}).text({20, 215}, u"Under");
    drawGradient(page, {20, 230, 100, 50}, 0xB0503C, 0x3C6E9F);
    drawShadedTriangle(page, {200, 180, 80, 80});
    // The 32 samples span 280 points, 8.75 each, so the hole of radius 4 reaches 35 points from
    // the centre at (150, 150). That clears the whole green square there, whose corners lie about
    // 28 points out.
    drawTranslucent(page, {10, 10, 280, 280}, 0xC04040,
                    [](int x, int y) { return std::hypot(x - 15.5, y - 15.5) < 4 ? 0 : 128; });
    page.bitmap({130, 240, 50, 40}, emf::rgbBitmap(2, 2, [](int, int) { return 0x80C0C0; }), kSourceAnd);
    // Drawn last, this square must show its own colour, untouched by the veil.
    return page.fill({260, 260, 20, 20}, 0x404040);
}

using Transparency = ReaderTest;

TEST_F(Transparency, StaysLiveWhereTheStandardAllowsIt) {
    for (const PDFConformance standard : {PDFConformance::None, PDFConformance::A2b, PDFConformance::A3a}) {
        const Conversion made = convert(wordDocument({veiledPage()}), {.standard = standard});
        EXPECT_THAT(searchableSource(made.pdf), testing::AllOf(HasSubstr("/SMask"), HasSubstr("/S /Transparency")));
        const PagePicture page = render(made.pdf);
        // Halfway between 0x4060A0 and the veil's 0xC04040: red 64 and 192 give 128, green 96 and
        // 64 give 80, blue 160 and 64 give 112. The second probe looks through the hole.
        EXPECT_LE(distance(page, 50, 30, 0x805070), 2);
        EXPECT_LE(distance(page, 150, 150, 0x508C50), 2);
    }
}

TEST_F(Transparency, IsCompositedWithWhatLiesUnderItWhereTheStandardForbidsIt) {
    // One point in each thing on the page, and one on the bare paper.
    const std::pair<int, int> probes[] = {{50, 30},   {210, 30},  {70, 90},   {230, 95},  {26, 195}, {70, 255},
                                          {220, 200}, {150, 150}, {150, 260}, {270, 270}, {60, 150}};
    // A reader blends the darkening picture of the live page on inks when they are CMYK, where GDI mixes on RGB. There
    // the picture must show what the RGB page shows, as the same inks show it drawn opaque, but for the shift of the
    // veil under it, which is mixed on inks and carried to RGB and back.
    constexpr int kInksShift = 40;
    // Must stay one of the probes and inside the darkening picture, or the special case below is
    // never reached.
    constexpr std::pair<int, int> kDarkened{150, 260};
    const auto [darkenedX, darkenedY] = kDarkened;
    const emf::Color darkened =
        colorAt(render(convertWith("ColorConversionStrategy sRGB", veiledPage())), darkenedX, darkenedY);
    // Draws the colour that the RGB page shows as an opaque rectangle in the same place, so the
    // CMYK conversion alone accounts for its inks.
    emf::Page opaque(300, 300);
    opaque.fill({130, 240, 50, 40}, darkened);
    const PagePicture darkenedInInks = render(convertWith(kToCmyk, opaque));
    const std::pair<const char*, PDFConformance> cases[] = {{"ColorConversionStrategy sRGB", PDFConformance::A1b},
                                                            {kToCmyk, PDFConformance::X1a},
                                                            {kToCmyk, PDFConformance::X3}};
    for (const auto& [entries, standard] : cases) {
        SCOPED_TRACE(int(standard));
        // The live page gets the colour settings as job options and no standard; the composited
        // one gets the standard alone. Both must arrive at the same colours.
        const PagePicture live = render(convertWith(entries, veiledPage()));
        const Conversion made = convert(wordDocument({veiledPage()}), {.standard = standard});
        expectWellFormed(made.pdf);
        EXPECT_THAT(searchableSource(made.pdf), Not(kTransparency));
        // Text beneath the veil must still be found as text, even though its look is now part of a
        // picture.
        EXPECT_THAT(pdfText(made.pdf), HasSubstr("Under"));
        const PagePicture composited = render(made.pdf);
        for (const auto& [x, y] : probes) {
            // In the CMYK cases the darkened point is held against the opaque rectangle with the
            // wider tolerance; the other probes use the live page.
            const bool inInks = standard != PDFConformance::A1b && std::pair{x, y} == kDarkened;
            const int within = inInks ? kInksShift : 6;
            EXPECT_LE(distance(composited, x, y, colorAt(inInks ? darkenedInInks : live, x, y)), within)
                << x << ' ' << y;
        }
    }
}

TEST_F(Transparency, OverlappingMarksShareOnePictureThatStaysWithItsTag) {
    emf::Page page(200, 200);
    page.begin(emf::NodeType::Figure);
    // The squares step by 10 points and overlap, so together they leave two corners of their
    // common bounds uncovered, which is what the figure's mask is for.
    for (const float offset : {10.0f, 20.0f, 30.0f})
        drawTranslucent(page, {offset, offset, 40, 40}, 0x000000, [](int, int) { return 128; });
    page.end();
    drawTranslucent(page, {150, 150, 20, 20}, 0xFF0000, [](int, int) { return 128; });
    const Conversion made = convert(wordDocument({page}), {.standard = PDFConformance::A1a});

    EXPECT_THAT(storedImages(made.pdf), testing::SizeIs(3)) << "the figure, its mask and the square";
    // Allowing no capital E between the operators keeps the match from running past an EMC, so the
    // picture must be drawn inside the Figure's own marked content.
    EXPECT_THAT(searchableSource(made.pdf), ContainsPattern("/Figure ?<<[^>]*>> ?BDC[^E]* Do[^E]*EMC"));
    const PagePicture shown = render(made.pdf);
    // One layer of half black leaves 255 * 127 / 255 = 127, or 0x7F. At (40, 40) all three squares
    // overlap: 127, then 63, then about 32, or 0x20.
    EXPECT_LE(distance(shown, 15, 15, 0x7F7F7F), 2);
    EXPECT_LE(distance(shown, 40, 40, 0x202020), 2);
    EXPECT_LE(distance(shown, 160, 160, 0xFF7F7F), 2);
}

// A page far longer than a backdrop holds back before it renders: what was drawn first must still lie under the veil.
TEST_F(Transparency, IsCompositedWithMarksDrawnLongBeforeIt) {
    emf::Page page(300, 300);
    page.fill({10, 10, 100, 100}, 0x4060A0);
    // The marks fill a grid of 100 by 100 points twice over.
    for (int i = 0; i < 20000; ++i) page.fill({150 + float(i % 100), 150 + float(i / 100 % 100), 1, 1}, 0x508C50);
    drawTranslucent(page, {0, 0, 300, 300}, 0xC04040, [](int, int) { return 128; });

    const PagePicture live = render(convertWith("", page));
    const Conversion made = convert(wordDocument({page}), {.standard = PDFConformance::A1b});
    EXPECT_THAT(searchableSource(made.pdf), Not(kTransparency));
    const PagePicture composited = render(made.pdf);
    // One point on the first rectangle, one among the small marks and one on bare paper.
    for (const auto& [x, y] : {std::pair{50, 50}, {200, 200}, {280, 50}}) {
        const auto [red, green, blue] = live.at(x, y);
        EXPECT_LE(distance(composited, x, y, red << 16 | green << 8 | blue), 6) << x << ' ' << y;
    }
}

TEST_F(Transparency, BlendingSeesThePaperAsWhite) {
    constexpr std::uint32_t kSourceInvert = 0x00660046;
    // The operation XORs source and page: white 0xFFFFFF with 0x00FFFF gives the red 0xFF0000
    // expected below. If bare paper counted as black, the result would be 0x00FFFF.
    const emf::Page page =
        emf::Page().bitmap(kInch, emf::rgbBitmap(2, 2, [](int, int) { return 0x00FFFF; }), kSourceInvert);
    for (const PDFConformance standard : {PDFConformance::None, PDFConformance::A1b}) {
        EXPECT_LE(distance(render(convert(wordDocument({page}), {.standard = standard}).pdf), 100, 100, 0xFF0000), 2);
    }
}

TEST_F(Transparency, IsCompositedForPdfA1EvenWhenTheJobOptionsDoNotNameIt) {
    // The job options set a colour strategy but no standard, so the requested conformance alone
    // must bring about the compositing.
    const Conversion made =
        convert(wordDocument({veiledPage()}),
                {.jobOptions = jobOptionsFile("< ColorConversionStrategy sRGB >"), .standard = PDFConformance::A1b});
    EXPECT_THAT(searchableSource(made.pdf), Not(kTransparency));
}

TEST_F(Transparency, AnAlphaThatIsOnlyOnOrOffBecomesAMaskAndKeepsThePictureAsItIs) {
    emf::Page page = emf::Page().fill(kInch, 0x4060A0);
    // The left 16 of 32 samples are fully clear, the rest fully opaque. Such alpha needs no mixing
    // with the backdrop, so a mask with one bit per pixel can express it.
    drawTranslucent(page, kInch, 0xC04040, [](int x, int) { return x < 16 ? 0 : 255; });
    const Conversion made = convert(wordDocument({page}), {.standard = PDFConformance::A1b});
    // A width of 32 shows that the picture kept its own samples instead of being rendered anew at
    // the size of its box.
    EXPECT_THAT(storedImages(made.pdf), testing::Each(testing::Field(&StoredImage::width, 32)));
    const PagePicture shown = render(made.pdf);
    // The samples are 2.25 points wide, so the clear half ends at 72 + 36 = 108: x = 90 shows the
    // fill beneath, x = 126 the picture.
    EXPECT_LE(distance(shown, 90, 100, 0x4060A0), 2);
    EXPECT_LE(distance(shown, 126, 100, 0xC04040), 2);
}

}  // namespace
}  // namespace vorn::test
