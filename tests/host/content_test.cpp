/*
 * Checks what drawing on a page turns into: its content stream, its resources and the picture a
 * reader makes of it. A test that reads the file back draws into the content that a page hands
 * out, calls setContent and then save, and looks at the decoded source or the rendered page. The
 * others stop short of saving and ask the elements themselves for their runs, path data, bounds or
 * colours.
 */
#include <algorithm>

#include "tests/host/host_fixture.h"
#include "tests/pdf_support/pdf_file.h"
#include "tests/pdf_support/readers.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Content = HostTest;

constexpr PagePicture::Rgb kWhite{255, 255, 255}, kRed{255, 0, 0}, kBlue{0, 0, 255};

std::string pageSource(const std::filesystem::path& pdf) {
    return decodedData(PdfFile(pdf).at("Root/Pages/Kids/0/Contents"));
}

TEST_F(Content, EachElementIsPaintedWithItsOwnClipAndColour) {
    VORN_SKIP_WITHOUT_READERS();
    const host::Page page = addPage();
    const host::PageContent content = page.acquireContent();
    const host::Element leftHalf = rectClip({0, 0, 100, 200}), leftQuarter = rectClip({0, 0, 50, 200}, leftHalf);
    const auto band = [&](const host::Content& target, float bottom, host::GraphicsState state,
                          const host::Element& clip) {
        state.clip = clip.raw();
        drawRect(target, {0, bottom, 200, 20}, state);
    };
    const auto container = host::Container::make("P"_atom, host::Content::make());
    // The clips go from none to the half and the quarter, and back out again. A PDF clip can only
    // be narrowed, so a step outwards needs an earlier graphics state restored.
    band(content, 180, rgb(0, 0, 1), {});
    band(content, 160, rgb(1, 0, 0), leftHalf);
    band(content, 140, rgb(1, 0, 0), leftQuarter);
    band(content, 120, rgb(1, 0, 0), leftHalf);
    // The container goes in empty and is drawn into afterwards; its band must still show, in its
    // place between the others.
    content.append(container);
    band(container.content(), 100, rgb(1, 0, 0), leftQuarter);
    band(content, 80, rgb(1, 0, 0), {});
    page.setContent();

    const auto pdf = save();
    expectWellFormed(pdf);
    const PagePicture picture = renderPage(pdf);
    const PagePicture::Rgb kExpected[][3] = {{kBlue, kBlue, kBlue}, {kRed, kRed, kWhite},   {kRed, kWhite, kWhite},
                                             {kRed, kRed, kWhite},  {kRed, kWhite, kWhite}, {kRed, kRed, kRed}};
    // Rows of a picture run downwards, so y 10 is the middle of the band from 180 to 200. At x 25
    // both clips let a band through, at 75 the quarter cuts it off, and at 150 both do.
    for (int y = 10; const auto& row : kExpected) {
        EXPECT_THAT(row, ElementsAre(picture.at(25, y), picture.at(75, y), picture.at(150, y))) << y;
        y += 20;
    }
}

TEST_F(Content, WhatDoesNotChangeIsNotWritten) {
    const host::Page page = addPage();
    const host::Element wholePage = rectClip({0, 0, 200, 200});
    host::GraphicsState state = rgb(1, 0, 0);
    state.clip = wholePage.raw();
    for (const float x : {1.f, 2.5f}) drawRect(page.acquireContent(), {x, 0, 1, 1}, state);
    drawText(page.acquireContent(), "ab", 10, 20);
    // The 0.25 comes out as -250 between c and d: TJ counts in thousandths and subtracts, so a
    // negative number moves glyphs apart.
    drawText(page.acquireContent(), "cd", 30, 20, 0.25f);
    page.setContent();
    EXPECT_EQ(pageSource(save()),
              "1 0 0 rg\n1 0 1 1 re\nf\n2.5 0 1 1 re\nf\nBT\n0 g\n/F0 10 Tf\n0 Tr\n"
              "1 0 0 1 10 20 Tm\n[<6162>]TJ\n1 0 0 1 30 20 Tm\n[<63>-250<64>]TJ\nET\n");
}

