/*
 * Checks how the chosen sheets of an Excel workbook end up in one PDF. An unprotected workbook is
 * exported in a single call while the sheets that are not wanted are hidden; a protected one is
 * exported sheet by sheet and the parts are joined. The EitherWorkbook tests run over both ways,
 * with the test parameter choosing the way. Results are judged by the page texts, by the first
 * page noted for each chosen sheet and by the journal of export calls. The exportSheets helpers
 * also compare the visibility of the sheets before and after a conversion.
 */
#include "standins/office/excel.h"

#include <vorn/office/excel.h>

#include "tests/engine/fixtures.h"

namespace vorn::test {
namespace {

using addin::Records;
using office::Variant;

// Two marks that must not be confused: the engine writes kNotExported for a sheet that gave no
// page, while kUnwritten is what a slot still holds when the engine never wrote to it.
constexpr std::uint32_t kNotExported = VornConversionResult::kSheetNotExported;
constexpr std::uint32_t kUnwritten = addin::Outcome::kUnwritten;

office::Page blankPage() { return page(emf::Page()); }

office::Description fourSheets(bool isProtected) {
    // The page counts 2, 1 and 2 make the three visible sheets begin at pages 0, 2 and 3, so a
    // wrong offset shows. Requests number the sheets from 1, while the vector is indexed from 0.
    return {.application = office::Kind::Excel,
            .isProtected = isProtected,
            .sheets = {{.calls = pagesSaying({u"1a", u"1b"})},
                       {.calls = pagesSaying({u"2a"})},
                       {.calls = pagesSaying({u"3a", u"3b"})},
                       {.visible = false, .calls = pagesSaying({u"4a"})}}};
}

// Whatever comes of the conversion, every sheet must be as visible as it was.
Conversion exportSheets(office::Excel& excel, addin::Request request) {
    const std::vector<bool> before = excel.visibility();
    Conversion made = tryConvert(excel, std::move(request));
    EXPECT_EQ(excel.visibility(), before);
    return made;
}

Conversion exportSheets(office::Description description, addin::Request request) {
    office::Excel excel(std::move(description));
    return exportSheets(excel, std::move(request));
}

void refuseToHide(office::Object& sheet) {
    // Only setting the property fails, so the visibility can still be read. Setting it to visible
    // would be refused just as well.
    sheet.on(u"Visible", DISPATCH_PROPERTYPUT, [](auto&) -> Variant { throw office::ComError(E_FAIL); });
}

// The parameter is whether the workbook is protected.
class EitherWorkbook : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Excel, EitherWorkbook, testing::Bool());

TEST_P(EitherWorkbook, GivesExactlyTheChosenSheets) {
    office::Excel excel(fourSheets(GetParam()));
    const Conversion made = exportSheets(excel, {.sheets = {1, 3}});
    EXPECT_THAT(pageTexts(made.pdf), ElementsAre("1a", "1b", "3a", "3b"));
    // Pages are counted from 0 in the finished PDF. Sheet 1 fills pages 0 and 1, and sheet 3
    // follows directly at 2 because sheet 2 is left out.
    EXPECT_THAT(made.firstPages, ElementsAre(0, 2));
    using Calls = std::vector<std::string>;
    EXPECT_EQ(excel.journal(), GetParam() ? Calls({"sheet 1", "sheet 3"}) : Calls({"workbook"}));
}

TEST_P(EitherWorkbook, OfTheSampleIsTaggedWithItsRoleMap) {
    if (!haveSamples()) GTEST_SKIP();
    office::Description description = sample("excel");
    description.isProtected = GetParam();
    const std::vector<std::string> all = pageTexts(convert(description).pdf);
    ASSERT_EQ(all.size(), 8u);

    const Conversion made = exportSheets(description, {.sheets = {1, 3}});
    expectWellFormed(made.pdf);
    // Of the eight pages of the sample, 0 and 1 belong to sheet 1, and 4 and 5 to sheet 3.
    EXPECT_THAT(pageTexts(made.pdf), ElementsAre(all[0], all[1], all[4], all[5]));
    EXPECT_THAT(made.firstPages, ElementsAre(0, 2));
    EXPECT_THAT(pdfSource(made.pdf), HasSubstr("/Worksheet /Sect"));
    // The /S key counts structure elements only and passes over the role map entry checked above.
    // One element is expected for each chosen sheet.
    EXPECT_EQ(countOf(pdfSource(made.pdf), "/S /Worksheet"), 2u);
}

TEST_P(EitherWorkbook, IsNeverCutShortInSilence) {
    office::Description description = fourSheets(GetParam());
    // Index 2 is sheet 3, whose two good pages are delivered before the damaged one. Those pages
    // must not be handed over as if the sheet were complete.
    description.sheets[2].calls.push_back(damagedPage());
    office::Excel excel(description);
    const Conversion made = exportSheets(excel, {.sheets = {1, 3}});
    EXPECT_EQ(made.code, Code::Failed);
    EXPECT_FALSE(made.handedOver);
    // A protected workbook needs one call for each of the two sheets, a plain one a single call. A
    // larger number would mean a second attempt.
    EXPECT_EQ(excel.journal().size(), GetParam() ? 2u : 1u) << "The failed export was run again.";

    EXPECT_EQ(exportSheets(fourSheets(GetParam()), {.sheets = {1, 3}, .onProgress = cancelAt(3)}).code,
              Code::Cancelled);
}

TEST_P(EitherWorkbook, WritesNothingThroughAnIncompleteResultArray) {
    std::uint32_t word = kUnwritten;
    // Two sheets are chosen, but one array has a single address and the other a null as its
    // second. The first address is usable in both and must still stay unwritten, so the array has
    // to be checked as a whole before anything is stored.
    for (const std::vector<std::uint32_t*>& addresses : {std::vector{&word}, {&word, nullptr}}) {
        const Variant array =
            Variant::ofArray(VT_INT_PTR, platform::makeSafeArray<std::uint32_t*>(VT_INT_PTR, addresses));
        const Conversion made = exportSheets(
            fourSheets(GetParam()), {.sheets = {1, 3}, .adjust = [&](Records& r) { r.result.excelPageInfo = array; }});
        EXPECT_EQ(made.code, Code::Failed);
        EXPECT_EQ(word, kUnwritten);
    }
}

TEST_P(EitherWorkbook, WithoutTheArraysIsExportedOnlyWhenProtected) {
    const Conversion made =
        exportSheets(fourSheets(GetParam()), {.adjust = [](Records& r) { r.options.pageSelection = {}; }});
    ASSERT_EQ(made.code, GetParam() ? Code::Success : Code::Failed);
    if (GetParam()) {
        // Without a selection the protected workbook gives its visible sheets, so 4a from the
        // hidden sheet is missing.
        EXPECT_THAT(pageTexts(made.pdf), ElementsAre("1a", "1b", "2a", "3a", "3b"));
    }
}

TEST_P(EitherWorkbook, LosesItsTrailingBlankPagesButNeverItsFirst) {
    office::Description description = workbook({});
    description.isProtected = GetParam();
    // Only the two blank pages at the end go. The one between a and b stays, as it is followed by
    // content.
    description.sheets[0].calls = {pageSaying(u"a"), blankPage(), pageSaying(u"b"), blankPage(), blankPage()};
    EXPECT_THAT(pageTexts(convert(description).pdf), ElementsAre("a", "", "b"));

    // With nothing but blank pages the first is kept, so the sheet still has a page.
    description.sheets[0].calls = {blankPage(), blankPage()};
    EXPECT_THAT(pageTexts(convert(description).pdf), ElementsAre(""));
}

TEST(Excel, NothingPointsAtADeletedPageAndLaterSheetsFindTheirOwn) {
    // Excel counts the pages that it delivers: the blank one is page 1, and the second sheet begins with page 2.
    emf::Page links;
    links.font({})
        .text({72, 90}, u"1a")
        .link({0, 0, 50, 50}, emf::Destination{1})
        .link({0, 60, 50, 50}, emf::Destination{2});
    emf::Page retried;
    retried.font({}).text({72, 90}, u"2a").embeddedPostScript({72, 100, 50, 50});

    office::Description description = fourSheets(true);
    description.sheets[0].calls = {page(links), blankPage(), office::Outline{1, 0, u"Early", 1}};
    description.sheets[1].calls = {page(retried), office::Outline{2, 0, u"Late", 1}, office::Outline{3, 0, u"Own", 2}};

    // Excel delivers pages 0, 1 and 2, and the PDF keeps 0 and 2 as its first and second. The link
    // to 2 and the bookmark Own must therefore move to the second page, while the link to 1, Early
    // and Late lose their target.
    const Conversion made = exportSheets(description, {.sheets = {1, 2}});
    expectWellFormed(made.pdf);
    EXPECT_THAT(pageTexts(made.pdf), ElementsAre("1a", "2a"));
    EXPECT_THAT(made.firstPages, ElementsAre(0, 1));
    EXPECT_THAT(pdfOutline(made.pdf), HasSubstr("\"Own\"\t#page=2"));
    EXPECT_EQ(countOf(pdfSource(made.pdf), "/XYZ"), 2u) << "Only one link and one bookmark have a page to go to.";
    // The line end keeps the /Pages nodes out of the count.
    EXPECT_EQ(countOf(pdfSource(made.pdf), "/Type /Page\n"), 2u);
}

TEST(Excel, ASheetNumberOutOfOrderEndsTheChoosing) {
    const Conversion made = exportSheets(fourSheets(false), {.sheets = {3, 1}});
    EXPECT_THAT(pageTexts(made.pdf), ElementsAre("3a", "3b"));
    // Sheet 1 after sheet 3 breaks the rising order, so the choice stops at sheet 3. The second
    // slot is not written at all, not even as not exported.
    EXPECT_THAT(made.firstPages, ElementsAre(0, kUnwritten));
}

TEST(Excel, ExportsNothingWhenASheetCannotBeHidden) {
    office::Excel excel(fourSheets(false));
    refuseToHide(excel.sheet(2));
    EXPECT_EQ(exportSheets(excel, {.sheets = {1}}).code, Code::Cancelled);
    // An export with the wrong sheets visible would contain too much, so not even one call may be
    // made.
    EXPECT_THAT(excel.journal(), IsEmpty());
}

TEST(Excel, ARefusedExportKeepsItsCode) {
    office::Excel excel(fourSheets(false));
    excel.document().refuse(mso::excel::Workbook::kExportAsFixedFormat, kVornExportRefused);
    EXPECT_EQ(exportSheets(excel, {.sheets = {2}}).code, Code::ExportRefused);
}

TEST(ProtectedWorkbook, SkipsSheetsThatFailWithoutAPage) {
    // The empty sheet fails after beginning its document, and the hidden one before.
    office::Description description = fourSheets(true);
    description.sheets[0].calls.clear();
    const Conversion made = exportSheets(description, {.sheets = {1, 2, 3, 4}});
    EXPECT_THAT(pageTexts(made.pdf), ElementsAre("2a", "3a", "3b"));
    // Skipped sheets take up no pages: sheet 2 begins at 0 and sheet 3 at 1.
    EXPECT_THAT(made.firstPages, ElementsAre(kNotExported, 0, 1, kNotExported));

    // Both chosen sheets give no page, so there is nothing to skip to and the conversion fails.
    EXPECT_EQ(exportSheets(description, {.sheets = {1, 4}}).code, Code::Failed);
}

TEST(ProtectedWorkbook, FailsForASheetThatCannotBeFetched) {
    // Sheet 9 does not exist. Unlike a sheet that gives no page, it is not skipped, although sheet
    // 1 could be exported.
    EXPECT_EQ(exportSheets(fourSheets(true), {.sheets = {1, 9}}).code, Code::Failed);
}

TEST(ProtectedWorkbook, ExportsAProtectedChartAsItsOnlyVisibleSheet) {
    office::Description description = fourSheets(true);
    description.sheets[0].chart = description.sheets[1].chart = description.sheets[1].isProtected = true;

    office::Excel excel(description);
    const Conversion made = exportSheets(excel, {});
    // Sheets 1 and 2 are both charts, but only the protected one goes through the workbook. The
    // others have to be hidden for that call, or their pages would come along.
    EXPECT_THAT(excel.journal(), ElementsAre("sheet 1", "workbook", "sheet 3"));
    EXPECT_THAT(pageTexts(made.pdf), ElementsAre("1a", "1b", "2a", "3a", "3b"));
    EXPECT_THAT(made.firstPages, ElementsAre(0, 2, 3));

    refuseToHide(excel.sheet(2));
    // When hiding fails, the chart is skipped and the rest goes on. Sheet 3 then begins at 2 and
    // not at 3, because the chart's page is gone.
    EXPECT_THAT(exportSheets(excel, {}).firstPages, ElementsAre(0, kNotExported, 2));
}

}  // namespace
}  // namespace vorn::test
