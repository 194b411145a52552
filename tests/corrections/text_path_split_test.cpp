/*
 * Checks that paths mixed with text are cut out of tagged content and marked as artifacts. Each
 * sketch is converted and split before the save, and the saved file is compared twice: by its tag
 * tree and by the sequence of marked content on a page. There # marks content that belongs to the
 * tree, and an Artifact has none. Further tests cover elements over two pages, failing calls and
 * the look of a real report.
 */
#include "structure/corrections/text_path_split.h"

#include <gtest/gtest.h>

#include "standins/addin/pdf/testing.h"
#include "structure/corrections/element_queries.h"
#include "tests/corrections/corrected.h"
#include "tests/pdf_support/readers.h"

namespace vorn::test {
namespace {

using emf::NodeType;

// The sketch, then the tag tree and the page's marked content expected after the split.
struct Case {
    std::string_view drawn, tree, content;
};

void expectSplits(const std::vector<Case>& cases) {
    for (const auto& [drawn, tree, content] : cases) {
        SCOPED_TRACE(drawn);
        const auto pdf = corrected(inside(NodeType::Sect, {sketch(drawn)}), SplitTextPathElemsInDocument);
        EXPECT_EQ(tagTree(pdf), tree);
        EXPECT_EQ(markedContent(pdf), content);
    }
}

// Neighbouring paths share one artifact, so t p p t becomes text, artifact, text. Content that is
// all text, all paths or holds an image is left whole. Text from an element's later content is
// tagged Span, as after the link in the third case.
TEST(TextPathSplit, OnlyContentOfTextAndPathsIsCutAndItsTextKeepsItsPlace) {
    expectSplits({
        {"Ptppt)", "Sect(P(# #))", "P# Artifact P#"},
        {"Pptp)", "Sect(P(#))", "Artifact P# Artifact"},
        {"Ptpt Ltp@) pt)", "Sect(P(# # Link(# @) #))", "P# Artifact P# Link# Artifact Artifact Span#"},
        {"Ptt) Ppp) Ptpi)", "Sect(P(#) P(#) P(#))", "P# P# P#"},
    });
}

// Removing a kid moves the next one into its place, so two artifacts in a row show whether the
// walk skips one. A paragraph left with nothing but artifacts goes as well, and an artifact's
// nested link leaves with it. The Sect stays even when it is empty.
TEST(TextPathSplit, ArtifactElementsLeaveTheTreeAndNoSiblingIsSkipped) {
    expectSplits({
        {"Pt Ap) Ap) tp)", "Sect(P(# #))", "P# Artifact Artifact Span# Artifact"},
        {"PAp)Ap)) PAp)) Ptp)", "Sect(P(#))", "Artifact Artifact Artifact P# Artifact"},
        {"Pt) AtLt@))", "Sect(P(#))", "P# Artifact Artifact"},
        {"Ap)", "Sect", "Artifact"},
    });
}

TEST(TextPathSplit, AnElementThatRunsOverTwoPagesIsSplitOnBothUnlessOneContentIsGiven) {
    // In a workbook a node may stay open at the end of a page.
    office::Description book = inside(NodeType::Worksheet, {sketch("Ptp"), sketch("pt)")});
    // The calls move from the Word document into the single sheet of a workbook. The right side
    // copies them before the assignment replaces them.
    book = {.application = office::Kind::Excel, .sheets = {{.calls = book.calls}}};

    const auto whole = corrected(book, SplitTextPathElemsInDocument);
    EXPECT_EQ(markedContent(whole, 0), "P# Artifact");
    EXPECT_EQ(markedContent(whole, 1), "Artifact Span#");

    const auto second = corrected(book, [](host::Document document, host::StructElement top) {
        // Page 1 is the second page. Only its content is split, so the first keeps its text and
        // path in one P. The caller has to set the content itself here, or the page would be saved
        // unsplit.
        const host::Page page = document.acquirePage(1);
        SplitTextPathElemsInContent(page.acquireContent(), top);
        page.setContent();
    });
    EXPECT_EQ(markedContent(second, 0), "P#");
    EXPECT_EQ(markedContent(second, 1), "Artifact Span#");
}

// Call 1 is the count, 2 and 3 are the first page and its content, 4 and 5 the second's. Both
// failures thus come when the first page is already held, and that page must still be unsplit: all
// pages have to be had before any is changed.
TEST(TextPathSplit, APageThatCannotBeHadStopsItWithNothingChangedOrHeld) {
    // The calls are the page count, and then a page and its content in turn. `convert` fails for a page still held.
    for (const std::size_t failingCall : {4, 5}) {
        const auto pdf = corrected(inside(NodeType::Sect, {sketch("Ptp)"), sketch("Ptp)")}),
                                   [&](host::Document document, host::StructElement top) {
                                       addin::pdf::raiseAtCall(failingCall);
                                       SplitTextPathElemsInDocument(document, top);
                                   });
        EXPECT_EQ(markedContent(pdf), "P#");
    }
}

TEST(TextPathSplit, TheExampleReportLooksAndReadsAsBefore) {
    VORN_SKIP_WITHOUT_READERS();
    // An empty correction sends the first file through the same steps, so only the split can make
    // the two differ.
    const auto before = corrected(example("report"), [](auto, auto) {});
    const auto after = corrected(example("report"), SplitTextPathElemsInDocument);
    EXPECT_EQ(pdfText(after), pdfText(before));
    EXPECT_TRUE(renderPage(after).samples == renderPage(before).samples);
    expectWellFormed(after);
}

TEST(ElementQueries, KidsAreFoundAmongMarkedContent) {
    corrected(inside(NodeType::Sect, {sketch("PAp)) PtAp))")}), [](host::Document, host::StructElement top) {
        // A failed ASSERT leaves only this lambda, and the document is still saved and checked.
        const std::vector<host::StructElement> paragraphs = ElementKidsOf(top);
        ASSERT_EQ(paragraphs.size(), 2u);
        EXPECT_TRUE(IsArtifactOnlyElement(paragraphs[0]));
        EXPECT_FALSE(IsArtifactOnlyElement(paragraphs[1]));
        // The paragraph's text is kid 0, so its artifact has index 1, although it is the first in
        // the list of element kids.
        EXPECT_EQ(FindKidIndex(paragraphs[1], ElementKidsOf(paragraphs[1]).at(0)), 1);
        EXPECT_EQ(FindKidIndex(paragraphs[1], top), std::nullopt);
    });
}

}  // namespace
}  // namespace vorn::test
