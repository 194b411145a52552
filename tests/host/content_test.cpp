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
    band(content, 180, rgb(0, 0, 1), {});
    band(content, 160, rgb(1, 0, 0), leftHalf);
    band(content, 140, rgb(1, 0, 0), leftQuarter);
    band(content, 120, rgb(1, 0, 0), leftHalf);
    content.append(container);
    band(container.content(), 100, rgb(1, 0, 0), leftQuarter);
    band(content, 80, rgb(1, 0, 0), {});
    page.setContent();

    const auto pdf = save();
    expectWellFormed(pdf);
    const PagePicture picture = renderPage(pdf);
    const PagePicture::Rgb kExpected[][3] = {{kBlue, kBlue, kBlue}, {kRed, kRed, kWhite},   {kRed, kWhite, kWhite},
                                             {kRed, kRed, kWhite},  {kRed, kWhite, kWhite}, {kRed, kRed, kRed}};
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
    drawText(page.acquireContent(), "cd", 30, 20, 0.25f);
    page.setContent();
    EXPECT_EQ(pageSource(save()),
              "1 0 0 rg\n1 0 1 1 re\nf\n2.5 0 1 1 re\nf\nBT\n0 g\n/F0 10 Tf\n0 Tr\n"
              "1 0 0 1 10 20 Tm\n[<6162>]TJ\n1 0 0 1 30 20 Tm\n[<63>-250<64>]TJ\nET\n");
}

// A run's strings are kept short until the page is written, up to a length; those longer stay as they are.
TEST_F(Content, RunsOfAnyLengthAreWrittenAsTheyWereShown) {
    const host::Page page = addPage();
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

// A long page is compressed in pieces as it is written.
TEST_F(Content, AContentStreamOfManyMegabytesComesBackWhole) {
    constexpr int kRects = 150'000;
    const host::Page page = addPage();
    const host::PageContent content = page.acquireContent();
    std::string expected = "1 0 0 rg\n";
    for (int i = 0; i < kRects; ++i) {
        const float x = i % 200, y = i / 200;
        drawRect(content, {x, y, 1, 1}, rgb(1, 0, 0));
        expected += std::to_string(i % 200) + " " + std::to_string(i / 200) + " 1 1 re\nf\n";
    }
    page.setContent();
    // The difference of two such texts is more than a failure can print.
    const std::string source = pageSource(save());
    EXPECT_EQ(source.size(), expected.size());
    EXPECT_TRUE(source == expected) << "they differ from byte "
                                    << std::ranges::mismatch(source, expected).in1 - source.begin();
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
    EXPECT_EQ(container.bounds(), (host::Rect{109 * host::kOne, 61 * host::kOne, 125 * host::kOne, 19 * host::kOne}));
}

TEST_F(Content, AnEightBitColourSurvivesTruncation) {
    const auto truncated = [&](double value) {
        return static_cast<int>(host::toFloat(host::toRgb(rgb(0, value, 0).fill).green) * 255.f);
    };
    for (int level = 0; level <= 255; ++level) EXPECT_EQ(truncated(level / 255.0), level);
    EXPECT_EQ(truncated(0.5), 127);
}

TEST_F(Content, AVeryLongChainOfClipsIsReleasedWithoutRecursion) {
    host::Element clip;
    for (int i = 0; i < 200'000; ++i) clip = rectClip({0, 0, 1, 1}, clip);
}

}  // namespace
}  // namespace vorn::test