// A run's strings are kept short until the page is written, up to a length; those longer stay as they are.
TEST_F(Content, RunsOfAnyLengthAreWrittenAsTheyWereShown) {
    const host::Page page = addPage();
    // The lengths are just below 256, at it and far above. Each text has a character of its own,
    // and the brackets in the search tie it to its exact length.
    const std::string kTexts[] = {std::string(255, 'a'), std::string(256, 'b'), std::string(600, '<')};
    for (const std::string& text : kTexts) drawText(page.acquireContent(), text, 10, 20);
    page.setContent();
    const std::string source = pageSource(save());
    for (const std::string& text : kTexts) {
        std::string hex;
        for (const char c : text) hex += {"0123456789ABCDEF"[c >> 4], "0123456789ABCDEF"[c & 0xF]};
        EXPECT_THAT(source, HasSubstr("[<" + hex + ">]TJ\n")) << text.size();
    }
}

// Unit squares whose text fills a page's stream to each of `ends` exactly, and that text. Each writes "X Y 1 1
// re\nf\n", of 13 to 17 bytes as its corner's numbers have one to three digits, and the first sets the colour.
struct Squares {
    std::vector<std::array<float, 4>> rects;
    std::string text = "1 0 0 rg\n";
};

Squares squaresEndingAt(const std::vector<std::size_t>& ends) {
    constexpr std::size_t kShortest = 13, kLongest = 17;
    constexpr int kByDigits[] = {1, 10, 100};
    Squares squares;
    for (const std::size_t end : ends) {
        const std::size_t gap = end - squares.text.size(), count = (gap + kLongest - 1) / kLongest;
        // The count of spare bytes below is unsigned, so the gap must hold this many of the
        // shortest squares; 18 bytes, for instance, are too many for one square and too few for
        // two.
        EXPECT_GE(gap, count * kShortest) << end;
        // A square starts at 13 bytes and takes up to 4 of the spare ones until none are left. A
        // gap of 50 needs 3 squares and leaves 11 over, shared out as 4, 4 and 3: two squares at
        // 100 100 and one at 100 10.
        for (std::size_t i = 0, extra = gap - count * kShortest; i < count; ++i) {
            const std::size_t more = std::min<std::size_t>(extra, 4), moreInX = std::min<std::size_t>(more, 2);
            extra -= more;
            const int x = kByDigits[moreInX], y = kByDigits[more - moreInX];
            squares.rects.push_back({float(x), float(y), 1, 1});
            squares.text += std::to_string(x) + " " + std::to_string(y) + " 1 1 re\nf\n";
        }
    }
    return squares;
}

// A long page is compressed in pieces of a mebibyte as it is written, and the last piece may be of any length: part of
// one, exactly one, or more than one.
TEST_F(Content, AContentStreamOfManyMegabytesComesBackWhole) {
    constexpr std::size_t kPiece = 1 << 20, kSpare = 2 * 17;
    std::vector<std::string> expected;
    for (const std::size_t pieces : {1, 2, 3}) {
        for (const std::size_t end : {pieces * kPiece - 1, pieces * kPiece, pieces * kPiece + 1}) {
            // The pieces before the last end on a boundary where there is room after it.
            std::vector<std::size_t> ends;
            // For an end of two mebibytes and one byte, the boundary at one mebibyte is used but
            // the one at two is not, as no square fits in the single byte after it.
            for (std::size_t boundary = kPiece; boundary + kSpare <= end; boundary += kPiece) ends.push_back(boundary);
            ends.push_back(end);
            Squares squares = squaresEndingAt(ends);
            const host::Page page = addPage();
            const host::PageContent content = page.acquireContent();
            for (const auto& rect : squares.rects) drawRect(content, rect, rgb(1, 0, 0));
            page.setContent();
            expected.push_back(std::move(squares.text));
        }
    }
    PdfFile file(save());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string source = decodedData(file.at("Root/Pages/Kids/" + std::to_string(i) + "/Contents"));
        EXPECT_EQ(source.size(), expected[i].size());
        // The difference of two such texts is more than a failure can print.
        EXPECT_TRUE(source == expected[i]) << expected[i].size() << " bytes differ from byte "
                                           << std::ranges::mismatch(source, expected[i]).in1 - source.begin();
    }
}

