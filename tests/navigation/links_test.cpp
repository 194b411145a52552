/*
 * Draws pages that carry links, converts them as Word documents or workbooks, and compares what
 * the finished PDF holds with short readings such as "URI ...", "Launch ...", "page 0 at 0 792" or
 * "nowhere". Links are read in the order in which they were drawn, and a target that yields none
 * leaves no gap, so an exact list shows both what survived and what was dropped. Pages count from
 * zero. Drawn positions run down from the top of a page, those in the PDF up from its bottom.
 * Tests that depend on the launching of shares hold a FeatureSwitch while they convert.
 */
#include <gmock/gmock.h>

#include <limits>

#include "platform/text.h"
#include "tests/conversion_support/conversion.h"
#include "tests/navigation/existence_checks.h"
#include "tests/navigation/saved_navigation.h"
#include "tests/pdf_support/readers.h"
#include "tests/pdf_support/tags.h"
#include "tests/support/code_page.h"

namespace vorn::test {
namespace {

using emf::NodeType;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

constexpr emf::Box kArea{72, 80, 100, 14};

// Gives every target the same rectangle, so that only the order of the annotations tells the links
// apart.
emf::Page pageLinkingTo(const std::vector<std::u16string>& targets) {
    emf::Page drawn;
    drawn.text({72, 90}, u"Links");
    for (const std::u16string& target : targets) drawn.link(kArea, target);
    return drawn;
}

TEST(Links, AddressesAreEscapedUtf8AndOnlyExcelKeepsBrackets) {
    // The accented letter becomes its UTF-8 bytes C3 A9 and the emoji F0 9F 98 80, while the "#"
    // stays as the start of the fragment. The empty target yields no annotation, so three targets
    // give two links.
    const emf::Page drawn = pageLinkingTo({u"https://example.org/caf\u00E9 \U0001F600#top", u"", u"http://[::1]/a b"});
    const std::string first = "URI https://example.org/caf%C3%A9%20%F0%9F%98%80#top";

    EXPECT_THAT(linksOf(convert(wordDocument({drawn})).pdf), ElementsAre(first, "URI http://%5B::1%5D/a%20b"));
    EXPECT_THAT(linksOf(convert(workbook({drawn})).pdf), ElementsAre(first, "URI http://[::1]/a b"));
    EXPECT_THAT(linksOf(convert(wordDocument({drawn}), {.links = false}).pdf), ElementsAre());
}

TEST(Links, FilesBesideTheDocumentAreNamedFromThePdf) {
    // The first name is unescaped and found in the document's own folder. The second resolves to
    // C:\docs\old and is then expressed from the PDF's folder, hence "..\old". The last one asks
    // for an entry in the table of contents of a file that does not exist, and is dropped, which
    // leaves four links of five.
    office::Description document = wordDocument({pageLinkingTo(
        {u"Pl%20an.xlsx", u"../old/\u03A9.docx", u"file:///D:/data/a.csv", uR"(sub\b.txt)", u"gone.docx#_Toc42"})});
    document.fullName = uR"(C:\docs\2024\report.docx)";
    const auto savingAs = [](const char16_t* output) {
        // The output path decides the folder from which the PDF names its files, so it is replaced
        // in the request's records just for this conversion.
        return addin::Request{.adjust = [=](addin::Records& records) { records.context.outputPath = output; }};
    };

    const Conversion beside = convert(document, savingAs(uR"(C:\docs\2024\report.pdf)"));
    EXPECT_THAT(linksOf(beside.pdf), ElementsAre("Launch Pl an.xlsx", "Launch ..\\old\\\xCE\xA9.docx",
                                                 R"(Launch D:\data\a.csv)", R"(Launch sub\b.txt)"));
    // In the raw file specification the drive is the first component, without its colon, and the
    // separators are solidi: D:\data\a.csv is written /D/data/a.csv.
    EXPECT_EQ(PdfFile(beside.pdf).source("Root/Pages/Kids/0/Annots/2/A/F/F"), "(/D/data/a.csv)");
    // The document stays in C:\docs\2024 while the PDF goes to C:\docs\out, so the same target now
    // needs a step up and back down.
    EXPECT_EQ(linksOf(convert(document, savingAs(uR"(C:\docs\out\report.pdf)")).pdf).at(0),
              R"(Launch ..\2024\Pl an.xlsx)");

    // A hyperlink base takes the place of the document's folder. Joined to a web address, the
    // target is a URI and keeps its %20 instead of being unescaped into a file name.
    document.hyperlinkBase = u"https://example.org/files/";
    EXPECT_EQ(linksOf(convert(document).pdf).at(0), "URI https://example.org/files/Pl%20an.xlsx");
}

TEST(Links, WhatMayReachAnotherMachineIsNeverLookedUpAndIsLaunchedOnlyWhereSharesMayBe) {
    office::Description onShare = wordDocument({pageLinkingTo({
        uR"(\\host\share\notes.docx#_Toc9)",
        u"//host/share/other.docx#_Toc2",
        u"file://host/share/tool.exe",
        uR"(\\host\share\tool.exe)",
        uR"(\\?\UNC\host\share\tool.exe)",
        u"%5C%5Chost%5Cshare%5Ctool.exe",
        u"file:%2F%2Fhost%2Fshare%2Ftool.exe",
        uR"(\\?\GLOBALROOT\Device\Mup\host\share\tool.exe)",
        uR"(\??\UNC\host\share\tool.exe#_Toc3)",
        u" \\\\host\\share\\tool.exe#_Toc4",
        u"\u00A0\\\\host\\share\\tool.exe#_Toc5",
        u"\u3000\\\\host\\share\\tool.exe#_Toc6",
        u"\uFEFF\\\\host\\share\\tool.exe",
        u"tool.exe",
        u"beside.docx#_Toc1",
        uR"(\\\host\share\tool.exe)",
        u"\uFF3C\uFF3Chost\uFF3Cshare\\tool.exe",
        u"file\uFF1A\uFF0F\uFF0Fhost\uFF0Fshare\\tool.exe",
        u"\u00A5\u00A5host\u00A5share\\tool.exe",
        uR"(C:\missing.docx#_Toc1)",
        uR"(C:\tool.exe)",
        uR"(C:\..\host\share\tool.exe)",
    })});
    // With the document itself on a share, the bare names tool.exe and beside.docx lead to that
    // share too, although nothing in their own text says so.
    onShare.fullName = uR"(\\host\share\report.docx)";
    office::Description withShareBase = wordDocument({pageLinkingTo({u"a.docx"})});
    withShareBase.hyperlinkBase = uR"(\\host\docs)";
    const std::string tool = "URI file://host/share/tool.exe";
    const std::string launchTool = R"(Launch \\host\share\tool.exe)";
    const std::string launchLocalTool = R"(Launch C:\host\share\tool.exe)";
    // The result is discarded: the call only empties the record, so that the exact list compared
    // at the end holds no checks made by earlier tests.
    takeExistenceChecks();

    {
        // With the switch off, the first fifteen targets become file URLs with their fragments
        // kept. The next four, which no file URL can name, give no link, and neither does the
        // missing C: file. Only the last two launch.
        const FeatureSwitch launchShares(u"4179073", false);
        EXPECT_THAT(linksOf(convert(onShare).pdf),
                    ElementsAre("URI file://host/share/notes.docx#_Toc9", "URI file://host/share/other.docx#_Toc2",
                                tool, tool, tool, tool, tool, tool, tool + "#_Toc3", tool + "#_Toc4", tool + "#_Toc5",
                                tool + "#_Toc6", tool, tool, "URI file://host/share/beside.docx#_Toc1",
                                R"(Launch C:\tool.exe)", launchLocalTool));
        EXPECT_THAT(linksOf(convert(withShareBase).pdf), ElementsAre("URI file://host/docs/a.docx"));
        // Fifteen is the number of file URLs above: the two launches of files on C: are gone under
        // the standard.
        EXPECT_THAT(linksOf(convert(onShare, {.standard = PDFConformance::A2b}).pdf), testing::SizeIs(15));
    }
    // The earlier switch went out of scope with its block, so the two settings do not overlap. Now
    // the seven share targets with a _Toc fragment are dropped as well, and the four that had no
    // file URL launch as they are written.
    const FeatureSwitch launchShares(u"4179073", true);
    // Whether a link into a shared file's table of contents leads anywhere could only be learnt from the server.
    EXPECT_THAT(
        linksOf(convert(onShare).pdf),
        ElementsAre(launchTool, launchTool, launchTool, launchTool, launchTool, launchTool, launchTool, launchTool,
                    R"(Launch \\\host\share\tool.exe)", "Launch \uFF3C\uFF3Chost\uFF3Cshare\\tool.exe",
                    "Launch file\uFF1A\uFF0F\uFF0Fhost\uFF0Fshare\\tool.exe",
                    "Launch \u00A5\u00A5host\u00A5share\\tool.exe", R"(Launch C:\tool.exe)", launchLocalTool));
    EXPECT_THAT(linksOf(convert(withShareBase).pdf), ElementsAre(R"(Launch \\host\docs\a.docx)"));

    // The link to this machine shows that the questions are seen.
    if (const auto checks = takeExistenceChecks()) {
        // The document on the share is converted three times but asks only twice, which fits the
        // conversion to PDF/A launching no file. No name on the share may appear here.
        EXPECT_THAT(*checks, ElementsAre(R"(C:\missing.docx#_Toc1)", R"(C:\missing.docx#_Toc1)"));
    }
}

// A reader in one code page of Windows takes each of these targets, bases and folders for a share or a URL, wherever
// the document is converted: an acute accent that is a solidus in Greek, a caron S that is a backslash in Portuguese,
// an ellipsis that is a full stop in a western OEM code page and a colon in a Cyrillic one, fullwidth letters. A
// verbatim path has no solidus. Where such a reading only begins a relative name with a root, or puts a solidus into a
// verbatim path's name, it leads no farther than the name as written, and the file launches.
TEST(Links, WhatAReaderInAnyCodePageTakesForAnotherMachineIsNoLinkWhileLocalFilesLaunch) {
    requestedCodePage();
    const FeatureSwitch launchShares(u"4179073", false);
    // The same text serves as the start of a target, as the hyperlink base and as the document's
    // folder, because each of the three can supply the beginning of the final path.
    const std::u16string share = u"\u00B4\u00B4host\u00B4share";
    // The first eight must vanish and the last seven must launch, in this order. A single leading
    // look-alike is harmless, as "\ablony" stays on the current drive, but two in a row, or one
    // followed by a real backslash, read as the start of a share.
    office::Description targets = wordDocument({pageLinkingTo({
        share + u"\\x.docx",
        u"\u0160\u0160host\u0160share\\x.docx",
        u"\u0160\\host\\share\\x.docx",
        u"C:\\\u2026\u2026\\host\\share\\x.docx",
        u"\uFF57\uFF57\uFF57.host/share/x.docx",
        uR"(\\?\C:/Docs/x.docx)",
        uR"(\\?\C:\Docs/x.docx)",
        u"Notes\u2026\\x.docx",
        u"C:\\Docs\\\u8CC7\u6599.docx",
        u"C:\\Docs\\Caf\u00E9 \u2026.docx",
        uR"(sub\x.docx)",
        u"\u0160ablony\\dopis.docx",
        u"\u0160kola\\rozvrh.docx",
        u"\u00B4quoted\\x.docx",
        u"\\\\?\\C:\\Docs\\a\u00B4b.docx",
    })});
    office::Description withBase = wordDocument({pageLinkingTo({u"x.docx"})});
    withBase.hyperlinkBase = share;
    office::Description withRelativeBase = wordDocument({pageLinkingTo({u"x.docx"})});
    withRelativeBase.hyperlinkBase = u"\u0160ablony";
    office::Description inFolder = wordDocument({pageLinkingTo({u"x.docx"})});
    inFolder.fullName = share + u"\\report.docx";

    EXPECT_THAT(linksOf(convert(targets).pdf),
                ElementsAre("Launch C:\\Docs\\\u8CC7\u6599.docx", "Launch C:\\Docs\\Caf\u00E9 \u2026.docx",
                            R"(Launch sub\x.docx)", "Launch \u0160ablony\\dopis.docx", "Launch \u0160kola\\rozvrh.docx",
                            "Launch \u00B4quoted\\x.docx", "Launch \\\\?\\C:\\Docs\\a\u00B4b.docx"));
    EXPECT_THAT(linksOf(convert(withBase).pdf), ElementsAre());
    // Only one separator can be read at the front of this joined path, so it still launches,
    // unlike the base that begins with two.
    EXPECT_THAT(linksOf(convert(withRelativeBase).pdf), ElementsAre("Launch \u0160ablony\\x.docx"));
    EXPECT_THAT(linksOf(convert(inFolder).pdf), ElementsAre());
}

// A reader takes the bytes of F in its own code page; what this one lacks is written as a question mark.
TEST(Links, AFileSpecificationNamesItsFileInTheCodePageAndNeverByALookAlike) {
    const bool japanese = test::requestedCodePage() == 932;
    // Shares must be launchable here: with the switch off the two look-alike targets would give no
    // link, and the indices used below would no longer match the annotations.
    const FeatureSwitch launchShares(u"4179073", true);
    const std::u16string targets[] = {u"C:\\Docs\\\u8CC7\u6599.docx", u"\uFF3C\uFF3Chost\uFF3Cshare\\x.docx",
                                      u"\u00A5\u00A5host\u00A5share\\x.docx"};
    // The real backslashes become solidi, but a look-alike keeps its own byte or turns into a
    // question mark, never into a separator. The yen sign is the byte A5 in the western code page
    // and has none in the Japanese one, where the fullwidth backslash is the pair 81 5F.
    const std::string inWestern[] = {"/C/Docs/??.docx", "??host?share/x.docx", "\xA5\xA5host\xA5share/x.docx"};
    const std::string inJapanese[] = {"/C/Docs/\x8E\x91\x97\xBF.docx", "\x81\x5F\x81\x5Fhost\x81\x5Fshare/x.docx",
                                      "??host?share/x.docx"};

    const Conversion made = convert(wordDocument({pageLinkingTo({std::begin(targets), std::end(targets)})}));
    PdfFile file(made.pdf);
    for (std::size_t index = 0; index < std::size(targets); ++index) {
        const std::string action = "Root/Pages/Kids/0/Annots/" + std::to_string(index) + "/A/";
        // UF is Unicode and holds the target unchanged whatever the code page, so a name that F
        // can only give in question marks is still complete here.
        EXPECT_EQ(file.at(action + "F/UF").getUTF8Value(), platform::toUtf8(targets[index]));
        EXPECT_EQ(file.at(action + "F/F").getStringValue(), (japanese ? inJapanese : inWestern)[index]) << index;
    }
}

TEST(Links, UnderAStandardTheyPrintAndLaunchNothing) {
    emf::Page drawn = pageLinkingTo({u"https://example.org", uR"(C:\a.docx)"});
    drawn.link(kArea, emf::Destination{0, {0, 0}});

    // The launch of C:\a.docx is the only one of the three links that is lost.
    const Conversion made = convert(wordDocument({drawn}), {.standard = PDFConformance::A2b});
    EXPECT_THAT(linksOf(made.pdf), ElementsAre("URI https://example.org", "page 0 at 0 792"));
    PdfFile file(made.pdf);
    for (const QPDFObjectHandle& link : annotationsOf(file, 0, "Link")) {
        // The value 4 is the Print flag alone, so neither Hidden nor NoView may be set beside it.
        EXPECT_EQ(follow(link, "F").unparse(), "4");
        EXPECT_EQ(follow(link, "Border").unparse(), "[ 0 0 0 ]");
        EXPECT_EQ(follow(link, "C").unparse(), "[ 0 0 0 ]");
        EXPECT_EQ(follow(link, "H").unparse(), "/I");
    }
}

TEST(Links, InternalOnesArePlacedWithTheBoxOfTheirTargetPage) {
    emf::Page first, second(720, 360);
    // Page 1 is 360 high, so 20.25 from its top is 339.75 from its bottom, read as 340. With the
    // height of the linking page it would be about 772. There is no page 2, and that link is kept
    // but leads nowhere.
    first.link(kArea, emf::Destination{1, {10.5f, 20.25f}}).link(kArea, emf::Destination{2, {0, 0}});
    // Going back, the height is that of the first page, 792 - 100 = 692. The link of the page to
    // itself gives 360 - 2 = 358.
    second.link(kArea, emf::Destination{0, {72, 100}}).comment(emf::internalLinkComment(kArea, {1, {1, 2}}));

    const Conversion made = convert(wordDocument({first, second}));
    EXPECT_THAT(linksOf(made.pdf, 0), ElementsAre("page 1 at 11 340", "nowhere"));
    EXPECT_THAT(linksOf(made.pdf, 1), ElementsAre("page 0 at 72 692", "page 1 at 1 358"));
}

TEST(Links, EachFormOfRectangleLandsOnThePage) {
    // The far edges are summed before anything is limited to 32768 either way: -1e9 plus an
    // infinite width ends at 32768, not at 0. An edge that is not a number counts as 0, so both
    // horizontal edges land on 792.
    constexpr float kInfinite = std::numeric_limits<float>::infinity();
    constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
    const std::u16string url = u"https://example.org/an/address/long/enough";
    // A rectangle is given as left, top, width and height, and expected as left, bottom, right and
    // top: 20 + 40 = 60 from the top is 732 from the bottom. A transform leads straight to PDF
    // space, with no further flip: under the second matrix x runs from 2 * 10 + 5 = 25 to 85, and
    // y from 700 - 2 * 60 = 580 to 660. The quarter turn swaps the sides, so the corners have to
    // be sorted again.
    const std::pair<emf::Fields, std::array<double, 4>> cases[] = {
        {emf::externalLinkFloatComment({10.5f, 20, 30, 40}, url), {10.5, 732, 40.5, 772}},
        {emf::externalLinkComment({10, 20, 30, 40}, u"www.a.org"), {10, 732, 40, 772}},
        {emf::externalLinkComment({10, 20, 30, 40}, url, {{2, 0, 0, -2, 5, 700}}), {25, 580, 85, 660}},
        {emf::internalLinkComment({10, 20, 30, 40}, {}, {{0, 1, -1, 0, 100, 200}}), {40, 210, 80, 240}},
        {emf::externalLinkFloatComment({-1e9f, kNotANumber, kInfinite, 1}, url), {-32768, 792, 32768, 792}},
        {emf::externalLinkFloatComment({0, -32700, 1, 32700}, url), {0, 792, 1, 32768}},
    };
    emf::Page drawn;
    for (const auto& [comment, expected] : cases) drawn.comment(comment);

    PdfFile file(convert(wordDocument({drawn})).pdf);
    const auto links = annotationsOf(file, 0, "Link");
    // This has to stop the test, since the loop uses the position of a link as an index into the
    // cases.
    ASSERT_EQ(links.size(), std::size(cases));
    for (std::size_t index = 0; index < links.size(); ++index) {
        EXPECT_THAT(rectOf(links[index]), Pointwise(DoubleNear(0.01), cases[index].second)) << index;
    }
}

TEST(Links, OnlyThoseInALinkOrReferenceJoinTheTagsAndARetriedPageHasThemOnce) {
    emf::Page drawn;
    // The paragraph stays open until the second end() two lines below. This link lies directly in
    // it, so it becomes an annotation but gets no place among the tags.
    drawn.begin({.type = NodeType::P, .parent = emf::kRoot}).text({72, 60}, u"See").link(kArea, u"www.outside.org");
    drawn.begin(NodeType::Link).text({72, 90}, u"web").link(kArea, u"www.inside.org").end();
    drawn.begin(NodeType::Reference).text({72, 120}, u"next").link(kArea, emf::Destination{1, {0, 0}}).end().end();
    emf::Page retried = drawn;
    // The copy differs from the first page only in the PostScript, which makes the page be drawn
    // again, so both rounds of the loop can expect the same result.
    retried.embeddedPostScript({72, 200, 50, 50});

    for (const emf::Page& second : {drawn, retried}) {
        office::Description document = wordDocument({drawn, second});
        document.calls.push_back(office::Outline{.title = u"Second", .page = 1});
        const Conversion made = convert(document, {.refinement = false});

        // Links left over from an abandoned attempt would show here as additional children, and
        // below as repeated entries in the list.
        EXPECT_EQ(tagTree(made.pdf), "P(# Link(# @) Reference(# @)) P(# Link(# @) Reference(# @))");
        expectSoundStructure(made.pdf);
        for (const int index : {0, 1}) {
            EXPECT_THAT(linksOf(made.pdf, index),
                        ElementsAre("URI www.outside.org", "URI www.inside.org", "page 1 at 0 792"));
        }
        EXPECT_THAT(bookmarksOf(made.pdf), ElementsAre("Second: page 1 at 0 792"));
    }
}

// Office counts four pages here; the second and the fourth are empty, and are deleted at the end of their passes.
TEST(Links, NothingLeadsToADeletedPageOfAWorkbookAndLaterSheetsFindTheirOwn) {
    emf::Page linking;
    linking.text({72, 90}, u"Cells");
    // Targets use Office's own count over the whole book. Pages 0 and 2 survive as 0 and 1, and
    // links to 1 and 3 must lead nowhere instead of sliding to a neighbour.
    for (const std::uint32_t target : {0, 1, 2, 3}) linking.link(kArea, emf::Destination{target, {0, 0}});
    emf::Page retried = linking;
    retried.embeddedPostScript({72, 200, 50, 50});
    emf::Page empty;
    // A link without any drawing does not save a page from being deleted.
    empty.link(kArea, emf::Destination{0, {0, 0}});

    using office::Outline;
    office::Description book{.application = office::Kind::Excel, .isProtected = true};
    // The first title points to a page deleted at the end of this sheet's own pass, and must still
    // be kept as the parent of the second.
    book.sheets.push_back({.calls = {page(linking), page(empty), Outline{.id = 1, .title = u"Before", .page = 1},
                                     Outline{.parent = 1, .title = u"First", .page = 0}}});
    // Here page 1 was deleted before this pass began, and page 2 is this sheet's first page, since
    // outlines do not count anew with each sheet. The retried page shows that a second attempt
    // keeps the same numbering.
    book.sheets.push_back({.calls = {page(retried), page(empty), Outline{.id = 2, .title = u"After", .page = 1},
                                     Outline{.parent = 2, .title = u"Second", .page = 2}}});

    const Conversion made = convert(book);
    ASSERT_EQ(PdfFile(made.pdf).pages().size(), 2u);
    for (const int index : {0, 1}) {
        EXPECT_THAT(linksOf(made.pdf, index), ElementsAre("page 0 at 0 792", "nowhere", "page 1 at 0 792", "nowhere"));
    }
    EXPECT_THAT(bookmarksOf(made.pdf), ElementsAre("Before: nowhere", "-First: page 0 at 0 792", "After: nowhere",
                                                   "-Second: page 1 at 0 792"));
    expectWellFormed(made.pdf);
}

}  // namespace
}  // namespace vorn::test
