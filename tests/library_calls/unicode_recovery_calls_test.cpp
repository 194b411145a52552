// What the font library receives while the engine gives the glyphs of a run their characters, held against the procs'
// own signatures. The other procs are the stand-in's, so each run goes as far as a conversion would take it.
#include "structure/tags/unicode_recovery.h"

#include "standins/suite/vusk/buffer.h"
#include "tests/fonts/font_fixture.h"
#include "tests/support/recorded_procs.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// No other source gives 7, so a 7 in an expected call shows that the direction was read from the
// run's own text.
constexpr std::uint32_t kDirection = 7;

// Counts bytes, not elements: two UTF-16 characters give 4.
double bytesIn(VUSKSharedBuffer buffer) { return static_cast<double>(vusk::bytesOf(buffer).size()); }

class RecoveryCalls : public FontTest {
protected:
    // Gives the run's glyphs what the announced text says, and tells whether a list came back.
    bool recover(const vusk::Ref<qw::Text>& run, std::u16string_view announced) {
        // Has to precede the recovery: under this layer the text answers with the fixture's
        // direction, vertical flag and design vector, which the expected calls then look for.
        answerUnder(run.get(), fTextLayer.c_str());
        const auto list = vusk::make<qw::TextList>();
        list->add(run);
        answerUnder(list.get(), fListLayer.c_str());
        // Tests call this several times on the one fRecovery, so the text of the previous round is
        // cleared before the new one is announced.
        fRecovery.clearUnicodeText();
        fRecovery.announceUnicodeText(announced);
        return static_cast<bool>(fRecovery.recoverRunUnicode(list.get()));
    }

    UnicodeRecovery fRecovery;
    // The methods of the runs' texts and lists, over those of the stand-in's.
    const std::string fTextLayer = freshLayerName("RecordedQWText"), fListLayer = freshLayerName("RecordedQWTextList");
    // A text whose writing direction, vertical glyphs and design vector are all of its own.
    const RecordedProc fDirection{fTextLayer.c_str(), "GetWritingDirection", "QWTextGetWritingDirection",
                                  +[](VUSKContainer, std::uint32_t* direction) -> VUSKErrorRef {
                                      *direction = kDirection;
                                      return nullptr;
                                  }};
    // The answer is nonzero although its lowest byte is zero. The expected calls show 1, so the
    // flag must be tested against zero as a whole; cut down to a byte, 0x100 would become 0.
    const RecordedProc fVertical{fTextLayer.c_str(), "HasVertGlyphs", "QWTextHasVertGlyphs",
                                 +[](VUSKContainer, std::uint32_t* vertical) -> VUSKErrorRef {
                                     *vertical = 0x100;
                                     return nullptr;
                                 }};
    const RecordedProc fDesign{fTextLayer.c_str(), "GetDesignVector", "QWTextGetDesignVector",
                               +[](VUSKContainer, float* values, std::uint64_t* count) -> VUSKErrorRef {
                                   // Both values are exact in binary, so they still equal 0.5 and
                                   // 0.25 after a float is widened to double for the comparison.
                                   values[0] = 0.5f;
                                   values[1] = 0.25f;
                                   *count = 2;
                                   return nullptr;
                               }};
};

// Shared by both versions of the proc: an empty pack is the first version, three further arguments
// are the second. The out parameter stands last in the real signatures, behind the pack, so the
// lambdas check it themselves and do not pass it on.
template <class... SecondInfo>
VUSKErrorRef newText(QWObject font, const float* matrix, VUSKSharedBuffer glyphs, QWObject encoding,
                     std::uint32_t vertical, const float* designVector, std::uint64_t designCount,
                     std::uint32_t direction, VUSKSharedBuffer unicodeText, VUSKSharedBuffer unicodeMap,
                     std::uint32_t eleventh, void* info1, std::uint32_t info2, void* info3, SecondInfo... second) {
    // Handles and buffers that the recovery makes anew have no value known beforehand, so the
    // encoding is recorded as whether it is one, and the buffers by their size. Two design values
    // are read without a look at designCount, which holds because fDesign supplies two.
    record(sizeof...(second) == 0 ? "QWNewTextProcV3" : "QWNewTextProcV4", font, matrix[0], matrix[1], matrix[2],
           matrix[3], matrix[4], matrix[5], bytesIn(glyphs), qw::cast<qw::Encoding>(encoding) != nullptr, vertical,
           designVector[0], designVector[1], designCount, direction, bytesIn(unicodeText), bytesIn(unicodeMap),
           eleventh, info1, info2, info3, second...);
    // Reports no error, yet no text was written either, so the recovery has no copy to go on with
    // and the call stays the last one of interest.
    return nullptr;
}

