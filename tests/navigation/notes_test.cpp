/*
 * Converts a three-page Word document with comments into a PDF and holds the resulting text
 * annotations against expected entries. Each case states its comments and the parts of the request
 * it varies; convertWithNotes turns the notes on, and entriesOfNotes reads one key from each note
 * of a page, in the page's own order. The last case renders the page instead and looks at colours.
 * The first and third pages are 792 points high and the second 360, which the expected rectangles
 * depend on.
 */
#include <gmock/gmock.h>

#include <limits>

#include "platform/calendar.h"
#include "structure/navigation/comment_annotations.h"
#include "tests/conversion_support/conversion.h"
#include "tests/navigation/saved_navigation.h"
#include "tests/pdf_support/readers.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;

double firstOfMarch() { return platform::toOleDate({2024, 3, 1, 14, 5, 9}).value(); }

Conversion convertWithNotes(std::vector<office::Comment> comments, addin::Request request = {}) {
    office::Description document = wordDocument({emf::Page(), emf::Page(720, 360), emf::Page()});
    document.comments = std::move(comments);
    request.commentsAsNotes = true;
    return convert(std::move(document), std::move(request));
}

// The key may be a path such as AP/N/Subtype, since follow walks it. A string comes back as UTF-8
// and anything else as PDF syntax, so a missing entry reads "null".
Lines entriesOfNotes(const Conversion& made, int pageIndex, std::string_view key) {
    PdfFile file(made.pdf);
    Lines values;
    for (const QPDFObjectHandle& note : annotationsOf(file, pageIndex, "Text")) {
        QPDFObjectHandle value = follow(note, key);
        values.push_back(value.isString() ? value.getUTF8Value() : value.unparseResolved());
    }
    return values;
}

TEST(Notes, DatesCarryTheZoneAndWhatIsNoDateIsLeftOut) {
    struct Case {
        double date;
        std::optional<int> bias;
        std::optional<std::string> expected;
    };
    // The bias is in minutes and has the opposite sign of the written offset: 210 is 3 * 60 + 30
    // and gives -03'30'. A bias of 0 still writes a zone; an absent one leaves it out. A date of
    // 0, 1e20 and NaN give no string.
    const Case cases[] = {
        {firstOfMarch(), -60, "D:20240301140509+01'00'"},
        {firstOfMarch(), 0, "D:20240301140509-00'00'"},
        {firstOfMarch(), 210, "D:20240301140509-03'30'"},
        {firstOfMarch(), std::nullopt, "D:20240301140509"},
        {0, 0, std::nullopt},
        {1e20, 0, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), 0, std::nullopt},
    };
    for (const auto& [date, bias, expected] : cases) EXPECT_EQ(FormatNoteDate(date, bias), expected) << date;
}

TEST(Notes, EachCommentWithTextBecomesANoteOnItsPage) {
    // Comments count pages from 1, so page 2 is index 1 below. A comment without text, or on a
    // page past the last, leaves no note.
    const Conversion made = convertWithNotes({
        {.author = u"Zo\u00EB",
         .text = u"Why?",
         .date = firstOfMarch(),
         .page = 2,
         .x = 100,
         .y = 50,
         .color = 1,
         .open = true},
        {.author = u"Silent", .page = 2},
        {.author = u"Al", .text = u"Undated", .page = 2, .color = 9},
        {.author = u"Al", .text = u"Beyond the end", .page = 8},
    });

    EXPECT_THAT(entriesOfNotes(made, 0, "Contents"), ElementsAre());
    EXPECT_THAT(entriesOfNotes(made, 1, "Contents"), ElementsAre("Why?", "Undated"));
    EXPECT_THAT(entriesOfNotes(made, 2, "Contents"), ElementsAre());
    EXPECT_THAT(entriesOfNotes(made, 1, "T"), ElementsAre("Zo\xC3\xAB", "Al"));
    EXPECT_THAT(entriesOfNotes(made, 1, "M"),
                ElementsAre(FormatNoteDate(firstOfMarch(), platform::timeZoneBias()), "null"));
    // A note is 20 points square and hangs down from its point: on a page 360 high, y = 50 puts
    // the upper edge at 360 - 50 = 310 and the lower at 290.
    EXPECT_THAT(entriesOfNotes(made, 1, "Rect"), ElementsAre("[ 100 290 120 310 ]", "[ 0 340 20 360 ]"));
    EXPECT_THAT(entriesOfNotes(made, 1, "C"), ElementsAre("[ 0 0 1 ]", "[ 1 1 0 ]"));
    EXPECT_THAT(entriesOfNotes(made, 1, "Open"), ElementsAre("true", "false"));
}

TEST(Notes, APageRangeKeepsThemOnTheirPages) {
    const Conversion made =
        convertWithNotes({{.author = u"A", .text = u"One", .page = 1}, {.author = u"A", .text = u"Three", .page = 3}},
                         {.pages = office::Span{2, 3}});
    // The PDF starts with page 2 of the document, so its index 1 is page 3.
    EXPECT_THAT(entriesOfNotes(made, 0, "Contents"), ElementsAre());
    EXPECT_THAT(entriesOfNotes(made, 1, "Contents"), ElementsAre("Three"));
}

TEST(Notes, StandardsTakeTheColourAwayAndTheLaterOnesDemandAnAppearance) {
    struct Case {
        PDFConformance standard;
        std::string flags, color, opacity, appearance;
    };
    // 28 is 4 + 8 + 16: the print flag with no zoom and no rotation added.
    const Case cases[] = {
        {PDFConformance::None, "4", "[ 1 1 0 ]", "0.3", "null"},
        {PDFConformance::A1b, "28", "null", "null", "null"},
        {PDFConformance::A2a, "28", "null", "null", "/Form"},
        {PDFConformance::A3b, "28", "null", "null", "/Form"},
    };
    for (const auto& [standard, flags, color, opacity, appearance] : cases) {
        SCOPED_TRACE(static_cast<int>(standard));
        const Conversion made = convertWithNotes({{.author = u"A", .text = u"Note"}}, {.standard = standard});
        EXPECT_THAT(entriesOfNotes(made, 0, "F"), ElementsAre(flags));
        EXPECT_THAT(entriesOfNotes(made, 0, "C"), ElementsAre(color));
        EXPECT_THAT(entriesOfNotes(made, 0, "CA"), ElementsAre(opacity));
        EXPECT_THAT(entriesOfNotes(made, 0, "AP/N/Subtype"), ElementsAre(appearance));
    }
}

TEST(Notes, TheAppearanceIsAPaleYellowSheetInTheNotesPlace) {
    VORN_SKIP_WITHOUT_READERS();
    const Conversion made =
        convertWithNotes({{.author = u"A", .text = u"Note", .x = 100, .y = 50}}, {.standard = PDFConformance::A2b});
    expectWellFormed(made.pdf);

    const PagePicture picture = renderPage(made.pdf);
    const auto about = [](int value) { return testing::AllOf(testing::Ge(value - 3), testing::Le(value + 3)); };
    // Yellow at an opacity of 0.3 over white leaves 255 * 0.7 = 178.5 of blue. The sheet covers
    // 100 to 120 across and 50 to 70 down, so this point lies on it, the next one below it and the
    // last to its left.
    EXPECT_THAT(picture.at(110, 66), ElementsAre(255, 255, about(178)));
    EXPECT_THAT(picture.at(110, 72), ElementsAre(255, 255, 255));
    EXPECT_THAT(picture.at(98, 60), ElementsAre(255, 255, 255));
}

}  // namespace
}  // namespace vorn::test
