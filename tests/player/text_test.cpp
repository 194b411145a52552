/*
 * Plays EMF records that write text and checks them either by the colour in each cell of a four by
 * four picture or by the text read back from the PDF. A TextRecord holds the fields of one record,
 * write() appends it to a drawing, and written() first sets the font and the alignment it depends
 * on. The tests of joined and turned letters instead go through converted() and inkOf(), which
 * reduce a small page to a string that can be compared or searched.
 */
#include <gmock/gmock.h>

#include "tests/player/drawing.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// These are values, not independent flags: kCenter (6) contains kRight's bit, and kBaseline (24)
// contains kBottom's.
enum Align { kTop = 0, kAtPosition = 1, kRight = 2, kCenter = 6, kBottom = 8, kBaseline = 24 };
enum Option { kOpaque = 2, kClipped = 4, kRightToLeft = 0x80, kAdvancePairs = 0x2000 };

// Its full block fills a cell of the picture: 200 pixels wide, and reaching from 50 below the baseline to 240 above.
const emf::Font kBlocks{.face = u"DejaVu Sans", .size = 31.2f};
constexpr char16_t kBlock[] = u"\u2588", kTwoBlocks[] = u"\u2588\u2588";

struct TextRecord {
    int x = 0, y = 0;
    std::u16string units = kBlock;
    Fields advances;
    int options = 0;
    Fields box{0, 0, 0, 0};
    int graphicsMode = 1;
};

Drawing& write(Drawing& drawing, const TextRecord& text) {
    const Fields units = Fields().utf16(text.units).alignToWord();
    // The 8-byte record header and 17 four-byte fields put the text at offset 76. Advances follow
    // the padded text, so after two blocks (4 bytes) they start at 80.
    Fields fields{0, 0, 0, 0, text.graphicsMode, 0, 0, text.x, text.y, std::ssize(text.units), 76, text.options};
    fields.raw(text.box).i32(text.advances.size() > 0 ? 76 + units.size() : 0);
    return drawing(kExtTextOutW, fields.raw(units).raw(text.advances));
}

// The drawing is taken by value, so a shared beginning such as flipped or yellow is not changed by
// the cases built on it.
Drawing written(int align, const TextRecord& text, Drawing drawing = {}, const emf::Font& font = kBlocks) {
    drawing.font(font);
    return write(drawing(kSetTextAlign, {align}), text);
}

TEST(Player, TextLiesWhereItsAlignmentAndAdvancesSay) {
    emf::Font upwards = kBlocks;
    upwards.angle = 90;
    const Drawing flipped = Drawing()(kSetMapMode, {8})(kSetViewportExt, {1, -1});
    // With kAtPosition the record's own 0, 0 is ignored. This block starts at x 200 and moves the
    // position on, so the second write() below lands at 400.
    Drawing twice = written(kBaseline | kAtPosition, {}, Drawing()(kMoveTo, {200, 400}));

    // In a pair the second number moves the next glyph up: from baseline 600, {200, 400} puts the
    // second block at x 200 on baseline 200, in the top row. Turned by 90 degrees, the two blocks
    // climb from y 800 to 400, left of x 200. Under the flipped axis y -400 is 400 on the page;
    // the block stands above it in mode 1 and hangs below it in mode 2.
    expectPictures({
        {"baseline", written(kBaseline, {200, 400, kTwoBlocks}), ".... .KK. .... ...."},
        {"top right", written(kTop | kRight, {400, 350}), ".... .... .K.. ...."},
        {"bottom centre", written(kBottom | kCenter, {400, 450, kTwoBlocks}), ".... .KK. .... ...."},
        {"half of the baseline's bits", written(kBaseline - kBottom, {200, 400}), ".... .K.. .... ...."},
        {"advances", written(kBaseline, {0, 200, kTwoBlocks, {600, 200}}), "K..K .... .... ...."},
        {"advances in pairs", written(kBaseline, {0, 600, kTwoBlocks, {200, 400, 0, 0}, kAdvancePairs}),
         ".K.. .... K... ...."},
        {"escapement", written(kBaseline, {200, 800, kTwoBlocks}, {}, upwards), ".... .... K... K..."},
        {"upright when y grows upwards", written(kBaseline, {0, -400}, flipped), ".... K... .... ...."},
        {"mirrored in the advanced mode", written(kBaseline, {.y = -400, .graphicsMode = 2}, flipped),
         ".... .... K... ...."},
        {"from the current position", write(twice, {}), ".... .KK. .... ...."},
    });
}