// Runs the same recovery three times, with both versions there, then with a proc of the second
// hidden, then with one of the first hidden, and compares which NewText was reached.
TEST_F(RecoveryCalls, ACopiedTextIsMadeByTheSecondVersionOfNewTextOnlyBesideTheFirst) {
    // The unary plus makes a plain function pointer of the lambda, which works only without
    // captures. What the proc sees therefore leaves through record() and not through variables of
    // the test.
    const RecordedProc older(
        "QWNewTextInterface", "NewText", "QWNewTextProcV3",
        +[](QWObject font, const float* matrix, VUSKSharedBuffer glyphs, QWObject encoding, std::uint32_t vertical,
            const float* designVector, std::uint64_t designCount, std::uint32_t direction, VUSKSharedBuffer unicodeText,
            VUSKSharedBuffer unicodeMap, std::uint32_t eleventh, void* info1, std::uint32_t info2, void* info3,
            VUSKContainer* text) {
            EXPECT_TRUE(text);
            return newText(font, matrix, glyphs, encoding, vertical, designVector, designCount, direction, unicodeText,
                           unicodeMap, eleventh, info1, info2, info3);
        });
    // The signature differs from the older one by three more arguments between info3 and text.
    const RecordedProc newer(
        "QWNewTextInterfaceV2", "NewText", "QWNewTextProcV4",
        +[](QWObject font, const float* matrix, VUSKSharedBuffer glyphs, QWObject encoding, std::uint32_t vertical,
            const float* designVector, std::uint64_t designCount, std::uint32_t direction, VUSKSharedBuffer unicodeText,
            VUSKSharedBuffer unicodeMap, std::uint32_t eleventh, void* info1, std::uint32_t info2, void* info3,
            void* second1, std::uint32_t second2, void* second3, VUSKContainer* text) {
            EXPECT_TRUE(text);
            return newText(font, matrix, glyphs, encoding, vertical, designVector, designCount, direction, unicodeText,
                           unicodeMap, eleventh, info1, info2, info3, second1, second2, second3);
        });
    // Without features a character's glyph has the character's own number, so this run reads "ab".
    const auto run = runOf(fontOf({}), {'a', 'b'});
    const QWObject font = qw::handleOf(run->font().get());
    // Two glyphs of 12 bytes, two characters of 2, and the map {1, 0, 1, 2} in 64-bit words.
    const Call older_("QWNewTextProcV3", font, 10, 0, 0, -10, 0, 0, 24, true, 1, 0.5, 0.25, 2, kDirection, 4, 32, 2,
                      nullptr, 15, nullptr);
    // The first version's arguments, followed by the group nullptr, 15, nullptr a second time. The
    // 1 after the encoding is the 0x100 of HasVertGlyphs brought down to a flag.
    const Call newer_("QWNewTextProcV4", font, 10, 0, 0, -10, 0, 0, 24, true, 1, 0.5, 0.25, 2, kDirection, 4, 32, 2,
                      nullptr, 15, nullptr, nullptr, 15, nullptr);

    // False, because the recorded proc hands back no text. The single recorded call also shows
    // that the older proc is not tried after the newer one comes back empty.
    EXPECT_FALSE(recover(run, u"ab"));
    EXPECT_THAT(takeCalls(), ElementsAre(newer_));

    vusk::controls().hideProc("QWNewTextCPProcV3");  // Of the second version alone.
    EXPECT_FALSE(recover(run, u"ab"));
    EXPECT_THAT(takeCalls(), ElementsAre(older_));

    vusk::controls().hideProc("QWNewTextCPProcV2");  // Of the first version alone.
    // With the first version incomplete neither NewText is reached, and the recovery still returns
    // instead of failing.
    EXPECT_FALSE(recover(run, u"ab"));
    EXPECT_THAT(takeCalls(), IsEmpty());
}

