/*
 * Checks that glyph ids turn back into the characters they stand for. A test makes runs, announces
 * a text or asks for conformance level A, and passes the runs as one list to the recovery, which
 * hands back a rebuilt list or an empty one. One recovery object serves a whole test, so an
 * announcement has to be cleared before the next case.
 */
#include "structure/tags/unicode_recovery.h"

#include "tests/fonts/font_fixture.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recovery : public FontTest {
public:
    CQWTextList rebuild(std::initializer_list<vusk::Ref<qw::Text>> texts) {
        const auto list = vusk::make<qw::TextList>();
        for (const auto& text : texts) list->add(text);
        return fRecovery.recoverRunUnicode(list.get());
    }

    // The text of each glyph of the rebuilt list; nothing when the list was not rebuilt.
    std::vector<std::u16string> recover(std::initializer_list<vusk::Ref<qw::Text>> texts) {
        // The list has to outlive the loop: text is a bare pointer, and the handle it is taken
        // from is gone at the end of its statement.
        const CQWTextList rebuilt = rebuild(texts);
        std::vector<std::u16string> characters;
        for (std::uint64_t index = 0; index < rebuilt.GetNumText(); ++index) {
            const auto* text = vusk::cast<qw::Text>(rebuilt.GetNthText(index).object());
            for (std::size_t i = 0; i < text->glyphs().size(); ++i) characters.push_back(text->charactersOf(i));
        }
        return characters;
    }

    UnicodeRecovery fRecovery;
};

TEST_F(Recovery, RebuildsARunOnlyWhileTextIsAnnouncedAndChangesNothingElseInIt) {
    const auto run = runOf(fontOf({}), {'a', 'b'});
    EXPECT_FALSE(rebuild({run}));

    fRecovery.announceUnicodeText(u"ab");
    const CQWText text = rebuild({run}).GetNthText(0);
    const auto* copy = vusk::cast<qw::Text>(text.object());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, run.get());
    EXPECT_EQ(copy->font(), run->font());
    EXPECT_EQ(copy->matrix().d, -10);
    EXPECT_THAT(copy->glyphs().back(), testing::FieldsAre('b', 5, 7));

    fRecovery.clearUnicodeText();
    EXPECT_FALSE(rebuild({run}));
}

TEST_F(Recovery, FollowsLayoutFeaturesBackToTheirCharacters) {
    // Glyph 151 is reached from both a and A, and 152 from both the omicron and o, so the recovery
    // has to choose. Glyphs 154 to 157 come out of rules that turn one glyph into two.
    TestFont font{.features = {{"liga", {'f', 'f', 'i'}, {150}},
                               {"smcp", {'a'}, {151}},
                               {"c2sc", {'A'}, {151}},
                               {"salt", {140}, {152}},
                               {"ss01", {'o'}, {152}},
                               {"salt", {141}, {153}},
                               {"ccmp", {'x'}, {154, 155}},
                               {"ccmp", {142}, {156, 157}}}};
    font.characters.insert({{U'ο', 140}, {U'•', 141}, {U'𝐀', 142}, {U'ﬃ', 150}});
    const auto loaded = fontOf(font);

    const struct {
        const char* what;
        qw::GlyphId glyph;
        std::u16string announced, expected;
    } cases[] = {
        {"a ligature, though it has a code", 150, u"?", u"ffi"},
        {"a small capital", 151, u"?", u"A"},
        {"Latin-1 before Greek", 152, u"?", u"o"},
        {"no path from a bullet", 153, u"?", u"\uFFFD"},
        {"harvested from an announced character", 154, u"?x", u"x"},
        {"harvested from a character that was not announced", 154, u"?", u"\uFFFD"},
        {"a surrogate pair", 142, u"?", u"𝐀"},
        {"harvested from one of two surrogate pairs", 156, u"😀𝐀", u"𝐀"},
    };
    for (const auto& [what, glyph, announced, expected] : cases) {
        // The x announced for one case must not help the next, which expects glyph 154 to stay
        // unknown.
        fRecovery.clearUnicodeText();
        fRecovery.announceUnicodeText(announced);
        EXPECT_THAT(recover({runOf(loaded, {'<', glyph, '>'})}), ElementsAre(u"<", expected, u">")) << what;
    }
}

TEST_F(Recovery, TheSameGlyphIdMeansDifferentCharactersInTwoFonts) {
    // Glyph id 0x61 is a in one font and α in the other, so an answer found for one font must not
    // be used for the other.
    const auto latin = fontOf({}), greek = fontOf({.name = u"Greek", .characters = {{U'α', 'a'}}});
    fRecovery.announceUnicodeText(u"aα");
    EXPECT_THAT(recover({runOf(latin, {'a'}), runOf(greek, {'a'})}), ElementsAre(u"a", u"α"));
}

TEST_F(Recovery, LevelAGivesEveryBulletAPlainCodeWithoutAnAnnouncement) {
    const auto dingbats =
        fontOf({.name = u"Wingdings", .symbolEncoded = true, .characters = {{0xF0A7, 1}, {0xF0A8, 2}}});
    fRecovery.setConformanceLevelA(true);
    // U+F0A7 becomes U+00A7, 0xF000 less, while U+F0A8 keeps its code, so a list with glyph 2
    // alone is not rebuilt.
    EXPECT_THAT(recover({runOf(dingbats, {2})}), IsEmpty());
    EXPECT_THAT(recover({runOf(fontOf({}), {'a'}), runOf(dingbats, {1, 2})}), ElementsAre(u"a", u"\u00A7", u"\uF0A8"));
    EXPECT_THAT(recover({runOf(dingbats, {1})}), ElementsAre(u"\u00A7")) << "the second bullet of a list";
}

TEST_F(Recovery, DoesWhatItCanWhenTheFontLibraryLacksAProc) {
    const auto run = runOf(fontOf({.features = {{"liga", {'f', 'i'}, {150}}}}), {'a', 150});
    // Without the features the ligature comes back as f alone; without the translator's font the
    // run is still rebuilt, but both glyphs read as unknown. An empty row means that the list is
    // not rebuilt at all.
    const std::pair<const char*, std::vector<std::u16string>> cases[] = {
        {"QWNewTextProcV4", {u"a", u"fi"}},
        {"QWGlyphAccessGetFeaturesProc", {u"a", u"f"}},
        {"QWTranslatorGetFontProc", {u"\uFFFD", u"\uFFFD"}},
        {"QWNewTextProcV3", {}},
        {"QWNewTextListEmptyProc", {}},
        {"QWTextGetOutlines", {}},
        {"VUSKSharedBuffNewBufferV3Proc", {}},
    };
    for (const auto& [proc, expected] : cases) {
        fRecovery.clearUnicodeText();
        vusk::controls().hideProc(proc);
        fRecovery.announceUnicodeText(u"afi");
        EXPECT_EQ(recover({run}), expected) << proc;
    }
}

}  // namespace
}  // namespace vorn::test
