// What the PDF port's error strategist receives from its wrapper, under the documented names and signatures.
#include <gmock/gmock.h>

#include "clients/pdfport/error_strategist.h"
#include "tests/binding/pinned.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using namespace c;

using AddWarnings = Pinned<"TORLSolluxErrorStrategistInterface", "AddWarningConditions",
                           "TORLSolluxErrorStrategistAddWarningConditions", VUSKErrorRef(Object, Object, u64, u64)>;
using Error = Pinned<"TORLSolluxErrorStrategistInterface", "Error", "TORLSolluxErrorStrategistError",
                     VUSKErrorRef(Object strategist, Object condition, u32 code, Object detail)>;
using ClearFlag = Pinned<"TORLSolluxErrorStrategistInterface", "ClearErrorConditionFlag",
                         "TORLSolluxErrorStrategistClearErrorConditionFlag", VUSKErrorRef(Object, u64, u64, u64)>;

using StrategistCalls = FakeLibraryTest;

// The numbers 1, 2, 7, 4, 5 and 6 all differ, so a swapped pair or a mix-up between the calls
// shows in the recorded tuples.
TEST_F(StrategistCalls, TheStrategistComesFirstAndAConditionBeforeItsCodeAndDetail) {
    fake<_t_TORLSolluxErrorStrategistInterface>();  // The PDF port is not loaded here.
    const Pins<AddWarnings, Error, ClearFlag> pins;
    // Adopt takes over the one reference newObject() comes with; adding another would leave a
    // count that nobody releases.
    const CTORLSolluxErrorStrategist strategist(newObject(), Reference::Adopt);
    const CNUBArray conditions = CNUBArray::New();
    const CNUBString condition("Private User Area of Unicode used");
    const CNUBNumber detail(3.0);

    // The results are cast away because only the arguments are compared here.
    static_cast<void>(strategist.AddWarningConditions(conditions, 1, 2));
    static_cast<void>(strategist.Error(condition, 7, detail));
    static_cast<void>(strategist.ClearErrorConditionFlag(4, 5, 6));
    // Each wrapper has to hand over the very objects its handles hold, and do so in exactly one
    // call: ElementsAre also fails on a missing or a second tuple. For Error the code 7 sits
    // between two objects, condition before it and detail after it.
    EXPECT_THAT(AddWarnings::calls, ElementsAre(std::tuple(strategist.object(), conditions.object(), 1u, 2u)));
    EXPECT_THAT(Error::calls, ElementsAre(std::tuple(strategist.object(), condition.object(), 7u, detail.object())));
    EXPECT_THAT(ClearFlag::calls, ElementsAre(std::tuple(strategist.object(), 4u, 5u, 6u)));
}

}  // namespace
}  // namespace vorn::test
