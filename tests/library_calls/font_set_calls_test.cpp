// What the font library receives from the wrappers of font sets and families, held against the procs' own signatures.
#include <gmock/gmock.h>

#include "clients/font/font_set.h"
#include "standins/suite/qw/handles.h"
#include "tests/support/recorded_procs.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;

// With one reference, which the caller owns.
QWObject newQWObject() { return qw::handleOf(vusk::make<FakeObject>().detach()); }

class FontSetCalls : public FakeLibraryTest {
protected:
    FontSetCalls() {
        fake<_t_QWFontSetInterface>();
        fake<_t_QWFamilyInterface>();
    }

    const CQWFontSet fSet{newQWObject(), Reference::Adopt};
    const CQWFamily fFamily{newQWObject(), Reference::Adopt};
    const CQWFontDict fFont{newQWObject(), Reference::Adopt};
    const CQWCMap fCMap{newQWObject(), Reference::Adopt};
};

TEST_F(FontSetCalls, AFamilyIsAskedForAFontByTheAddressOfItsIndex) {
    const RecordedProc nthFont(
        "QWFamilyInterface", "GetNthFont", "QWFamilyGetNthFontProc",
        +[](QWObject family, const std::uint64_t* index, QWObject* font) -> VUSKErrorRef {
            record("GetNthFont", family, pointee(index), font != nullptr);
            return nullptr;
        });
    EXPECT_FALSE(fFamily.GetNthFont(7));
    EXPECT_THAT(takeCalls(), ElementsAre(Call("GetNthFont", fFamily.object(), 7, true)));
}

TEST_F(FontSetCalls, FindFontTakesItsSecondArgumentLate) {
    const RecordedProc findFont(
        "QWFontSetInterface", "FindFont", "QWFontSetFindFontProc",
        +[](QWObject* font, QWObject set, std::uint64_t a1, std::uint64_t a3, std::uint64_t a4, std::uint64_t a5,
            std::uint64_t a6, std::uint64_t a7, VUSKAtom* name, std::uint64_t a9, std::uint64_t a10, std::uint32_t a2,
            std::uint32_t a11, std::uint32_t a12) -> VUSKErrorRef {
            record("FindFont", font != nullptr, set, a1, a2, a3, a4, a5, a6, a7, name != nullptr, a9, a10, a11, a12);
            return nullptr;
        });
    CVUSKStringAtom name;
    EXPECT_FALSE(fSet.FindFont(1, 2, 3, 4, 5, 6, 7, name, 9, 10, 11, 12));
    EXPECT_THAT(takeCalls(),
                ElementsAre(Call("FindFont", true, fSet.object(), 1, 2, 3, 4, 5, 6, 7, true, 9, 10, 11, 12)));
}

TEST_F(FontSetCalls, TheOtherFindersAndMembersPassTheirArgumentsInTheProcsOrder) {
    using W = std::uint64_t;
    using U32 = std::uint32_t;
    using Out = QWObject*;
    constexpr const char* kSets = "QWFontSetInterface";
    const RecordedProc procs[] = {
        {kSets, "AddFont", Recording<"QWFontSetAddFontProc", VUSKErrorRef(QWObject, void*, std::uint8_t)>()},
        {kSets, "AddCMap", Recording<"QWFontSetAddCMapProc", VUSKErrorRef(QWObject, void*)>()},
        {kSets, "RemoveFont", Recording<"QWFontSetRemoveFontProc", VUSKErrorRef(QWObject, void*)>()},
        {kSets, "FindFontSimple",
         Recording<"QWFontSetFindFontSimpleProc", VUSKErrorRef(QWObject, W, Out, VUSKAtom*, W, W, U32, U32)>()},
        {kSets, "FindFontByID", Recording<"QWFontSetFindFontByIDProc", VUSKErrorRef(Out, QWObject, void*)>()},
        {kSets, "HBQFontLookup",
         Recording<"QWFontSetHBQFontLookupProc", VUSKErrorRef(Out, QWObject, W, W, U32, U32)>()},
        {kSets, "HBQDeviceFontLookup",
         Recording<"QWFontSetHBQDeviceFontLookupProc", VUSKErrorRef(Out, QWObject, W, W, U32, U32)>()},
        {kSets, "FindCMap", Recording<"QWFontSetFindCMapProc", VUSKErrorRef(QWObject, Out, W, W)>()},
        {kSets, "FindCMapFromFontName",
         Recording<"QWFontSetFindCMapFromFontNameProc", VUSKErrorRef(QWObject, Out, W, W)>()},
        {kSets, "GetNumAvailableCMaps",
         Recording<"QWFontSetGetNumAvailableCMapsProc", VUSKErrorRef(QWObject, void*, W*)>()},
        {kSets, "GetNthAvailableCMap",
         Recording<"QWFontSetGetNthAvailableCMapProc", VUSKErrorRef(QWObject, void*, W, Out)>()},
        {kSets, "MemberTest", Recording<"QWFontSetMemberTestProc", VUSKErrorRef(QWObject, void*, Out)>()},
    };
    CVUSKStringAtom name;
    fSet.AddFont(fFont, 2);
    fSet.AddCMap(fCMap);
    fSet.RemoveFont(fFont);
    fSet.FindFontSimple(1, name, 3, 4, 5, 6);
    fSet.FindFontByID(fFont);
    fSet.HBQFontLookup(1, 2, 3, 4);
    fSet.HBQDeviceFontLookup(1, 2, 3, 4);
    fSet.FindCMap(1, 2);
    fSet.FindCMapFromFontName(1, 2);
    fSet.GetNumAvailableCMaps(fCMap);
    fSet.GetNthAvailableCMap(fCMap, 2);
    fSet.MemberTest(fFont);

    EXPECT_THAT(takeCalls(), testing::ElementsAreArray({
                                 Call("QWFontSetAddFontProc", fSet, fFont, 2),
                                 Call("QWFontSetAddCMapProc", fSet, fCMap),
                                 Call("QWFontSetRemoveFontProc", fSet, fFont),
                                 Call("QWFontSetFindFontSimpleProc", fSet, 1, kGiven, kGiven, 3, 4, 5, 6),
                                 Call("QWFontSetFindFontByIDProc", kGiven, fSet, fFont),
                                 Call("QWFontSetHBQFontLookupProc", kGiven, fSet, 1, 2, 3, 4),
                                 Call("QWFontSetHBQDeviceFontLookupProc", kGiven, fSet, 1, 2, 3, 4),
                                 Call("QWFontSetFindCMapProc", fSet, kGiven, 1, 2),
                                 Call("QWFontSetFindCMapFromFontNameProc", fSet, kGiven, 1, 2),
                                 Call("QWFontSetGetNumAvailableCMapsProc", fSet, fCMap, kGiven),
                                 Call("QWFontSetGetNthAvailableCMapProc", fSet, fCMap, 2, kGiven),
                                 Call("QWFontSetMemberTestProc", fSet, fFont, kGiven),
                             }));
}

}  // namespace
}  // namespace vorn::test