TEST(Player, TextHasItsBackgroundRulesAndClip) {
    const Drawing yellow = Drawing()(kSetBkColor, {kYellow});
    // Spaces leave no ink, so these cases show the background or the rule alone. Two advances of
    // 300 make an opaque cell 600 wide, which colours three cells.
    const std::u16string spaces(2, u' ');
    const emf::Font underlined{.size = 300, .color = 0x0000FF, .underline = true};
    const emf::Font struckOut{.size = 300, .color = 0x0000FF, .strikeOut = true};

    expectPictures({
        {"opaque box", written(kBaseline, {0, 200, kBlock, {}, kOpaque, {0, 0, 400, 400}}, yellow),
         "KY.. YY.. .... ...."},
        {"opaque cell", written(kBaseline, {0, 400, spaces, {300, 300}}, Drawing(yellow)(kSetBkMode, {2})),
         ".... YYY. .... ...."},
        {"clipped", written(kBaseline, {0, 200, kTwoBlocks, {}, kClipped, {200, 0, 800, 800}}), ".K.. .... .... ...."},
        {"underline", written(kBaseline, {0, 330, spaces, {200, 200}}, {}, underlined), ".... .... BB.. ...."},
        {"strike-out", written(kBaseline, {0, 880, spaces, {200, 200}}, {}, struckOut), ".... BB.. .... ...."},
        {"as a path", written(kBaseline, {200, 400}, Drawing()(kBeginPath))(kEndPath)(kFillPath, {0, 0, 0, 0}),
         ".... .R.. .... ...."},
    });
}

TEST(Player, TextOfEveryEncodingCanBeReadBack) {
    VORN_SKIP_WITHOUT_READERS();
    const emf::Font tiny{.size = 8};
    Drawing ansi, narrow;
    ansi.font(tiny);
    ansi(kExtTextOutA, Fields{0, 0, 0, 0, 1, 0, 0, 50, 200, 4, 76, 0, 0, 0, 0, 0, 0}.raw("5 \x80\xE9"));
    narrow.font(tiny);
    // The options 0x300 say that no bounding box follows and that the characters are single bytes,
    // so the text comes straight after these seven fields.
    narrow(kSmallTextOut, Fields{50, 200, 5, 0x300, 1, 0, 0}.raw("small"));
    const emf::Page indexes = emf::Page().glyphs({72, 72}, emf::asciiGlyphs(u"Indexes"));

    EXPECT_THAT(pageTexts(convert(wordDocument({ansi, narrow, indexes})).pdf),
                ElementsAre("5 \u20AC\u00E9", "small", "Indexes"));
}

TEST(Player, EightBitTextIsInTheCodePageOfItsFont) {
    VORN_SKIP_WITHOUT_READERS();
    // The record counts bytes, not characters, so a double-byte character counts as two.
    const auto ansi = [](std::uint8_t charset, std::string_view bytes, const Fields& advances = {}) {
        Drawing drawing;
        drawing.font({.face = kBlocks.face, .size = advances.size() > 0 ? kBlocks.size : 8, .charset = charset});
        const Fields units = Fields().raw(bytes).alignToWord();
        Fields fields{0, 0, 0, 0, 1, 0, 0, 0, 200, std::ssize(bytes), 76, 0, 0, 0, 0, 0};
        return drawing(kExtTextOutA, fields.i32(advances.size() > 0 ? 76 + units.size() : 0).raw(units).raw(advances));
    };
    // Some literals are split because a hex escape would swallow a following "a" or "d". The byte
    // 5C alone would be a backslash, but after the lead byte 84 it completes one letter. In the
    // last case a lead byte ends the text with no partner and reads as U+FFFD.
    const std::tuple<std::uint8_t, const char*, const char*> kCases[] = {
        {238,
         "\xA3\xF3"
         "d\x9F",
         "Łódź"},
        {204, "\xCC\xE8\xF0", "Мир"},
        {161, "\xE6\xF9\xDE", "ζωή"},
        {162, "\xF0\xFD", "ğı"},
        {186, "\xE0\xFE", "ąž"},
        {163, "\xF0\xF5", "đơ"},
        {128,
         "\x83\xBF"
         "a\x84\x5C",
         "αaЫ"},
        {134,
         "\xA6\xC1"
         "a\xA6",
         "αa\uFFFD"},
    };
    std::vector<emf::Page> pages;
    std::vector<std::string> expected;
    for (const auto& [charset, bytes, text] : kCases) {
        pages.push_back(ansi(charset, bytes));
        expected.push_back(text);
    }
    EXPECT_EQ(pageTexts(convert(wordDocument(pages)).pdf), expected);
    // There is one advance for each byte, and a character moves by the sum of its two: 300 + 300
    // puts the second block at x 600.
    expectPictures(
        {{"both bytes advance", ansi(134, "\xA8\x80\xA8\x80", {300, 300, 100, 100}), "K..K .... .... ...."}});
}

