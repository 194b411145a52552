// What the font library receives from the wrappers of fonts and the objects that make them, held against the procs' own
// signatures.
#include <gmock/gmock.h>

#include "clients/font/font_description.h"
#include "standins/suite/qw/handles.h"
#include "tests/support/recorded_procs.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr const char* kFirst = "QWFontDictInterface";
constexpr const char* kSecond = "QWFontDictInterfaceV2";

// Arguments that are 64 bits wide unless a width is given.
using W = std::uint64_t;
using Flag = std::uint32_t*;
using Out = QWObject*;

template <class Handle>
Handle newQWHandle() {
    return Handle(qw::handleOf(vusk::make<FakeObject>().detach()), Reference::Adopt);
}

class FontDictCalls : public FakeLibraryTest {
protected:
    FontDictCalls() {
        fake<_t_QWFontDictInterface>();
        fake<_t_QWFontDictInterfaceV2>();
    }

    const CQWFontDict fFont = newQWHandle<CQWFontDict>();
    const VUSKContainerBaseGeneric fA = newHandle(), fB = newHandle(), fC = newHandle(), fD = newHandle();
    int fFirstWord = 0, fThirdWord = 0;
    const QWInfoRecord fInfo{&fFirstWord, 16, &fThirdWord};
};

TEST_F(FontDictCalls, WhereBothVersionsHaveAProcTheSecondIsUsedOnlyBesideTheFirst) {
    const RecordedProc procs[] = {
        {kFirst, "NewFont", Recording<"QWFontDictNewFontProcV2", VUSKErrorRef(Out, void*, void*, void*, W, W)>()},
        {kSecond, "NewFont",
         Recording<"QWFontDictNewFontProcV3",
                   VUSKErrorRef(Out, void*, void*, void*, W, W, void*, std::uint32_t, void*)>()},
        {kFirst, "NewSizedStreamFont",
         Recording<"QWFontDictNewSizedStreamFontProc", VUSKErrorRef(Out, void*, void*, void*, W, W, void*)>()},
        {kSecond, "NewSizedStreamFont",
         Recording<"QWFontDictNewSizedStreamFontProcV2",
                   VUSKErrorRef(Out, void*, void*, void*, W, W, void*, void*, std::uint32_t, void*)>()},
        {kFirst, "GetStyleName",
         Recording<"QWFontDictGetStyleNameProc", VUSKErrorRef(QWObject, Flag, W, W, std::uint8_t)>()},
        {kSecond, "GetStyleName",
         Recording<"QWFontDictGetStyleNameProcV2",
                   VUSKErrorRef(QWObject, Flag, W, W, std::uint8_t, W, std::uint16_t)>()},
        {kFirst, "GetFullName",
         Recording<"QWFontDictGetFullNameProc", VUSKErrorRef(QWObject, Flag, W, W, std::uint8_t)>()},
        {kSecond, "GetFullName",
         Recording<"QWFontDictGetFullNameProcV2",
                   VUSKErrorRef(QWObject, Flag, W, W, std::uint8_t, W, std::uint16_t)>()},
    };
    const auto callEach = [&] {
        QWFontDict::NewFont(fA, fB, fC, 4, 5, fInfo);
        QWFontDict::NewSizedStreamFont(fA, fB, fC, 4, 5, fD, fInfo);
        fFont.GetStyleName(1, 2, 3, 4, 5);
        fFont.GetFullName(1, 2, 3, 4, 5);
    };

    callEach();
    EXPECT_THAT(takeCalls(),
                ElementsAre(Call("QWFontDictNewFontProcV3", kGiven, fA, fB, fC, 4, 5, &fFirstWord, 16, &fThirdWord),
                            Call("QWFontDictNewSizedStreamFontProcV2", kGiven, fA, fB, fC, 4, 5, fD, &fFirstWord, 16,
                                 &fThirdWord),
                            Call("QWFontDictGetStyleNameProcV2", fFont, kGiven, 1, 2, 3, 4, 5),
                            Call("QWFontDictGetFullNameProcV2", fFont, kGiven, 1, 2, 3, 4, 5)));

    vusk::controls().hideProc("QWFontDictGetFontTableProc");  // The second version alone has it.
    callEach();
    EXPECT_THAT(takeCalls(), ElementsAre(Call("QWFontDictNewFontProcV2", kGiven, fA, fB, fC, 4, 5),
                                         Call("QWFontDictNewSizedStreamFontProc", kGiven, fA, fB, fC, 4, 5, fD),
                                         Call("QWFontDictGetStyleNameProc", fFont, kGiven, 1, 2, 3),
                                         Call("QWFontDictGetFullNameProc", fFont, kGiven, 1, 2, 3)));

    vusk::controls().hideProc("QWFontDictHasSVGOTGlyphsProc");  // The first version alone has it.
    callEach();
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(FontDictCalls, MethodsPassTheirArgumentsInTheProcsOrder) {
    using U8 = std::uint8_t;
    using U16 = std::uint16_t;
    using U32 = std::uint32_t;
    const RecordedProc procs[] = {
        {kFirst, "GetFamilyName", Recording<"QWFontDictGetFamilyNameProc", VUSKErrorRef(QWObject, Flag, W, W, U8)>()},
        {kFirst, "GetWinMenuName", Recording<"QWFontDictGetWinMenuNameProc", VUSKErrorRef(QWObject, Flag, W, W)>()},
        {kFirst, "GetPlatformMenuName",
         Recording<"QWFontDictGetPlatformMenuNameProc", VUSKErrorRef(QWObject, Flag, W, W, U32, U32)>()},
        {kFirst, "GetHBQFontDesc",
         Recording<"QWFontDictGetHBQFontDescProc", VUSKErrorRef(QWObject, Flag, W, W, W, W)>()},
        {kSecond, "GetFamilyPrefix", Recording<"QWFontDictGetFamilyPrefixProc", VUSKErrorRef(QWObject, Flag, W, W)>()},
        {kFirst, "GetVersionString", Recording<"QWFontDictGetVersionStringProc", VUSKErrorRef(QWObject, Flag, W, W)>()},
        {kFirst, "GetVendorID", Recording<"QWFontDictGetVendorIDProc", VUSKErrorRef(QWObject, Flag, W)>()},
        {kFirst, "GetNthZRPVType", Recording<"QWFontDictGetNthZRPVTypeProc", VUSKErrorRef(QWObject, U32*, W)>()},
        {kFirst, "GetNthZRPVName", Recording<"QWFontDictGetNthZRPVNameProc", VUSKErrorRef(QWObject, Flag, W, W, W)>()},
        {kFirst, "GetNthZRPVVersionString",
         Recording<"QWFontDictGetNthZRPVVersionStringProc", VUSKErrorRef(QWObject, Flag, W, W, W)>()},
        {kFirst, "GetNthInstalledMMInstanceName",
         Recording<"QWFontDictGetNthInstalledMMInstanceNameProc", VUSKErrorRef(QWObject, Flag, W, W, W)>()},
        {kFirst, "StreamForPDF",
         Recording<"QWFontDictStreamForPDFProc", VUSKErrorRef(QWObject, void*, U32, W, W, W, W, W)>()},
        {kFirst, "ConvertToType3",
         Recording<"QWFontDictConvertToType3Proc", VUSKErrorRef(QWObject, Out, W, W, W, W)>()},
        {kFirst, "StreamOTForPDF",
         Recording<"QWFontDictStreamOTForPDFProc", VUSKErrorRef(QWObject, void*, U32, W, W, W, W, W)>()},
        {kFirst, "StreamOptimizedTTForPDF",
         Recording<"QWFontDictStreamOptimizedTTForPDFProc", VUSKErrorRef(QWObject, void*, W, W, W, W)>()},
        {kFirst, "StreamForHBQ",
         Recording<"QWFontDictStreamForHBQProc", VUSKErrorRef(QWObject, void*, U32, W, W, W, W, W)>()},
        {kFirst, "StreamForLayout",
         Recording<"QWFontDictStreamForLayoutProc", VUSKErrorRef(QWObject, void*, W, W, W)>()},
        {kFirst, "WrapPlainCFFinOT",
         Recording<"QWFontDictWrapPlainCFFinOTProc", VUSKErrorRef(QWObject, void*, W, W, U16, U16, U16, U16, U16)>()},
        {kFirst, "StreamForWeb",
         Recording<"QWFontDictStreamForWebProc", VUSKErrorRef(QWObject, void*, W, U16, void*, void*)>()},
        {kSecond, "GetFontTable",
         Recording<"QWFontDictGetFontTableProc", VUSKErrorRef(QWObject, W, VUSKSharedBuffer*, Flag)>()},
        {kSecond, "GetFontInstallTime",
         Recording<"QWFontDictGetFontInstallTimeProc", VUSKErrorRef(QWObject, W, Flag)>()},
        {kSecond, "GetDVFromPSName",
         Recording<"QWFontDictGetDVFromPSNameProcV2", VUSKErrorRef(QWObject, Flag, void*, W)>()},
        {kFirst, "NewFauxFont", Recording<"QWFontDictNewFauxFontProc", VUSKErrorRef(Out, W, W, void*, void*)>()},
        {kFirst, "NewSyntheticFont",
         Recording<"QWFontDictNewSyntheticFontProc", VUSKErrorRef(Out, void*, U32, U32, float, float, void*)>()},
        {kFirst, "NewCompositeFont",
         Recording<"QWFontDictNewCompositeFontProc", VUSKErrorRef(Out, void*, void*, void*, void*)>()},
        {kFirst, "NewType3Font", Recording<"QWFontDictNewType3FontProc", VUSKErrorRef(Out, void*, void*)>()},
        {kFirst, "NewSVGFont", Recording<"QWFontDictNewSVGFontProc", VUSKErrorRef(Out, void*, void*)>()},
        {kFirst, "NewCopiedFont", Recording<"QWFontDictNewCopiedFontProc", VUSKErrorRef(Out, void*, void*)>()},
        {kFirst, "NewSubstituteFont",
         Recording<"QWFontDictNewSubstituteFontProcV2", VUSKErrorRef(Out, void*, void*, void*, W)>()},
        {kFirst, "BuildZRPV", Recording<"QWFontDictBuildZRPVProc", VUSKErrorRef(Flag, W, W, W, W, W, W, W, W)>()},
        {kFirst, "FallbackFontSetNewCSS",
         Recording<"QWFallbackFontSetNewCSSProc", VUSKErrorRef(Out, void*, void*, void*, void*)>()},
        {kFirst, "FallbackFontSetNewCSS_",
         Recording<"QWFallbackFontSetNewCSS_Proc", VUSKErrorRef(Out, void*, void*, void*)>()},
    };
    fFont.GetFamilyName(1, 2, 3);
    fFont.GetWinMenuName(1, 2);
    fFont.GetPlatformMenuName(1, 2, 3, 4);
    fFont.GetHBQFontDesc(1, 2, 3, 4);
    fFont.GetFamilyPrefix(1, 2);
    fFont.GetVersionString(1, 2);
    fFont.GetVendorID(1);
    fFont.GetNthZRPVType(1);
    fFont.GetNthZRPVName(1, 2, 3);
    fFont.GetNthZRPVVersionString(1, 2, 3);
    fFont.GetNthInstalledMMInstanceName(1, 2, 3);
    fFont.StreamForPDF(fA, 2, 3, 4, 5, 6, 7);
    fFont.ConvertToType3(1, 2, 3, 4);
    fFont.StreamOTForPDF(fA, 2, 3, 4, 5, 6, 7);
    fFont.StreamOptimizedTTForPDF(fA, 2, 3, 4, 5);
    fFont.StreamForHBQ(fA, 2, 3, 4, 5, 6, 7);
    fFont.StreamForHBQ(fA);
    fFont.StreamForLayout(fA, 2, 3, 4);
    fFont.WrapPlainCFFinOT(fA, 2, 3, 4, 5, 6, 7, 8);
    fFont.StreamForWeb(fA, 2, 3, fB, fC);
    CVUSKSharedBuffer table;
    fFont.GetFontTable(1, table);
    fFont.GetFontInstallTime(1);
    fFont.GetDVFromPSName(fA, 2);
    QWFontDict::NewFauxFont(1, 2, fA, fB);
    QWFontDict::NewSyntheticFont(fA, 2, 3, 4.5f, 5.5f, fB);
    QWFontDict::NewCompositeFont(fA, fB, fC, fD);
    QWFontDict::NewType3Font(fA, fB);
    QWFontDict::NewSVGFont(fB, fA);
    QWFontDict::NewCopiedFont(fA, fB);
    QWFontDict::NewSubstituteFont(fA, fB, fC, 4);
    QWFontDict::BuildZRPV(1, 2, 3, 4, 5, 6, 7, 8);
    QWFallbackFontSet::NewCSS(fA, fB, fC, fD);
    QWFallbackFontSet::NewCSS_(fA, fB, fC);

    EXPECT_THAT(takeCalls(), ElementsAreArray({
                                 Call("QWFontDictGetFamilyNameProc", fFont, kGiven, 1, 2, 3),
                                 Call("QWFontDictGetWinMenuNameProc", fFont, kGiven, 1, 2),
                                 Call("QWFontDictGetPlatformMenuNameProc", fFont, kGiven, 1, 2, 3, 4),
                                 Call("QWFontDictGetHBQFontDescProc", fFont, kGiven, 1, 2, 3, 4),
                                 Call("QWFontDictGetFamilyPrefixProc", fFont, kGiven, 1, 2),
                                 Call("QWFontDictGetVersionStringProc", fFont, kGiven, 1, 2),
                                 Call("QWFontDictGetVendorIDProc", fFont, kGiven, 1),
                                 Call("QWFontDictGetNthZRPVTypeProc", fFont, kGiven, 1),
                                 Call("QWFontDictGetNthZRPVNameProc", fFont, kGiven, 1, 2, 3),
                                 Call("QWFontDictGetNthZRPVVersionStringProc", fFont, kGiven, 1, 2, 3),
                                 Call("QWFontDictGetNthInstalledMMInstanceNameProc", fFont, kGiven, 1, 2, 3),
                                 Call("QWFontDictStreamForPDFProc", fFont, fA, 2, 3, 4, 5, 6, 7),
                                 Call("QWFontDictConvertToType3Proc", fFont, kGiven, 1, 2, 3, 4),
                                 Call("QWFontDictStreamOTForPDFProc", fFont, fA, 2, 3, 4, 5, 6, 7),
                                 Call("QWFontDictStreamOptimizedTTForPDFProc", fFont, fA, 2, 3, 4, 5),
                                 Call("QWFontDictStreamForHBQProc", fFont, fA, 2, 3, 4, 5, 6, 7),
                                 Call("QWFontDictStreamForHBQProc", fFont, fA, 2, 0, 0, 0, 0, 0),
                                 Call("QWFontDictStreamForLayoutProc", fFont, fA, 2, 3, 4),
                                 Call("QWFontDictWrapPlainCFFinOTProc", fFont, fA, 2, 3, 4, 5, 6, 7, 8),
                                 Call("QWFontDictStreamForWebProc", fFont, fA, 2, 3, fB, fC),
                                 Call("QWFontDictGetFontTableProc", fFont, 1, kGiven, kGiven),
                                 Call("QWFontDictGetFontInstallTimeProc", fFont, 1, kGiven),
                                 Call("QWFontDictGetDVFromPSNameProcV2", fFont, kGiven, fA, 2),
                                 Call("QWFontDictNewFauxFontProc", kGiven, 1, 2, fA, fB),
                                 Call("QWFontDictNewSyntheticFontProc", kGiven, fA, 2, 3, 4.5, 5.5, fB),
                                 Call("QWFontDictNewCompositeFontProc", kGiven, fA, fB, fC, fD),
                                 Call("QWFontDictNewType3FontProc", kGiven, fA, fB),
                                 Call("QWFontDictNewSVGFontProc", kGiven, fB, fA),
                                 Call("QWFontDictNewCopiedFontProc", kGiven, fA, fB),
                                 Call("QWFontDictNewSubstituteFontProcV2", kGiven, fA, fB, fC, 4),
                                 Call("QWFontDictBuildZRPVProc", kGiven, 1, 2, 3, 4, 5, 6, 7, 8),
                                 Call("QWFallbackFontSetNewCSSProc", kGiven, fA, fB, fC, fD),
                                 Call("QWFallbackFontSetNewCSS_Proc", kGiven, fA, fB, fC),
                             }));
}

TEST_F(FontDictCalls, TheObjectsThatMakeFontsPassTheirArgumentsInTheProcsOrder) {
    using U8 = std::uint8_t;
    using U32 = std::uint32_t;
    const RecordedProc procs[] = {
        {kFirst, "Type3FontInfoAddGlyph",
         Recording<"QWType3FontInfoAddGlyphProc", VUSKErrorRef(QWObject, U32*, void*, float, W, void*, U8)>()},
        {kFirst, "Type3FontInfoGetNthGlyphInfo",
         Recording<"QWType3FontInfoGetNthGlyphInfo", VUSKErrorRef(QWObject, W, VUSKAtom*, W, W, VUSKContainer*, W)>()},
        {kFirst, "SVGFontInfoAddGlyph", "QWSVGFontInfoAddGlyphProc",
         +[](QWObject info, std::uint32_t* result, void* a1, std::uint64_t count, const void* further,
             const std::uint32_t* values, float a3, float a4, float a5, float a6, std::uint64_t a7, std::uint64_t a8,
             std::uint32_t a9) -> VUSKErrorRef {
             record("QWSVGFontInfoAddGlyphProc", info, result != nullptr, a1, count, further, values, a3, a4, a5, a6,
                    a7, a8, a9);
             return nullptr;
         }},
        {kFirst, "CSSPreferencesAddLastDitchFont",
         Recording<"QWCSSPreferencesAddLastDitchFontProc", VUSKErrorRef(QWObject, void*)>()},
        {kFirst, "CSSFontDescriptionAddFont",
         Recording<"QWCSSFontDescriptionAddFontProc", VUSKErrorRef(QWObject, void*)>()},
        {kFirst, "FallbackFontSetGetNextFontPartition_",
         Recording<"QWFallbackFontSetGetNextFontPartition_Proc", VUSKErrorRef(QWObject, W, W, W, Out)>()},
        {kFirst, "FallbackFontSetGetNextFontPartition",
         Recording<"QWFallbackFontSetGetNextFontPartitionProc", VUSKErrorRef(QWObject, W, W, W, W, Out)>()},
        {kFirst, "FallbackFontSetFindFont",
         Recording<"QWFallbackFontSetFindFontProc", VUSKErrorRef(QWObject, Out, W, W)>()},
        {kFirst, "ComponentFontsAdd", Recording<"QWComponentFontsAddProc", VUSKErrorRef(QWObject, void*, W, void*)>()},
        {kFirst, "FontValuesSetCSSFontProperties",
         Recording<"QWFontValuesSetCSSFontPropertiesProc", VUSKErrorRef(QWObject, void*)>()},
    };
    const auto type3 = newQWHandle<CQWType3FontInfo>();
    const auto svg = newQWHandle<CQWSVGFontInfo>();
    const auto preferences = newQWHandle<CQWCSSPreferences>();
    const auto description = newQWHandle<CQWCSSFontDescription>();
    const auto fallback = newQWHandle<CQWFallbackFontSet>();
    const auto components = newQWHandle<CQWComponentFonts>();
    const auto values = newQWHandle<CQWFontValues>();
    const std::uint32_t glyph[] = {1, 2, 3};
    const int further = 0;

    type3.AddGlyph(fA, 2.5f, 3, fB, 5);
    CVUSKStringAtom name;
    CTORLDisplayList displayList;
    type3.GetNthGlyphInfo(1, name, 3, 4, displayList, 6);
    svg.AddGlyph(fA, QWSVGGlyphRecord{glyph, &further}, 3.5f, 4.5f, 5.5f, 6.5f, 7, 8, 9);
    svg.AddGlyph(fA, std::nullopt, 3.5f, 4.5f, 5.5f, 6.5f, 7, 8, 9);
    preferences.AddLastDitchFont(fFont);
    description.AddFont(fFont);
    fallback.GetNextFontPartition_(1, 2, 3);
    fallback.GetNextFontPartition(1, 2, 3, 4);
    fallback.FindFont(1, 2);
    components.Add(fA, 2, fB);
    values.SetCSSFontProperties(fA);

    EXPECT_THAT(
        takeCalls(),
        ElementsAreArray({
            Call("QWType3FontInfoAddGlyphProc", type3, kGiven, fA, 2.5, 3, fB, 5),
            Call("QWType3FontInfoGetNthGlyphInfo", type3, 1, kGiven, 3, 4, kGiven, 6),
            Call("QWSVGFontInfoAddGlyphProc", svg, kGiven, fA, 3, &further, &glyph[0], 3.5, 4.5, 5.5, 6.5, 7, 8, 9),
            Call("QWSVGFontInfoAddGlyphProc", svg, kGiven, fA, 0, nullptr, nullptr, 3.5, 4.5, 5.5, 6.5, 7, 8, 9),
            Call("QWCSSPreferencesAddLastDitchFontProc", preferences, fFont),
            Call("QWCSSFontDescriptionAddFontProc", description, fFont),
            Call("QWFallbackFontSetGetNextFontPartition_Proc", fallback, 1, 2, 3, kGiven),
            Call("QWFallbackFontSetGetNextFontPartitionProc", fallback, 1, 2, 3, 4, kGiven),
            Call("QWFallbackFontSetFindFontProc", fallback, kGiven, 1, 2),
            Call("QWComponentFontsAddProc", components, fA, 2, fB),
            Call("QWFontValuesSetCSSFontPropertiesProc", values, fA),
        }));
}

}  // namespace
}  // namespace vorn::test