// A font whose glyph 154 has no code of its own, and comes from 'x' through a layout feature; glyph 150 is "ffi".
TestFont derivingFont() { return {.features = {{"ccmp", {'x'}, {154, 155}}, {"liga", {'f', 'f', 'i'}, {150}}}}; }

// Here the out parameter comes first and the pack last, so the template's instances have the
// procs' exact signatures and are registered directly, without lambdas around them.
template <class... SecondInfo>
VUSKErrorRef newFontInstance(QWObject* instance, QWObject font, const float* matrix, std::uint32_t direction,
                             QWObject encoding, const float* designValues, std::uint64_t designCount, void* info1,
                             std::uint32_t info2, void* info3, QWObject further, SecondInfo... second) {
    // The design values are recorded as a pointer and not read, since the expected calls have
    // nullptr with a count of 0. The instance is left unwritten.
    record(sizeof...(second) == 0 ? "QWFontInstanceNewFontInstanceProcV3" : "QWFontInstanceNewFontInstanceProcV4",
           instance != nullptr, font, matrix[0], matrix[1], matrix[2], matrix[3], matrix[4], matrix[5], direction,
           qw::cast<qw::Encoding>(encoding) != nullptr, designValues, designCount, info1, info2, info3, further,
           second...);
    return nullptr;
}

TEST_F(RecoveryCalls, TheFontInstanceForAnnouncedCharactersIsMadeByTheSecondVersionOnlyBesideTheFirst) {
    // The empty argument list fixes the pack to nothing; the template has to be named with its
    // types, as there is no call to deduce them from.
    const RecordedProc older("QWFontInstanceInterface", "NewFontInstance", "QWFontInstanceNewFontInstanceProcV3",
                             newFontInstance<>);
    const RecordedProc newer("QWFontInstanceInterfaceV2", "NewFontInstance", "QWFontInstanceNewFontInstanceProcV4",
                             newFontInstance<void*, std::uint32_t, void*>);
    // Glyph 154 is the output of a feature applied to 'x', so announcing "x" makes the recovery
    // want a font instance that can apply features.
    const auto run = runOf(fontOf(derivingFont()), {154});
    const QWObject font = qw::handleOf(run->font().get());
    // The matrix is the identity and not the text's 10 and -10, while the direction is the text's
    // own 7.
    const Call older_("QWFontInstanceNewFontInstanceProcV3", true, font, 1, 0, 0, 1, 0, 0, kDirection, true, nullptr, 0,
                      nullptr, 15, nullptr, nullptr);
    const Call newer_("QWFontInstanceNewFontInstanceProcV4", true, font, 1, 0, 0, 1, 0, 0, kDirection, true, nullptr, 0,
                      nullptr, 15, nullptr, nullptr, nullptr, 15, nullptr);

    // The result is not checked: the recorder yields no instance, and the call itself is what
    // counts here.
    recover(run, u"x");
    EXPECT_THAT(takeCalls(), ElementsAre(newer_));

    vusk::controls().hideProc("QWFontInstanceNewFontInstanceProcV4");
    recover(run, u"x");
    EXPECT_THAT(takeCalls(), ElementsAre(older_));

    // The hidden proc is not the recorded one. That no call arrives shows that the interface
    // counts as a whole: one missing proc keeps NewFontInstance from being called as well.
    vusk::controls().hideProc("QWFontInstanceProcessFeaturesProcV2");  // Of the first version alone.
    recover(run, u"x");
    EXPECT_THAT(takeCalls(), IsEmpty());
}