std::filesystem::path converted(std::u16string_view text, const emf::Font& font = kBlocks) {
    return convert(wordDocument({emf::Page(96, 96).font(font).text({10, 70}, text)})).pdf;
}

// Row after row.
std::string inkOf(const std::filesystem::path& pdf) {
    const PagePicture picture = renderPage(pdf, 0);
    std::string ink;
    for (int i = 0; i < 96 * 96; ++i) ink += picture.at(i % 96, i / 96)[0] < 128 ? '#' : ' ';
    return ink;
}

TEST(Player, ArabicLettersJoinAndStillReadAsThemselves) {
    VORN_SKIP_WITHOUT_READERS();
    // These code points are the initial, medial and final forms. Equal ink shows that the plain
    // letters were joined, while reading them back must still give the plain letters.
    const std::string joinedForms = inkOf(converted(u"\uFE91\uFEF4\uFE96"));
    const std::filesystem::path letters = converted(u"\u0628\u064A\u062A");
    EXPECT_TRUE(inkOf(letters) == joinedForms);
    EXPECT_THAT(pageTexts(letters), ElementsAre(HasSubstr("\u0628\u064A\u062A")));
}

TEST(Player, AVerticalFaceTurnsOnlyEastAsianCharacters) {
    VORN_SKIP_WITHOUT_READERS();
    const auto showsLevelBar = [](std::u16string_view text, const char16_t* face) {
        return inkOf(converted(text, {.face = face, .size = 60})).find(std::string(25, '#')) != std::string::npos;
    };
    // This character is six level bars. Once turned they stand upright, and no row holds 25 dark
    // pixels in a run.
    constexpr char16_t kSixBars[] = u"\u4DC0";
    EXPECT_TRUE(showsLevelBar(kSixBars, u"DejaVu Sans"));
    EXPECT_FALSE(showsLevelBar(kSixBars, u"@DejaVu Sans"));
    EXPECT_TRUE(showsLevelBar(u"=", u"@DejaVu Sans"));
}

TEST(Player, RightToLeftTextIsReordered) {
    // The narrow Hebrew letter takes the room that its advance gives, and leaves its cell blank.
    const std::u16string text = u"\u05D9\u2588\u05D9";
    // Reversed, the last letter takes no room, the block covers 0 to 200 and the first letter
    // takes the other 600; left to right, the block would start at 600. In the second case no
    // letter is Hebrew, so the option alone puts the space's 400 before the block.
    expectPictures({
        {"by its letters", written(kBaseline, {0, 200, text, {600, 200, 0}}), "K... .... .... ...."},
        {"by the reading order", written(kBaseline, {0, 200, u"\u2588 ", {200, 400}, kRightToLeft}),
         "..K. .... .... ...."},
    });
}

// ElementsAre with one matcher also fails on a second warning, which the repeated page would cause
// if warnings were given for each page.
TEST(Player, GlyphsOfAMissingFaceAreWarnedOfOnceInADocument) {
    const emf::Page page = emf::Page().font({.face = u"No Such Face"}).glyphs({72, 72}, emf::asciiGlyphs(u"Lost"));
    EXPECT_THAT(convert(wordDocument({page, page})).warnings,
                ElementsAre(Field(&office::Problem::cause, HasSubstr("No Such Face"))));
}

}  // namespace
}  // namespace vorn::test
