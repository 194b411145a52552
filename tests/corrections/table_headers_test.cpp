/*
 * Checks which cells of a table become headers and with what scope, and the small queries and
 * switches that the corrections rest on. Tables are drawn as sketches and corrected before the
 * save. The outcome is read from the saved file, either as a word of scopes for each row or as a
 * tag tree. The last tests call the queries on a live element and ask the switches directly,
 * without a document.
 */
#include "structure/corrections/table_headers.h"

#include <gtest/gtest.h>

#include "structure/corrections/element_queries.h"
#include "structure/corrections/switches.h"
#include "tests/corrections/corrected.h"
#include "tests/pdf_support/pdf_file.h"

namespace vorn::test {
namespace {

using emf::NodeType;

// A word for each row, and in it for each cell the initial of its scope, or a dot.
std::string scopesIn(const std::filesystem::path& pdf) {
    // The table must be the first element under the root, as inside() makes it.
    PdfFile file(pdf);
    std::string scopes;
    for (const QPDFObjectHandle& row : itemsOf(follow(itemsOf(file.at("Root/StructTreeRoot/K")).at(0), "K"))) {
        if (!scopes.empty()) scopes += ' ';
        for (const QPDFObjectHandle& cell : itemsOf(follow(row, "K"))) {
            const bool isHeader = follow(cell, "S").isNameAndEquals("/TH");
            // A header cell needs an attribute object owned by Table, and a plain cell must not
            // have one.
            EXPECT_EQ(follow(cell, "A/O").isNameAndEquals("/Table"), isHeader);
            // The name starts with a slash, so its initial is at index 1: /Column gives C and /Row
            // gives R.
            scopes += isHeader ? follow(cell, "A/Scope").getName().at(1) : '.';
        }
    }
    return scopes;
}

TEST(TableHeaders, TheFlagsChooseTheCellsAndTheirScopes) {
    // Where a header row and a first column meet, the corner takes the column scope. Skipping the
    // header row outweighs asking for it, and its cells are then treated like those of other rows.
    // The third row has one cell, which is both first and last, so either column flag marks it.
    const std::pair<TableHeaders, std::string_view> cases[] = {
        {{}, "... ... ."},
        {{.headerRow = true}, "CCC ... ."},
        {{.headerRow = true, .firstColumn = true}, "CCC R.. R"},
        {{.skipHeaderRow = true, .headerRow = true, .firstColumn = true, .lastColumn = true}, "R.R R.R R"},
        {{.firstColumn = true}, "R.. R.. R"},
        {{.lastColumn = true}, "..R ..R R"},
    };
    const emf::Page drawn = sketch("R DPt)) DPt)) DPt)) ) R DPt)) DPt)) DPt)) ) R DPt)) )");
    for (const auto& [headers, scopes] : cases) {
        const auto correct = [&](host::Document document, host::StructElement table) {
            UpdateTableHeaderCells(document, table, headers);
        };
        EXPECT_EQ(scopesIn(corrected(inside(NodeType::Table, {drawn}), correct)), scopes);
    }
}

// Paragraphs stand in for the table, its rows and its cells, with text before and after the cells.
// Counting that text would make the first row something other than the first kid and the last cell
// something other than a cell. The second row's last P must become TH although text follows it.
TEST(TableHeaders, MarkedContentIsNeitherARowNorACell) {
    const auto pdf =
        corrected(inside(NodeType::Sect, {sketch("P t P tPt)Pt)t ) P tPt)Pt)t ) )")}),
                  [](host::Document document, host::StructElement top) {
                      UpdateTableHeaderCells(document, top.kid(0).element, {.headerRow = true, .lastColumn = true});
                  });
    EXPECT_EQ(tagTree(pdf), "Sect(P(# P(# TH(#) TH(#) #) P(# P(#) TH(#) #)))");
}

// The element is made a header cell before the Layout object is added, and the search has to
// return that very object. For an owner that was never added the result is null. The checks run
// inside the correction, while the document is open.
TEST(ElementQueries, AttributesAreFoundByTheirOwner) {
    corrected(inside(NodeType::Sect, {sketch("Pt)")}), [](host::Document document, host::StructElement top) {
        MakeHeaderCell(document, top, "Row"_atom);
        const host::Object layout = host::newAttributeObject(document, "Layout"_atom);
        top.addAttributes(layout);
        EXPECT_TRUE(FindLayoutAttributes(top) == layout);
        EXPECT_TRUE(FindHtmlAttributes(top).isNull());
    });
}

// An answer is kept from the first call on, so the grouping switch must not have been asked
// earlier in the same process. It stays off after the block ends, for whatever runs later in that
// process too.
TEST(CorrectionSwitches, EachIsOnUnlessTurnedOffAndKeepsItsFirstAnswer) {
    {
        const FeatureSwitch off(u"EnableFolvaneGroupImagesTagCorrectionFeature", false);
        EXPECT_TRUE(IsSplitTextPathElemsEnabled());
        EXPECT_FALSE(IsGroupImagesTagCorrectionEnabled());
        EXPECT_TRUE(IsTableHeaderCellTagAndScopeUpdateEnabled());
    }
    EXPECT_FALSE(IsGroupImagesTagCorrectionEnabled());
}

}  // namespace
}  // namespace vorn::test
