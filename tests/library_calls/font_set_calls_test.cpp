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

}  // namespace
}  // namespace vorn::test
