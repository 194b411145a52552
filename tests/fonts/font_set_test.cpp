/*
 * Checks that fonts are found by request, that glyphs lead back to their characters, and how
 * embedding rights and CFF charsets are read. The character tests go through a font set: find
 * picks a font, map splits a text into glyphs with a font for each, and textOf leads back.
 */
#include "standins/suite/qw/cff_charset.h"
#include "standins/suite/qw/font_program.h"
#include "tests/fonts/font_fixture.h"

namespace vorn::test {
namespace {

class FontSet : public FontTest {
public:
    // What the glyphs of a text say they are; a glyph that would be drawn as a missing one says "?".
    std::u16string shown(const std::u16string& faceName, std::u16string_view text) const {
        std::u16string result;
        for (const auto& [font, glyph, firstUnit, unitCount, shaped] : fSet->map(fSet->find({faceName}), text)) {
            // Both ids go through faceGlyph, so a glyph whose own id is not 0 still counts as
            // missing when it lands on the same glyph of the face.
            result += font->faceGlyph(glyph) == font->faceGlyph(0) ? u"?" : font->textOf(glyph);
        }
        return result;
    }

    vusk::Ref<qw::FontSet> fSet = vusk::make<qw::FontSet>();
};

TEST_F(FontSet, FindsTheNamedStyleOrASubstituteOfTheSameKind) {
    const struct {
        qw::FontRequest request;
        const char* face;
        bool substitute;
    } cases[] = {
        {{u"@LIBERATION serif", 0}, "LiberationSerif", false},
        {{u"Liberation Serif", 700, true}, "LiberationSerif-BoldItalic", false},
        {{u"Times New Roman"}, "LiberationSerif", true},
        {{u"No Such Face"}, "LiberationSans", true},
        {{.faceName = u"No Such Face", .pitchAndFamily = 1}, "LiberationMono", true},
    };
    for (const auto& [request, face, substitute] : cases) {
        const auto font = fSet->find(request);
        EXPECT_EQ(font->face().postScriptName(), face);
        EXPECT_EQ(font->isSubstitute(), substitute) << face;
        EXPECT_FALSE(font->hasSyntheticBold() || font->hasSyntheticItalic()) << face;
    }
}

TEST_F(FontSet, EveryCharacterComesBackFromItsGlyph) {
    TestFont sharing;
    // Two characters share each of these glyph ids, so the id alone cannot tell a space from a
    // no-break space; the text below holds both of each pair.
    sharing.characters.insert({{U'\u00A0', ' '}, {U'\u2010', '-'}});
    supplyFont(sharing);
    const std::u16string text = u"a \u00A0-\u2010\u200Dж𝔸";
    EXPECT_EQ(shown(sharing.name, text), text);

    // No face has this one, yet it can be searched for.
    const auto unassigned = fSet->map(fSet->find({u"Liberation Sans"}), u"\u0378").front();
    EXPECT_EQ(unassigned.font->textOf(unassigned.glyph), u"\u0378");
    EXPECT_NE(unassigned.font->faceGlyph(unassigned.glyph), 0U);
}

TEST_F(FontSet, SymbolCodesBecomeTheCharactersThatTheyShow) {
    // A symbol code may come with or without 0xF000 added: 0xF0B7 gives the bullet, and plain 0xA5
    // the infinity sign.
    EXPECT_EQ(shown(u"Symbol", u"a\uF0B7\xA5"), u"α•∞");
    EXPECT_EQ(shown(u"Wingdings", u"\uF076\uF0A7\uF0D8\uF0FC"), u"❖▪➢✓");

    supplyFont({.name = u"Symbol", .symbolEncoded = true, .characters = {{0xF061, 1}, {0xF0B7, 2}}});
    fSet = vusk::make<qw::FontSet>();
    EXPECT_EQ(shown(u"Symbol", u"a\uF0B7"), u"α•");
    EXPECT_EQ(fSet->map(fSet->find({u"Symbol"}), u"\uF0B7").front().glyph, 2U);
}

TEST_F(FontSet, EmbeddingRightsFollowTheLicenceBits) {
    using enum qw::EmbeddingRights;
    // Bit 0x0002 alone forbids embedding, yet 0x0006, which adds 0x0004, allows a subset. With
    // 0x0100 added to 0x0004, the font may only go in whole.
    const std::pair<std::uint16_t, qw::EmbeddingRights> cases[] = {
        {0x0000, Subset}, {0x0002, None}, {0x0006, Subset}, {0x0104, WholeFont}, {0x0208, None}};
    for (const auto& [bits, rights] : cases) {
        const std::string bytes = TestFont{.embeddingBits = bits}.bytes();
        const auto face = qw::Face::fromBytes(std::as_bytes(std::span(bytes)));
        EXPECT_EQ(face->rights(), rights) << bits;
        if (rights == None) continue;
        EXPECT_EQ(qw::makeFontProgram(*face, {'a'}).selectors.size(), rights == Subset ? 2U : 200U) << bits;
    }
}

TEST(CffCharset, GivesTheCidsOfACidKeyedFontOnly) {
    const auto cids = [](std::uint8_t collectionOperator, std::vector<std::uint8_t> charset) {
        // The dictionary gives 25 as the offset of the charset, which is the length of these
        // bytes: 4 + 6 + 15. A byte added here moves the charset, and that number has to follow.
        std::vector<std::uint8_t> cff{1,   0,  4, 1,                                                // header
                                      0,   1,  1, 1,  2,  'A',                                      // names
                                      0,   1,  1, 1,  11, 30,  0x1A, 0x5F, 12, collectionOperator,  // top dictionary
                                      139, 28, 0, 25, 15};
        cff.insert(cff.end(), charset.begin(), charset.end());
        return qw::readCids(qw::TableReader(std::as_bytes(std::span(cff))), 4);
    };
    EXPECT_THAT(cids(30, {0, 0, 7, 1, 0, 0, 9}), testing::ElementsAre(0, 7, 256, 9));
    // This format holds ranges: 7 and one more give 7 and 8, then 20 and five more are cut off at
    // the fourth glyph.
    EXPECT_THAT(cids(30, {1, 0, 7, 1, 0, 20, 5}), testing::ElementsAre(0, 7, 8, 20));
    EXPECT_THAT(cids(30, {2, 0, 7, 0, 2}), testing::ElementsAre(0, 7, 8, 9));
    EXPECT_THAT(cids(2, {0, 0, 7, 1, 0, 0, 9}), testing::IsEmpty());
}

}  // namespace
}  // namespace vorn::test
