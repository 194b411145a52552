// Text, from a metafile to what other people's readers make of the PDF.
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "standins/suite/qw/font_set.h"
#include "tests/conversion_support/conversion.h"
#include "tests/font_support/test_font.h"

namespace vorn::test {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using Glyphs = std::vector<std::uint16_t>;

// One face for each kind of outline, TrueType and CFF, so that both ways of embedding are covered.
constexpr char16_t kTrueTypeFace[] = u"Liberation Serif";
constexpr char16_t kCffFace[] = u"Linux Libertine O";

// The names of the fonts, each of which must be embedded and have a ToUnicode map.
std::vector<std::string> embeddedFonts(const std::filesystem::path& pdf) {
    std::istringstream table(pdfFonts(pdf));
    std::vector<std::string> names;
    for (std::string row; std::getline(table, row);) {
        // Passes over the table's heading and any font that is not a CID font.
        if (row.find(" CID ") == std::string::npos) continue;
        // The columns are embedded, subset and Unicode map. The three dots accept "yes" or "no "
        // for the subset, which is left to the callers.
        EXPECT_THAT(row, ContainsRegex(" yes ... yes "));
        names.push_back(row.substr(0, row.find(' ')));
    }
    return names;
}

// The dark pixels in a square inch of the first page.
std::ptrdiff_t inkAt(const std::filesystem::path& pdf, int x, int y) {
    // At 72 dots to the inch a pixel is one point, so x and y are points from the top left corner.
    const std::string picture = runCommand({"pdftoppm", "-gray", "-r", "72", "-l", "1", "-x", std::to_string(x), "-y",
                                            std::to_string(y), "-W", "72", "-H", "72", pdf.string()})
                                    .out;
    // The pixels are the last 72 * 72 bytes of the picture, one for each, behind a header of
    // varying length. If the command gives less, the count covers what there is.
    return std::count_if(picture.end() - std::min<std::size_t>(72 * 72, picture.size()), picture.end(),
                         [](unsigned char gray) { return gray < 128; });
}

// The glyph that a feature of the face makes of these characters.
std::uint16_t featureGlyph(const std::u16string& faceName, std::u16string_view characters, std::string_view tag) {
    // Starts from the first character's glyph, goes through the glyphs that can be reached from
    // it, and takes the one that these exact characters lead to by this feature. The characters
    // must not be empty.
    const auto font = vusk::make<qw::FontSet>()->find({faceName});
    const qw::GlyphId first = font->glyphFor(characters.front());
    for (const qw::GlyphId glyph : font->face().closure({&first, 1})) {
        for (const qw::AccessPath& path : font->face().accessPaths(glyph)) {
            if (path.characters == characters && path.featureTags == tag) return glyph;
        }
    }
    ADD_FAILURE() << "the face has no such " << tag;
    return 0;
}

TEST(Text, AFaceIsEmbeddedOnceAsASubsetThatDrawsAndSaysTheRightLetters) {
    for (const auto& [face, name] : {std::pair(kTrueTypeFace, "+LiberationSerif"), {kCffFace, "+LinLibertineO"}}) {
        SCOPED_TRACE(name);
        const auto document = wordDocument({
            emf::Page().font({face, 60}).text({72, 132}, u"M").text({72, 276}, u"."),
            emf::Page().font({face, 11}).text({72, 90}, u"Ångström’s α-rays, re\u2010read"),
        });
        const auto pdf = convert(document).pdf;
        expectWellFormed(pdf);
        // Two pages and two sizes use the face, but it is embedded once. The plus sign ends the
        // prefix that marks a subset.
        EXPECT_THAT(embeddedFonts(pdf), ElementsAre(EndsWith(name)));
        EXPECT_LT(std::filesystem::file_size(pdf), 30'000U);
        EXPECT_EQ(pageTexts(pdf).at(1), "Ångström’s α-rays, re\u2010read");
        // The square from 72 to 144 holds the M, whose baseline is at 132; the one from 216 holds
        // the full stop at 276. The bounds tell the right shape from a blank or a filled box.
        EXPECT_THAT(inkAt(pdf, 72, 72), testing::AllOf(testing::Gt(400), testing::Lt(900)));
        EXPECT_THAT(inkAt(pdf, 72, 216), testing::AllOf(testing::Gt(15), testing::Lt(60)));
    }
}

TEST(Text, GlyphIndexesGiveBackTheirTextWithOrWithoutAnAnnouncement) {
    const Glyphs ligature{featureGlyph(kCffFace, u"ffi", "liga")};
    const Glyphs smallCapital{featureGlyph(kCffFace, u"Q", "c2sc")};
    // This letter needs two UTF-16 units, so its single glyph must map back to a surrogate pair.
    const Glyphs beyondFirstPlane{
        static_cast<std::uint16_t>(vusk::make<qw::FontSet>()->find({u"DejaVu Sans"})->glyphFor(U'𝔸'))};

    emf::Page announced, bare;
    // One announcement covers four runs in three fonts. The bare page draws the same glyphs
    // without it and must read the same.
    announced.announce(u"word ffi Q 𝔸");
    for (emf::Page* drawn : {&announced, &bare}) {
        drawn->font({kTrueTypeFace}).glyphs({72, 90}, emf::asciiGlyphs(u"word"));
        drawn->font({kCffFace}).glyphs({72, 102}, ligature).glyphs({72, 114}, smallCapital);
        drawn->font({u"DejaVu Sans"}).glyphs({72, 126}, beyondFirstPlane);
    }
    announced.endAnnouncement();

    const auto pdf = convert(wordDocument({announced, bare})).pdf;
    expectWellFormed(pdf);
    EXPECT_THAT(pageTexts(pdf), testing::Each(testing::MatchesRegex("word\n+ffi\n+Q\n+𝔸")));
}

TEST(Text, WhatAFaceLacksComesFromASubstituteAndIsNeverLost) {
    emf::Page drawn;
    drawn.font({u"Arial"}).text({72, 90}, u"tick ✓ done");
    drawn.font({u"No Such Face"}).text({72, 102}, u"unassigned \u0378");
    // Charset 2 marks a symbol font, whose characters come from the private use area. They must be
    // read as the real letters: F061 as alpha and F0B7 as a bullet.
    drawn.font({.face = u"Symbol", .charset = 2}).text({72, 114}, u"\uF061\uF0B7");

    const Conversion made = convert(wordDocument({drawn}));
    expectWellFormed(made.pdf);
    EXPECT_THAT(pageTexts(made.pdf), ElementsAre("tick ✓ done\nunassigned \u0378\nα•"));
    // Two fonts serve all three lines, and the second may have any name.
    EXPECT_THAT(embeddedFonts(made.pdf), ElementsAre(EndsWith("+LiberationSans"), testing::_));
    // Only the unknown face brings a warning; the replacement for Arial and the missing tick bring
    // none.
    ASSERT_EQ(made.warnings.size(), 1U);
    EXPECT_THAT(made.warnings.front().cause, HasSubstr("No Such Face"));
}

TEST(Text, AStyleThatTheFaceLacksIsMadeFromTheRegularOne) {
    supplyFont({});
    const std::u16string face = TestFont().name;
    emf::Page drawn;
    drawn.font({.face = face, .size = 60}).text({80, 132}, u"x");
    drawn.font({.face = face, .size = 60, .bold = true}).text({80, 276}, u"x");
    drawn.font({.face = face, .size = 60, .italic = true}).text({80, 420}, u"x");

    const auto pdf = convert(wordDocument({drawn})).pdf;
    // The bold and the italic letter are drawn from the same embedded font as the regular one.
    EXPECT_EQ(embeddedFonts(pdf).size(), 1U);
    EXPECT_GT(inkAt(pdf, 72, 216), inkAt(pdf, 72, 72) + 50);
    // The upright box ends at 107; only the top of a slanted one reaches further.
    EXPECT_EQ(inkAt(pdf, 109, 72), 0);
    // This square spans 94 to 22 points above the third baseline at 420, where a slanted top leans
    // to the right. The next one starts 6 points above that baseline and must stay empty, as the
    // foot does not move.
    EXPECT_GT(inkAt(pdf, 109, 326), 30);
    EXPECT_EQ(inkAt(pdf, 109, 414), 0);
}

TEST(Text, AFontsLicenceDecidesHowMuchOfItIsEmbedded) {
    supplyFont({.name = u"Whole", .embeddingBits = TestFont::kNoSubsetting});
    supplyFont({.name = u"Secret", .embeddingBits = TestFont::kRestricted});

    const auto pdf = convert(wordDocument({emf::Page().font({u"Whole"}).text({72, 90}, u"all")})).pdf;
    expectWellFormed(pdf);
    // The name has no prefix before it, so the font is embedded whole.
    EXPECT_THAT(embeddedFonts(pdf), ElementsAre("Whole"));

    // A font that may not be embedded makes the conversion fail instead of being replaced, and the
    // failure names it.
    const Conversion refused = tryConvert(wordDocument({emf::Page().font({u"Secret"}).text({72, 90}, u"none")}));
    EXPECT_EQ(static_cast<int>(refused.code), 7);
    ASSERT_TRUE(refused.failure);
    EXPECT_THAT(refused.failure->cause, HasSubstr("Secret"));
}

}  // namespace
}  // namespace vorn::test
