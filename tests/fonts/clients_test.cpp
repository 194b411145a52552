/*
 * Checks how the client wrappers for fonts, font sets, translators and text behave when the
 * library offers less than they expect or answers with too much. Tests put function tables of
 * their own in place of the library's, or hide single procs by name, and then call the wrappers as
 * usual. Wrappers that need the real library are made before the table is replaced.
 */
#include "clients/font/font_set.h"
#include "clients/font/glyph_access.h"
#include "clients/font/text.h"
#include "tests/fonts/font_fixture.h"

namespace vorn::test {
namespace {

class FontClients : public FontTest {
public:
    // Must be declared before fFont, which is initialised from its handle.
    const vusk::Ref<qw::Font> fLibraryFont = fontOf({});
    const CQWFontDict fFont{qw::handleOf(fLibraryFont.get())};
};

TEST_F(FontClients, TheSecondVersionOfAnInterfaceIsUsedOnlyBesideTheFirst) {
    // Static, because the lambdas become plain function pointers and so cannot capture a local
    // variable.
    static int version;
    _t_QWFontDictInterface first;
    first.GetStyleName = [](QWObject, std::uint32_t* flag, auto...) -> VUSKErrorRef {
        return qw::answer(flag, version = 1);
    };
    fake(first);
    _t_QWFontDictInterfaceV2 second;
    second.GetStyleName = [](QWObject, std::uint32_t* flag, auto...) -> VUSKErrorRef {
        return qw::answer(flag, version = 2);
    };
    second.GetFontWeight = [](QWObject, std::uint32_t* weight) { return qw::answer(weight, 700); };
    fake(second);

    // Hiding the cap height proc takes away the second version: the first answers, and the weight
    // is unknown. Hiding the other takes away the first: the style name is then not asked for at
    // all, though the weight still comes from the second.
    const std::tuple<const char*, int, std::uint32_t> cases[] = {
        {"", 2, 700},
        {"QWFontDictGetCapHeightProc", 1, CQWFontDict::kUnknownMetric},
        {"QWFontDictHasSBIXProc", 0, 700},
    };
    for (const auto& [hidden, expectedVersion, weight] : cases) {
        vusk::controls().hideProc(hidden);
        // Reset so that 0 afterwards means that neither fake was reached.
        version = 0;
        EXPECT_EQ(fFont.GetStyleName(0, 0, 0, 0, 0), expectedVersion != 0) << hidden;
        EXPECT_EQ(version, expectedVersion) << hidden;
        EXPECT_EQ(fFont.GetFontWeight(), weight) << hidden;
    }
}

TEST_F(FontClients, AFontInstanceNeedsTheFirstVersionButNotTheSecond) {
    const CQWEncoding encoding(QWEncoding::NewFromPreDefEncoding(kQWUnicodeEncoding));
    // The middle row loses the newer way of making an instance and still finds the glyph; the last
    // loses a proc without which the answer is 0.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"", 'a'}, {"QWFontInstanceNewFontInstanceProcV4", 'a'}, {"QWFontInstanceProcessFeaturesProcV2", 0}};
    for (const auto& [hidden, glyph] : cases) {
        vusk::controls().hideProc(hidden);
        EXPECT_EQ(QWFontInstance::NewFontInstance(fFont, {}, 0, encoding).GetGlyphID(u"a"), glyph) << hidden;
    }
}

// The fixture fails the test when the font that the finder hands over stays alive.
TEST_F(FontClients, AFoundFontIsReleasedWhenItsInterfaceDoesNotBind) {
    const CQWFontSet set = CQWFontSet::withSystemFonts();
    _t_QWFontSetInterface table;
    table.FindFontSimple = [](QWObject, QWWord, QWObject* font, auto...) -> VUSKErrorRef {
        // detach() gives up ownership, so releasing the font falls to whoever receives it.
        return qw::answer(font, qw::handleOf(fontOf({}).detach()));
    };
    fake(table);

    // Starts with a value, so that the check below shows the call to have cleared it.
    CVUSKStringAtom name = "earlier";
    EXPECT_TRUE(set.FindFontSimple(0, name, 0, 0, 0, 0));
    EXPECT_FALSE(name);
    // The finder still succeeds, but the font it hands over can no longer be bound, so the wrapper
    // has to report failure.
    vusk::controls().hideProc("QWFontDictHasSBIXProc");
    EXPECT_FALSE(set.FindFontSimple(0, name, 0, 0, 0, 0));
}

TEST_F(FontClients, ATranslationIsNeverReadPastItsBuffer) {
    const CQWTranslator translator =
        CQWTranslator::NewTranslator(CQWEncoding(QWEncoding::NewFromPreDefEncoding(kQWUnicodeEncoding)), fFont);
    _t_QWTranslatorInterface table;
    table.TranslateGlyphID = [](QWObject, std::uint32_t* translated, std::uint32_t, void*, std::size_t,
                                std::size_t* byteCount, std::uint32_t) {
        *byteCount = 1000;
        // The fake claims 1000 bytes without writing one; the wrapper must cut the claim to the 64
        // that it has room for.
        return qw::answer(translated, 1);
    };
    fake(table);
    EXPECT_EQ(translator.TranslateGlyphID(1).size(), 64U);
}

TEST_F(FontClients, ADesignVectorIsNeverReadPastItsBuffer) {
    _t_QWTextInterface methods;
    // Claims 1000 values and writes none, so the result must stop at kQWMaxDesignValues.
    methods.GetDesignVector = [](VUSKContainer, float*, std::size_t* count) { return qw::answer(count, 1000); };
    static const vusk::Class boastingText("BoastingText", methods);
    const VUSKContainerBaseGeneric text = newHandle(boastingText);
    EXPECT_EQ(CQWText(text.object()).GetDesignVector().size(), kQWMaxDesignValues);
}

}  // namespace
}  // namespace vorn::test