// U+1D400 takes two UTF-16 units. 0x1D400 - 0x10000 is 0xD400, whose upper ten bits are 0x35, so
// the first unit is 0xD835. The pair goes out as one call of 4 bytes, and 'x' as one of 2.
TEST_F(RecoveryCalls, EachAnnouncedCharacterIsLookedUpAloneByItsLengthInBytes) {
    const RecordedProc glyphID(
        "QWFontInstanceInterface", "GetGlyphID", "QWFontInstanceGetGlyphIDProcV2",
        +[](QWObject, std::uint32_t* glyph, const void* characters, std::uint64_t byteCount, std::uint64_t* consumed,
            std::uint32_t last) -> VUSKErrorRef {
            // Reads one 16-bit unit at the address, enough to tell which character the call is
            // for; the byte count tells whether a second unit belongs to it.
            record("GetGlyphID", glyph != nullptr, pointee(static_cast<const char16_t*>(characters)), byteCount,
                   consumed != nullptr, last);
            return nullptr;
        });
    recover(runOf(fontOf(derivingFont()), {154}), u"x\U0001D400");
    EXPECT_THAT(takeCalls(),
                ElementsAre(Call("GetGlyphID", true, 'x', 2, true, 1), Call("GetGlyphID", true, 0xD835, 4, true, 1)));
}

// The proc takes an array of glyphs. The recovery passes the address of one glyph with a count of
// 1, and the recorder reads through it, so a glyph passed by value would not get by.
TEST_F(RecoveryCalls, FeaturesAreHarvestedFromTheGlyphOfEachAnnouncedCharacterByItsAddress) {
    const RecordedProc harvest(
        "QWFeatureHarvestInterface", "NewFeatureHarvest", "QWFeatureHarvestNewFeatureHarvestProc",
        +[](QWObject* out, QWObject font, const std::uint32_t* glyphs, std::uint64_t count) -> VUSKErrorRef {
            record("NewFeatureHarvest", out != nullptr, font, pointee(glyphs), count);
            return nullptr;
        });
    const auto run = runOf(fontOf(derivingFont()), {154});
    recover(run, u"x");
    // The glyph equals the character 'x', as this font numbers the glyph of a plain character by
    // its code; it is not the run's 154.
    EXPECT_THAT(takeCalls(), ElementsAre(Call("NewFeatureHarvest", true, qw::handleOf(run->font().get()), 'x', 1)));
}

// The recorder sits in the list's layer, not the text's, and hands back no text. The recovery then
// has nothing to work on and returns false after the one question about index 0.
TEST_F(RecoveryCalls, TextsOfAListAreAskedForByTheValueOfTheirIndex) {
    const RecordedProc nthText(
        fListLayer.c_str(), "GetNthText", "QWTextListGetNthTextProc",
        +[](VUSKContainer, std::uint64_t index, VUSKContainer* text) -> VUSKErrorRef {
            record("GetNthText", index, text != nullptr);
            return nullptr;
        });
    EXPECT_FALSE(recover(runOf(fontOf(derivingFont()), {154}), u"x"));
    EXPECT_THAT(takeCalls(), ElementsAre(Call("GetNthText", 0, true)));
}

// Both recorders leave their out parameters unwritten, so the calls also show what the loops do
// when an entry stays empty.
TEST_F(RecoveryCalls, AccessPathsAndHarvestedGlyphsAreAskedForByTheValueOfTheirIndex) {
    const RecordedProc harvested(
        "QWFeatureHarvestInterface", "GetNthHarvestedGlyph", "QWFeatureHarvestGetNthHarvestedGlyphProc",
        +[](QWObject, std::uint64_t index, std::uint32_t* glyph) -> VUSKErrorRef {
            record("GetNthHarvestedGlyph", index, glyph != nullptr);
            return nullptr;
        });
    const RecordedProc path(
        "QWGlyphAccessInterface", "GetNthAccessPath", "QWGlyphAccessGetNthAccessPathProc",
        +[](QWObject, std::uint64_t index, const std::uint8_t** characters, std::uint64_t* byteCount,
            const char** featureTags, std::uint64_t* tagCount, std::uint64_t* further) -> VUSKErrorRef {
            // Folds the five out pointers into one flag, which is false as soon as one of them is
            // null.
            record("GetNthAccessPath", index, characters && byteCount && featureTags && tagCount && further);
            return nullptr;
        });
    recover(runOf(fontOf(derivingFont()), {150, 154}), u"x");
    // The access path is asked for before the harvest. The harvested indices run on through 0, 1
    // and 2 although no call delivers a glyph, so an empty answer does not end the loop.
    EXPECT_THAT(takeCalls(), ElementsAre(Call("GetNthAccessPath", 0, true), Call("GetNthHarvestedGlyph", 0, true),
                                         Call("GetNthHarvestedGlyph", 1, true), Call("GetNthHarvestedGlyph", 2, true)));
}

