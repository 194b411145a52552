// No file claims a standard that it does not meet.
#include <gmock/gmock.h>

#include "tests/drawing/pictures.h"
#include "tests/standards/documents.h"

namespace vorn::test {
namespace {

using enum PDFConformance;
using testing::HasSubstr;

// A conversion that unexpectedly succeeds yields a readable text, so a failed match says so and no
// absent failure is read.
std::string causeOf(const Conversion& made) { return made.failure ? made.failure->cause : "it was saved"; }

// U+E000 is the first private use character and has no agreed meaning in Unicode. It stands on the
// second page, so a refusal must also leave nothing behind of the first: no file, no hand-over,
// and a single message.
TEST(Refusals, PrivateUseCharactersFailOnlyLevelAOfParts2And3) {
    for (const PDFConformance standard : {A1a, A1b, A2a, A2b, A3a, A3b, X1a, X3}) {
        const Conversion made =
            tryConvert({.calls = {pageSaying(u"one"), pageSaying(u"\uE000")}}, {.standard = standard});
        const bool refused = standard == A2a || standard == A3a;
        EXPECT_EQ(static_cast<int>(made.code), refused ? 8 : 0);
        EXPECT_EQ(made.handedOver, !refused);
        EXPECT_EQ(std::filesystem::exists(made.pdf), !refused);
        EXPECT_EQ(made.messages.size(), refused ? 1u : 0u);
        if (refused) {
            EXPECT_THAT(causeOf(made), HasSubstr(standard == A2a ? "PDF/A-2a" : "PDF/A-3a"));
        }
    }
}

TEST(Refusals, AProfileThatCannotBeHadIsNamed) {
    // The names cover nested parentheses, letters outside ASCII and a bare word without
    // parentheses. A missing profile is refused even when no standard is asked for, and one that
    // exists is still refused if it is for the wrong kind of colour.
    const struct {
        std::string entries;
        PDFConformance standard;
        const char* cause;
    } kCases[] = {
        {"CMYK CalCMYKProfile (Our press (old))", X1a, "\"Our press (old)\" is not installed"},
        {"CMYK CalCMYKProfile (Épée)", X3, "\"Épée\" is not installed"},
        {"CMYK CalCMYKProfile Press", None, "\"Press\" is not installed"},
        {"CMYK CalCMYKProfile (sRGB IEC61966-2.1)", X3, "\"sRGB IEC61966-2.1\" is not for CMYK"},
        {"sRGB sRGBProfile (Our screen)", A2b, "\"Our screen\" is not installed"},
    };
    for (const auto& [entries, standard, cause] : kCases) {
        const std::filesystem::path options = jobOptionsFile("< ColorConversionStrategy " + entries + " >");
        for (const auto describe : {wordDocument, workbook, presentation}) {
            const Conversion made =
                tryConvert(describe({emf::Page().fill(kInch, 0xB0503C)}), asking(standard, options));
            ASSERT_THAT(causeOf(made), HasSubstr(cause));
            // The failure has to point to the job options file, since that is where the profile
            // was named.
            EXPECT_EQ(made.failure->file, options);
        }
    }
}

TEST(Refusals, JobOptionsThatGoAgainstTheStandardAreExplained) {
    // In the last two rows CheckCompliance names a different standard from the one requested. The
    // refusal then concerns what the pages contain, transparency or device colours, and not the
    // profile.
    const struct {
        std::string entries;
        PDFConformance standard;
        const char* cause;
    } kCases[] = {
        {"ColorConversionStrategy LeaveColorUnchanged", A1b, "PDF/A-1b, as it has no output profile"},
        {"", X3, "PDF/X-3, as it has no output profile"},
        {"ColorConversionStrategy sRGB", X3, "not that of a printer"},
        {"ColorConversionStrategy sRGB CheckCompliance [PDFA2b:2010]", A1b, "a page has transparency"},
        {"ColorConversionStrategy sRGB CheckCompliance [PDFX1a:2001]", A1b, "device colours of another kind"},
    };
    for (const auto& [entries, standard, cause] : kCases) {
        EXPECT_THAT(causeOf(tryConvert(demandingDocument(), asking(standard, jobOptionsFile("< " + entries + " >")))),
                    HasSubstr(cause));
    }
}

TEST(Refusals, AVersion4ProfileWillDoOnlyFromPdfA2On) {
    const std::filesystem::path options =
        jobOptionsFile("< ColorConversionStrategy CMYK CalCMYKProfile (Artifex PS CMYK Profile) >");
    EXPECT_THAT(causeOf(tryConvert(demandingDocument(), asking(A1b, options))), HasSubstr("later ICC version"));
    // The same options with A2b go through convert, which the other tests use where a saved file
    // is expected.
    convert(demandingDocument(), asking(A2b, options));
}

TEST(Refusals, ContentThatTheStandardCannotHoldIsExplained) {
    EXPECT_THAT(causeOf(tryConvert(demandingDocument(), {.standard = A3a, .tags = false})), HasSubstr("no tags"));
    // The width of 15000 is over the limit that the message names.
    EXPECT_THAT(causeOf(tryConvert(wordDocument({emf::Page(15000, 100)}), asking(A2b))), HasSubstr("14,400 points"));

    addin::Request linked = asking(X3);
    // The flag is forced on in the records, because asking(X3) by itself gives a file that is
    // saved without links.
    linked.adjust = [](addin::Records& records) { records.options.createLinks = true; };
    EXPECT_THAT(causeOf(tryConvert(demandingDocument(), linked)), HasSubstr("links or notes"));

    office::Description wordy = demandingDocument();
    wordy.comments.front().text.assign(20000, u'x');
    EXPECT_THAT(causeOf(tryConvert(wordy, asking(A2b))), HasSubstr("too long"));
    // The same long comment is no obstacle for A1b, so the refusal above belongs to the standard
    // and not to the text alone.
    convert(wordy, asking(A1b));

    emf::Page crowded;
    // The grouping test for PDF/A-1 has 8192 elements too, but spread over two pages. Here they
    // share one page, and that is refused.
    for (int mark = 0; mark < 8192; ++mark) crowded.begin({.parent = emf::kRoot}).fill(kInch, 0).end();
    EXPECT_THAT(causeOf(tryConvert(wordDocument({crowded}), asking(A1a))), HasSubstr("too many tags"));
}

}  // namespace
}  // namespace vorn::test