TEST_F(Content, OnlyAPageWithTransparencyNeedsAGroup) {
    host::GraphicsState translucent, overprinting;
    translucent.fillAlpha = host::kOne / 2;
    overprinting.overprint = true;
    const host::Page opaque = addPage(), nested = addPage();
    drawRect(opaque.acquireContent(), {0, 0, 9, 9}, overprinting);
    const auto form = host::Content::make();
    drawRect(form, {0, 0, 9, 9}, translucent);
    const HostMatrix identity;
    const host::Object attributes = objects().newDictionaryOf({{"BBox"_atom, objects().newRectArray(nested.box())}});
    // The page itself only overprints; the alpha sits inside the form, so the answer for the page
    // depends on what the form holds.
    host::contentWriteProcs().addForm(nested.acquireContent().raw(), form.raw(), attributes.raw(), &identity,
                                      &overprinting);
    opaque.setContent();
    nested.setContent();

    EXPECT_FALSE(opaque.needsTransparencyGroup());
    EXPECT_TRUE(nested.needsTransparencyGroup());
    const auto pdf = save();
    expectWellFormed(pdf);
    PdfFile file(pdf);
    EXPECT_THAT(file.source("Root/Pages/Kids/0/Resources/ExtGState"), Not(HasSubstr("/ca")));
    EXPECT_EQ(file.source("Root/Pages/Kids/1/Resources/XObject/X0/Resources/ExtGState/GS0/ca"), "0.5");
}

TEST_F(Content, RunsStayApartAndAMoveLeavesTheSourceWhole) {
    const host::Page page = addPage();
    const host::PageContent content = page.acquireContent();
    drawText(content, "one", 10, 20);
    // Courier New is 6 wide at size 10, so the first run ends at 10 + 3 x 6 = 28, just where this
    // one starts; the two must still not merge.
    drawText(content, "three", 28, 20);
    ASSERT_EQ(content.count(), 1);

    const host::TextElement source(content.at(0)), target = host::TextElement::make();
    EXPECT_TRUE(MoveContentElement(source, 1, target));
    EXPECT_FALSE(MoveContentElement(source, 2, target));
    EXPECT_EQ(source.charCount(), 8);
    source.removeRuns(0, 2);
    EXPECT_EQ(target.runCharCount(0), 5);
    EXPECT_EQ(target.runMatrix(0),
              (host::Matrix{10 * host::kOne, 0, 0, 10 * host::kOne, 28 * host::kOne, 20 * host::kOne}));
    EXPECT_EQ(host::Atom(target.runFont(0).weightInfo().faceName).text(), "Courier New");
}

TEST_F(Content, APathIsReadBackWithItsStrokeAndItsClip) {
    const auto container = host::Container::make("Artifact"_atom, host::Content::make());
    const host::Element clip = rectClip({0, 0, 125, 200});
    host::GraphicsState state;
    state.lineWidth = 2 * host::kOne;
    state.clip = clip.raw();
    drawRect(container.content(), {10, 20, 30, 40}, state, host::PaintOp::Stroke, {1, 0, 0, 1, 100, 0});

    const host::PathElement path(container.content().at(0));
    EXPECT_THAT(path.data(), ElementsAre(5, 10 * host::kOne, 20 * host::kOne, 30 * host::kOne, 40 * host::kOne));
    EXPECT_EQ(path.graphicsState()->flags, kHostStateHasLineWidth);
    // Moved by 100, the rectangle spans 110 to 140 and 20 to 60. Half the line width of 2 adds 1
    // on each side, and the clip cuts the right edge from 141 to 125.
    EXPECT_EQ(container.bounds(), (host::Rect{109 * host::kOne, 61 * host::kOne, 125 * host::kOne, 19 * host::kOne}));
}

TEST_F(Content, AnEightBitColourSurvivesTruncation) {
    const auto truncated = [&](double value) {
        // The cast drops the fraction, so a level stored a trace too low would lose one: 1/255
        // would come back as 0.
        return static_cast<int>(host::toFloat(host::toRgb(rgb(0, value, 0).fill).green) * 255.f);
    };
    for (int level = 0; level <= 255; ++level) EXPECT_EQ(truncated(level / 255.0), level);
    EXPECT_EQ(truncated(0.5), 127);
}

TEST_F(Content, AVeryLongChainOfClipsIsReleasedWithoutRecursion) {
    host::Element clip;
    // Each clip holds the one before it, so dropping the last frees the whole chain; a nested call
    // for each would run out of stack. Nothing is expected here, as the failure would be a crash.
    for (int i = 0; i < 200'000; ++i) clip = rectClip({0, 0, 1, 1}, clip);
}

}  // namespace
}  // namespace vorn::test
