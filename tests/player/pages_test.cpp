/*
 * Tests what becomes of whole pages: which are refused and why, which are drawn with a warning,
 * and where the drawing lands on the PDF page. Most tests build a page with Drawing or emf::Page,
 * some patch bytes of its header or records afterwards, and then look at the failure, the warnings
 * or the rendered pixels. The tests of the examples work from files instead: they parse the
 * metafile's text records on their own and look for the same places and sizes in the PDF's content
 * stream.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

#include "tests/pdf_support/pdf_file.h"
#include "tests/player/drawing.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// Puts a page given as bytes or as a file in place of the calls of an empty document, which lets a
// test pass a page that emf::Page would not write.
office::Description documentOf(office::Page page) {
    office::Description description = wordDocument({});
    description.calls = {std::move(page)};
    return description;
}

auto saying(const char* cause) { return Field(&office::Problem::cause, HasSubstr(cause)); }

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The record's size of 28 is its 12 bytes of type, flags and two sizes, and the 16 bytes of data
// that follow. The lowest bit of the flags says whether the page is dual.
Fields emfPlusHeader(bool dual) {
    return Fields().raw("EMF+").u16(0x4001).u16(dual).i32({28, 16, 0xDBC01002, 1, 600, 600});
}

TEST(Player, ADamagedPageIsRefusedWithItsCause) {
    // Overwrites a single byte, counted from the end because the last two records have known
    // lengths: 24 bytes for the rectangle and 20 for the closing record. At 40 lies the low byte
    // of the rectangle's size, at 20 that of the closing record's type, without which the page has
    // no end.
    const auto patched = [](std::size_t fromEnd, std::uint8_t value) {
        emf::Bytes bytes = Drawing().cover().bytes();
        bytes[bytes.size() - fromEnd] = std::byte{value};
        return office::Page{.bytes = bytes};
    };
    // The rectangle's size field, before its corners and the closing record.
    constexpr std::size_t kSizeField = 20 + 20;
    // Run-length coding lets four bytes of bits stand for 900 million pixels, so the length of the
    // bits alone cannot show that the size is out of reason.
    const emf::Bitmap vast = bitmapOf(30000, 30000, 8, {0}, {0x0100}, 1);

    // The beginning of a JPEG file of 30000 x 30000 pixels.
    constexpr std::uint8_t kVastJpeg[] = {0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0x75, 0x30, 0x75, 0x30, 1, 1,
                                          0x11, 0,    0xFF, 0xDA, 0, 8,  1, 1,    0,    0,    63,   0};
    // Several numbers are chosen to wrap in 32 bits. 0x20000001 points of 8 bytes come to 8, just
    // the one point present, and the text offset 0xFFFFFFFC plus 8 bytes of letters comes to 4.
    // The poly-polygon promises one point in all but nine in its only polygon, the gradient names
    // vertex 1 where only vertex 0 exists, and 0x7FC00000 is a NaN.
    const std::pair<office::Page, const char*> cases[] = {
        {patched(kSizeField, 0), "size is impossible"},
        {patched(kSizeField, 200), "past the end"},
        {patched(20, 16), "cut short"},
        {page(Drawing()(kPolygon, {0, 0, 0, 0, 0x20000001, 1, 1})), "too short"},
        {page(Drawing()(kPolyPolygon, {0, 0, 0, 0, 1, 1, 9, 1, 1})), "more points"},
        {page(Drawing()(kExtTextOutW, {0, 0, 0, 0, 1, 0, 0, 0, 0, 4, 0xFFFFFFFC, 0, 0, 0, 0, 0, 0})),
         "outside the record"},
        {page(Drawing()(kComment, {100})), "too short"},
        {page(Drawing()(kGradientFill, {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1})), "outside the record"},
        {page(Drawing()(kSetWorldTransform, {0x7FC00000, 0, 0, 0, 0, 0})), "not finite"},
        {page(Drawing().stretch(bitmapOf(8, 8, 24, {}, {0}))), "larger than its bits"},
        {page(Drawing().stretch(vast)), "far larger bitmaps"},
        {page(Drawing().stretch(emf::jpegBitmap(1, 1, std::as_bytes(std::span(kVastJpeg))))), "far larger bitmaps"},
    };
    for (const auto& [damaged, cause] : cases) {
        const Conversion made = tryConvert(documentOf(damaged));
        EXPECT_EQ(made.code, Code::Failed) << cause;
        EXPECT_THAT(made.failure, testing::Optional(saying(cause)));
    }
}

TEST(Player, OnlyADualEmfPlusPageIsPlayed) {
    // The plain records beside the EMF+ ones give the picture: 48 points are two cells each way.
    // Note that fill takes red in the high byte, while kRed has it in the low one.
    expectPictures({{"dual", emf::Page(96, 96).comment(emfPlusHeader(true)).fill({0, 0, 48, 48}, 0xFF0000),
                     "RR.. RR.. .... ...."}});
    EXPECT_THAT(tryConvert(wordDocument({emf::Page().comment(emfPlusHeader(false))})).failure,
                testing::Optional(saying("EMF+ only")));

    // A dual page with an EMF+ drawing record but no plain one has nothing to show, yet it
    // converts and only warns.
    const emf::Page hollow = emf::Page().comment(emfPlusHeader(true).u16(0x400A).u16(0).i32({12, 0}));
    EXPECT_THAT(convert(wordDocument({hollow})).warnings, ElementsAre(saying("EMF+ drawing")));
}

TEST(Player, ADrawingThatLiesMirroredAboveItsFrameIsBroughtIn) {
    emf::Bytes bytes = Drawing()(kRectangle, {0, -400, 400, 0}).bytes();
    constexpr std::size_t kBoundsField = 8;
    // The bounds are inclusive, hence 799 for 800 pixels. Shifting the drawing down into the frame
    // would put the square at 48 to 96 points from the top; only turning it over as well makes the
    // point at 24, 24 red.
    std::ranges::copy(Fields{0, -799, 799, 0}.bytes(), bytes.begin() + kBoundsField);
    const Conversion made = convert(documentOf({.bytes = bytes}));
    VORN_SKIP_WITHOUT_READERS();
    EXPECT_THAT(renderPage(made.pdf).at(24, 24), ElementsAre(255, 0, 0));
}

TEST(Player, TheFrameFillsThePageMadeForItAsGdiStretchesItOverItsRectangle) {
    // A picture of 54.5 by 63.4 pixels of a screen of 96.33 dots per inch, whose page is sized in whole pixels at 96.
    constexpr std::int64_t kWidth = 1438, kHeight = 1676;
    constexpr int kHimetric = 3;
    // This mapping mode counts hundredths of a millimetre, as the frame does, so the rectangle is
    // exactly the frame. Its y axis points upwards, hence the negative height.
    emf::Bytes bytes = Drawing()(kSetMapMode, {kHimetric})(kRectangle, {0, 0, kWidth, -kHeight}).bytes();
    constexpr std::size_t kBoundsField = 8, kDeviceField = 72;
    // The bounds in pixels and the frame lie side by side in the header, so one copy replaces
    // both.
    std::ranges::copy(Fields{0, 0, 54, 63, 0, 0, kWidth, kHeight}.bytes(), bytes.begin() + kBoundsField);
    // The device's pixels, then its millimetres: 1024 / 270 pixels per millimetre times 14.38
    // gives the width of 54.5.
    std::ranges::copy(Fields{1024, 768, 270, 203}.bytes(), bytes.begin() + kDeviceField);
    const Conversion made = convert(documentOf({.bytes = bytes}));
    VORN_SKIP_WITHOUT_READERS();

    // Ten pixels for each of the screen's. Drawn at its size in whole pixels, it would leave a seam of four at the
    // right.
    const PagePicture picture = renderPageAt(made.pdf, 545, 634);
    // The points lie one pixel inside the edges. At x = 543 of 545 a seam of four pixels, from 541
    // on, would show.
    for (const auto& [x, y] : {std::pair{1, 1}, {543, 1}, {543, 316}, {1, 632}, {543, 632}}) {
        EXPECT_THAT(picture.at(x, y), ElementsAre(255, 0, 0)) << x << ", " << y;
    }
}

TEST(Player, WhatCannotBeDrawnIsWarnedOfOnceAndTheRestIsDrawn) {
    // Two fills at different points must still give a single warning.
    Drawing drawing = Drawing()(kExtFloodFill, {0, 0, 0, 0})(kExtFloodFill, {9, 9, 0, 0});
    const Conversion made = convert(wordDocument({drawing.text({10, 40}, u"Rest")}));
    EXPECT_THAT(made.warnings, ElementsAre(saying("flood fill")));
    VORN_SKIP_WITHOUT_READERS();
    EXPECT_THAT(pageTexts(made.pdf), ElementsAre("Rest"));
}

TEST(Player, EmbeddedPostScriptIsDrawnFromItsPictureAtTheSecondAttempt) {
    const emf::Bitmap preview = emf::rgbBitmap(1, 1, [](int, int) { return 0x0000FF; });
    // expectPictures looks pages up by number, so the second picture also shows that the first
    // attempt left no page of its own behind.
    expectPictures(
        {{"retried", emf::Page(96, 96).fill({0, 0, 96, 24}, 0xFF0000).embeddedPostScript({0, 48, 48, 48}, preview),
          "RRRR .... BB.. BB.."},
         {"the next page", Drawing().cover(), "RRRR RRRR RRRR RRRR"}});
}

TEST(Player, RecordsThatMultiplyEachOthersCostAreCutShort) {
    Fields zigzag{0, 0, 0, 0, 4000};
    // The points move right by one pixel in five while y jumps between 0 and 800, so nearly every
    // edge crosses the full height of the page.
    for (int i = 0; i < 4000; ++i) zigzag.u16(i / 5).u16(i % 2 * 800);
    Drawing drawing = Drawing()(kBeginPath)(kPolygon16, zigzag)(kEndPath)(kSelectClipPath, {1});
    // Each square is combined with the clip by exclusive or, so the outline from the zigzag has to
    // be worked through again for each of the 1000 records.
    for (int i = 0; i < 1000; ++i) drawing(kExtSelectClipRgn, Fields{48, 3}.raw(regionOf({0, 0, i, i})));

    EXPECT_THAT(convert(wordDocument({drawing})).warnings, ElementsAre(saying("too complex")));
}

TEST(Player, OtherProgramsMetafilesConvertAndTheirDamagedCopiesDoNoHarm) {
    if (!std::filesystem::exists(sharedDir() / "emf")) GTEST_SKIP() << "the sample metafiles are not there";
    office::Description all = wordDocument({});
    for (const auto& file : std::filesystem::directory_iterator(sharedDir() / "emf/sound"))
        all.calls.push_back(office::Page{file});
    expectWellFormed(convert(all).pdf);

    // Each damaged file is a document of its own, so one that is refused does not keep the others
    // from being tried.
    for (const auto& file : std::filesystem::directory_iterator(sharedDir() / "emf/damaged")) {
        const Conversion made = tryConvert(documentOf({file}));
        // A refusal is a fair outcome here; a PDF that does come out must be well formed.
        made.failure ? void() : expectWellFormed(made.pdf);
    }
}

// Where each text record of a metafile puts its text: the reference point and the em of its font, in points.
struct TextPlacement {
    double x, y, size;
    std::string text;
};

// Copies the bytes, since a field need not be aligned for its type within the string. The offset
// and the size of Number must stay within the bytes.
template <class Number>
Number fieldAt(const std::string& bytes, std::size_t offset) {
    Number value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Read from the records themselves. A pixel of the reference device is as large as its size in millimetres says, and
// the frame, which begins at the device's origin on these pages, is the page: its bottom edge is the page's height.
std::vector<TextPlacement> textRecordsOf(const std::string& metafile) {
    enum : std::size_t { kFrameBottom = 36, kDevicePixels = 72, kDeviceMillimetres = 80 };
    enum : std::uint32_t { kSelectObject = 37, kDeleteObject = 40, kCreateFont = 82, kTextOut = 84 };
    // Within a record: the object's handle, the font's height, and the text's reference point, length and offset.
    enum : std::size_t { kHandle = 8, kFontHeight = 12, kReference = 36, kLength = 44, kTextOffset = 48 };
    const auto pointsPerPixel = [&](std::size_t axis) {
        const auto pixels = fieldAt<std::int32_t>(metafile, kDevicePixels + 4 * axis);
        // The divisor is the device's dots per inch: 1024 pixels over 270 millimetres give 96.33,
        // so a pixel is 0.747 points.
        return 72 / (25.4 * pixels / fieldAt<std::int32_t>(metafile, kDeviceMillimetres + 4 * axis));
    };
    const double pointsX = pointsPerPixel(0), pointsY = pointsPerPixel(1);
    // The frame counts hundredths of a millimetre, 2540 to the inch.
    const double top = fieldAt<std::int32_t>(metafile, kFrameBottom) * 72 / 2540.0;

    std::vector<TextPlacement> placements;
    std::map<std::uint32_t, std::int32_t> fontHeights;  // By handle, in pixels.
    std::int32_t height = 0;
    for (std::size_t at = 0; at + 8 <= metafile.size();) {
        const auto type = fieldAt<std::uint32_t>(metafile, at), size = fieldAt<std::uint32_t>(metafile, at + 4);
        // A size below 8 could not even hold the type and size, and a size of 0 would keep the
        // loop on the same record for ever.
        if (size < 8) break;
        const auto handle = fieldAt<std::uint32_t>(metafile, at + kHandle);
        if (type == kCreateFont) fontHeights[handle] = fieldAt<std::int32_t>(metafile, at + kFontHeight);
        // A freed handle can be given to a pen or brush, whose selection must not bring the old
        // font's height back.
        if (type == kDeleteObject) fontHeights.erase(handle);
        // Pens and brushes are selected by the same record, so only handles known as fonts change
        // the height.
        if (type == kSelectObject && fontHeights.contains(handle)) height = fontHeights[handle];
        if (type == kTextOut) {
            const auto count = fieldAt<std::uint32_t>(metafile, at + kLength),
                       offset = fieldAt<std::uint32_t>(metafile, at + kTextOffset);
            std::string text;
            for (std::uint32_t index = 0; index < count; ++index) {
                const auto character = fieldAt<char16_t>(metafile, at + offset + 2 * index);
                // The text serves the failure message alone, so a placeholder will do for other
                // characters.
                text += character < 0x80 ? static_cast<char>(character) : '?';
            }
            // Text that is empty or all spaces leaves no mark, so the page is not required to show
            // it.
            if (text.find_first_not_of(' ') != text.npos) {
                // The y axis is turned over, because the metafile counts down from the top and PDF
                // up from the bottom.
                placements.push_back({fieldAt<std::int32_t>(metafile, at + kReference) * pointsX,
                                      top - fieldAt<std::int32_t>(metafile, at + kReference + 4) * pointsY,
                                      std::abs(height) * pointsX, text});
            }
        }
        at += size;
    }
    return placements;
}

// Where the page shows text, as a reader finds it in the content stream.
std::vector<TextPlacement> shownText(QPDFObjectHandle page) {
    std::vector<TextPlacement> placements;
    double size = 0, scale = 1, x = 0, y = 0;
    // Only the font size and the text matrix are followed, so a text counts as placed where the
    // last Tm put it, and other operators that move text are not reckoned with.
    forEachOperator(page, [&](const std::string& name, std::vector<QPDFObjectHandle>& operands) {
        if (name == "Tf") size = operands.at(1).getNumericValue();
        if (name == "Tm") {
            scale = operands.at(3).getNumericValue();
            x = operands.at(4).getNumericValue();
            y = operands.at(5).getNumericValue();
        }
        // The em is the size from Tf times the matrix's vertical scale, whose sign only tells the
        // direction.
        if (name == "TJ" || name == "Tj") placements.push_back({x, y, size * std::abs(scale), {}});
    });
    return placements;
}

// Office's pages keep the frame that their resolution gives them, to the bit: no text of the examples moves, nor grows
// or shrinks, by as much as the last digit that the content stream writes.
TEST(Examples, ShowEachTextWhereItsRecordPutsItAndAsLarge) {
    // Half a unit of the fourth decimal, which is what rounding to four digits can cost.
    constexpr double kWrittenPrecision = 5e-5;
    int placed = 0;
    for (const char* name : {"report", "workbook", "presentation"}) {
        for (const auto& file : std::filesystem::directory_iterator(sourceDir() / "examples" / name)) {
            if (file.path().extension() != ".emf") continue;
            SCOPED_TRACE(file.path().lexically_relative(sourceDir()));
            PdfFile pdf(convert(documentOf({file.path()})).pdf);
            const std::vector<TextPlacement> shown = shownText(pdf.pages().at(0));
            for (const TextPlacement& expected : textRecordsOf(contentsOf(file.path()))) {
                // Any text at the right place and size will do, as neither the order nor the
                // letters are compared.
                const bool found = std::ranges::any_of(shown, [&](const TextPlacement& text) {
                    return std::abs(text.x - expected.x) <= kWrittenPrecision &&
                           std::abs(text.y - expected.y) <= kWrittenPrecision &&
                           std::abs(text.size - expected.size) <= kWrittenPrecision;
                });
                EXPECT_TRUE(found) << "\"" << expected.text << "\" is not shown in " << expected.size << " points at "
                                   << expected.x << ", " << expected.y;
                ++placed;
            }
        }
    }
    // Without this, folders with no metafiles or a parser that finds no text would let the test
    // pass.
    EXPECT_GT(placed, 100);
}

TEST(Examples, AreWhatTheirGeneratorWrites) {
    VORN_SKIP_WITHOUT_READERS();
    const std::filesystem::path fresh = scratchDir();
    // A failed generator leaves nothing worth comparing, so the test stops here.
    ASSERT_EQ(runCommand({VORN_EXAMPLES, fresh.string()}).status, 0);
    for (const auto& file : std::filesystem::recursive_directory_iterator(fresh)) {
        const auto committed = sourceDir() / "examples" / file.path().lexically_relative(fresh);
        // Directories are let through before their contents would be read.
        EXPECT_TRUE(file.is_directory() || contentsOf(file) == contentsOf(committed))
            << "build update-examples: " << committed;
    }
}

}  // namespace
}  // namespace vorn::test