TEST_F(RecoveryCalls, AGlyphIsTranslatedWithTheUnicodeEncodingAndItsFont) {
    // Unlike the other recorders this one must deliver: the translator's recorder checks that it
    // receives a real encoding. disown() gives the reference up to the caller, so the object
    // outlives the temporary.
    const RecordedProc encoding(
        "QWEncodingInterface", "NewFromPreDefEncoding", "QWEncodingNewFromPreDefEncodingProc",
        +[](QWObject* out, std::uint32_t number) -> VUSKErrorRef {
            record("NewFromPreDefEncoding", number);
            *out = qw::handleOf(vusk::make<qw::Encoding>().disown());
            return nullptr;
        });
    const RecordedProc translator(
        "QWTranslatorInterface", "NewTranslator", "QWTranslatorNewTranslatorProc",
        +[](QWObject* out, QWObject encoding, QWObject font) -> VUSKErrorRef {
            record("NewTranslator", out != nullptr, qw::cast<qw::Encoding>(encoding) != nullptr,
                   qw::cast<qw::Font>(font) != nullptr);
            return nullptr;
        });
    // The language system arrives as a C string and is compared by content, since its address says
    // nothing.
    const RecordedProc access(
        "QWGlyphAccessInterface", "NewGlyphAccess", "QWGlyphAccessNewGlyphAccessProc",
        +[](QWObject* out, QWObject, std::uint32_t glyph, std::uint32_t third, std::uint64_t fourth,
            std::uint64_t fifth, const char* languageSystem) -> VUSKErrorRef {
            record("NewGlyphAccess", out != nullptr, glyph, third, fourth, fifth,
                   std::string_view(languageSystem) == "dflt");
            return nullptr;
        });
    // Nothing is announced, yet glyph access and the font instance are still begun for glyph 154.
    // The encoding is made twice, once for each of the two uses.
    recover(runOf(fontOf(derivingFont()), {154}), u"");
    EXPECT_THAT(takeCalls(), ElementsAre(Call("NewFromPreDefEncoding", 13), Call("NewTranslator", true, true, true),
                                         Call("NewGlyphAccess", true, 154, 0, 0, 0, true),
                                         Call("NewFromPreDefEncoding", 13)));  // For the font instance.
}

// Glyph 'a' has a code of its own, so the translator is asked directly. The recorder writes
// neither result nor length, and exactly one call is expected: an empty answer is not followed by
// another try.
TEST_F(RecoveryCalls, ATranslationIsAskedForInto128BytesAsKind2) {
    const RecordedProc translate(
        "QWTranslatorInterface", "TranslateGlyphID", "QWTranslatorTranslateGlyphIDProc",
        +[](QWObject, std::uint32_t* result, std::uint32_t glyph, void* buffer, std::uint64_t capacity,
            std::uint64_t* length, std::uint32_t last) -> VUSKErrorRef {
            record("TranslateGlyphID", result != nullptr, glyph, buffer != nullptr, capacity, length != nullptr, last);
            return nullptr;
        });
    recover(runOf(fontOf({}), {'a'}), u"a");
    EXPECT_THAT(takeCalls(), ElementsAre(Call("TranslateGlyphID", true, 'a', true, 128, true, 2)));
}

}  // namespace
}  // namespace vorn::test
