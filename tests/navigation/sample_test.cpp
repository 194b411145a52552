// The sample report, whose every page has a web link and a link to the first chapter.
#include <gmock/gmock.h>

#include <cmath>

#include "tests/conversion_support/conversion.h"
#include "tests/navigation/saved_navigation.h"
#include "tests/pdf_support/readers.h"
#include "tests/pdf_support/tags.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;

class SampleReport : public testing::Test {
protected:
    // Skipping in SetUp keeps the body of the test from running, so the tests below can open the
    // samples without asking.
    void SetUp() override {
        if (!haveSamples()) GTEST_SKIP() << "the samples are not there";
    }
};

// What poppler reads inside the annotation's rectangle.
std::string textUnder(const std::filesystem::path& pdf, int pageIndex, QPDFObjectHandle annotation) {
    const auto whole = [](double value) { return std::to_string(std::lround(value)); };
    const auto [left, bottom, right, top] = rectOf(annotation);
    // pdftotext measures down from the top of the page, so the annotation's top edge has to be
    // taken from the page's height. The box is read from the page itself and is expected to start
    // at 0.
    const double pageTop = follow(annotation, "P/MediaBox/3").getNumericValue();
    const std::string page = std::to_string(pageIndex + 1);
    // The area is drawn in by a point on the left and right, to leave neighbouring letters out: an
    // annotation from 72 to 112 is read from 73 with a width of 38.
    const std::string text =
        runCommand({"pdftotext", "-f", page, "-l", page, "-x", whole(left + 1), "-y", whole(pageTop - top), "-W",
                    whole(right - left - 2), "-H", whole(top - bottom), pdf.string(), "-"})
            .out;
    // Drops the line break and form feed that pdftotext puts after the text.
    return text.substr(0, text.find_first_of("\r\n"));
}

TEST_F(SampleReport, LinksLieOverTheirText) {
    VORN_SKIP_WITHOUT_READERS();
    const Conversion made = convert(sample("word"));
    PdfFile file(made.pdf);
    for (const int index : {0, 1, 2}) {
        Lines texts;
        for (const auto& link : annotationsOf(file, index, "Link")) texts.push_back(textUnder(made.pdf, index, link));
        EXPECT_THAT(texts, ElementsAre("the site", "chapter one"));
    }
    expectWellFormed(made.pdf);
}

TEST_F(SampleReport, LinksHaveTheirTargetsAndBelongToTheirLinkElements) {
    const Conversion made = convert(sample("word"));
    for (const int index : {0, 1, 2}) {
        // The space and the character beyond ASCII are percent-encoded from their UTF-8 bytes. The
        // second link leads to the first page from each of the three.
        EXPECT_THAT(linksOf(made.pdf, index),
                    ElementsAre("URI https://example.org/a%20b/%F0%9F%98%80", "page 0 at 72 730"));
    }

    const std::string tree = tagTree(made.pdf), bothLinks = "Link(# @) Link(# @)";
    int count = 0;
    // The search resumes one character after a hit, so three links in a row would count as two
    // pairs and spoil the total.
    for (std::size_t at = tree.find(bothLinks); at != std::string::npos; at = tree.find(bothLinks, at + 1)) ++count;
    EXPECT_EQ(count, 3) << tree;
    expectSoundStructure(made.pdf);
}

// The second page lies on its side.
TEST_F(SampleReport, EachChapterHasItsBookmark) {
    // Each target is 62 points below the top of its page: 792 - 730 upright, and 612 - 550 on the
    // page that lies on its side.
    EXPECT_THAT(
        bookmarksOf(convert(sample("word")).pdf),
        ElementsAre("Chapter 1: page 0 at 72 730", "Chapter 2: page 1 at 72 550", "Chapter 3: page 2 at 72 730"));
}

TEST_F(SampleReport, TheCommentBecomesANoteOnRequest) {
    PdfFile without(convert(sample("word")).pdf);
    EXPECT_EQ(annotationsOf(without, 0, "Text").size(), 0u);

    PdfFile file(convert(sample("word"), {.commentsAsNotes = true}).pdf);
    const auto notes = annotationsOf(file, 0, "Text");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(follow(notes[0], "T").getUTF8Value(), "Reviewer");
    EXPECT_EQ(follow(notes[0], "Contents").getUTF8Value(), "Check the total");
    // Only the start is compared, because the zone after it depends on the machine.
    EXPECT_THAT(follow(notes[0], "M").getStringValue(), testing::StartsWith("D:20240301140509"));
}

}  // namespace
}  // namespace vorn::test
