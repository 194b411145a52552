// What the graphics library receives while the engine turns an equal RGB colour into gray, held against the procs' own
// signatures.
#include <gmock/gmock.h>

#include "engine/port/gray_segment.h"
#include "tests/support/recorded_procs.h"

namespace vorn::test {
namespace {

using GraySegmentCalls = FakeLibraryTest;

// The paint holds 0.5 in all three RGB channels, the equal case that ConvertPaint turns to gray.
// The segment asks the paint's own space for its family, then its profile, and only then requests
// a base space.
TEST_F(GraySegmentCalls, AnEqualDeviceRGBColourAsksForItsFamilyAndProfileAndMakesGrayWithTheSecondOption) {
    const CTORLColorSpace rgb = NewDeviceColorSpace(TORLColorFamily::RGB);
    const float values[] = {0.5f, 0.5f, 0.5f};
    // Built before the recorded procs below exist, so that making the colour adds nothing to the
    // calls under test.
    const CTORLPaint paint = TORLNewPaint::NewConstantServer(rgb, values);
    const VUSKContainer space = paint.GetColorSpace().object();
    // The leading + turns each lambda into a plain function pointer, which works only while it
    // captures nothing.
    const RecordedProc procs[] = {
        {"TORLColorSpaceInterface", "GetFamily", "TORLColorSpaceGetFamilyProc",
         +[](VUSKContainer space) -> std::uint32_t {
             record("GetFamily", space);
             return 1;
         }},
        {"TORLColorSpaceInterface", "GetProfile", "TORLColorSpaceGetProfileProcV2",
         +[](VUSKContainer space) -> VUSKContainer {
             record("GetProfile", space);
             return nullptr;
         }},
        {"TORLNewColorSpaceInterface", "NewBaseColorSpace",
         Recording<"TORLNewColorSpaceBaseProcV5", VUSKErrorRef(VUSKContainer*, std::uint32_t, std::uint32_t)>()},
    };
    CEqualRGBToGraySegment segment({}, 1, 0);
    EXPECT_EQ(segment.ConvertPaint(paint, false, false, 0).object(), paint.object());
    // ElementsAre takes exactly these three calls in this order, so an extra query fails too. The
    // last call must carry family 0 and option 2.
    EXPECT_THAT(takeCalls(), testing::ElementsAre(Call("GetFamily", space), Call("GetProfile", space),
                                                  Call("TORLNewColorSpaceBaseProcV5", kGiven, 0, 2)));
}

}  // namespace
}  // namespace vorn::test
