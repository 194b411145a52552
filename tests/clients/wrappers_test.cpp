// The wrappers that do more than pass their arguments on.
#include <gmock/gmock.h>

#include "clients/graphics/data_source.h"
#include "clients/graphics/graphic_iterator.h"
#include "clients/graphics/halftone.h"
#include "clients/graphics/new_graphic.h"
#include "clients/graphics/opi.h"
#include "clients/graphics/pictal_port_kinds.h"
#include "clients/graphics/raster_port.h"
#include "clients/graphics/stroke.h"
#include "clients/graphics/utilities.h"
#include "tests/clients/library_objects.h"

// These have no logic to test, and nothing else compiles them.
#include "clients/graphics/changed_area.h"
#include "clients/graphics/compositor.h"
#include "clients/graphics/device_ports.h"
#include "clients/graphics/render_options.h"
#include "clients/graphics/resource_port.h"
#include "clients/graphics/shared_bezier_path.h"
#include "clients/print/session.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives the fakes an object to lend. The lambdas stored as plain function pointers cannot capture
// the fixture, so they reach the object through the static gLent, while fLent holds the reference
// that keeps it alive.
class Wrappers : public FakeLibraryTest {
protected:
    // Members are initialized before this body runs, so fLent already holds its object. Each test
    // gets a new fixture and so resets gLent.
    Wrappers() { gLent = fLent.object(); }

    // Borrowed and not counted: it is valid only as long as the fixture of the running test.
    static inline VUSKContainer gLent;
    const VUSKContainerBaseGeneric fLent = newHandle();
};

TEST_F(Wrappers, ArgumentsReachTheProcInItsOrder) {
    using NewGroup = _t_TORLNewGraphicGroupInterface;
    using NewStroke = _t_TORLNewStrokeParameterInterface;
    fake(spiesOn<NewGroup, &NewGroup::NewGroup>());
    fake(spiesOn<NewStroke, &NewStroke::NewStrokeStripesAndParameters>());

    _t_TORLNewRasterPortInterface rasterPorts;
    // The wrapper is called with (1, 2) and the proc must see word 2 and number 1. The port also
    // has to survive the error written beside it.
    rasterPorts.NewBitmapPort = [](std::uint64_t word, std::uint32_t number, VUSKErrorRef* error) {
        gCalls.emplace_back("NewBitmapPort", word, number);
        *error = vusk::newError("only a remark");
        return newObject(anyPortClass());
    };
    fake(rasterPorts);

    _t_TORLNewOPIInterface opis;
    opis.NewOPI = [](VUSKContainer*, std::uint32_t number, const TORLRect* first, const TORLRect* second,
                     auto... rest) {
        // The rectangles arrive as pointers, so their values are compared here, during the call.
        // The negative fields would expose a lost sign, and the eight different values a swapped
        // field.
        EXPECT_EQ(*first, (TORLRect{-1, 2, 3, 4}));
        EXPECT_EQ(*second, (TORLRect{5, 6, 7, -8}));
        gCalls.emplace_back("NewOPI", number, rest...);
        return VUSKErrorRef();
    };
    fake(opis);

    // Six numbers get a 0 in front and the first two change places: 1, 2, 3 becomes 0, 2, 1, 3.
    TORLNewGraphicGroup::NewGroup(1, 2, 3, 4, 5, 6);
    // With three numbers the first stays in front, the other two change places and the rest is
    // filled with zeros: 1, 3, 2, 0, 0, 0, 0.
    TORLNewGraphicGroup::NewGroup(1, 2, 3);
    // The object moves from the first place to the last, and its numbers 2, 3, 4 arrive as 2, 4,
    // 3.
    TORLNewGraphicGroup::NewGroup(fLent, 2, 3, 4);
    EXPECT_TRUE(TORLNewRasterPort::NewBitmapPort(1, 2));
    TORLNewOPI::NewOPI(1, {-1, 2, 3, 4}, {5, 6, 7, -8}, 2, true, 3, 4, 5);
    EXPECT_TRUE(CTORLStrokeParameter(CTORLStripeList(gLent), 1, 2));

    // The calls must appear in the order they were made. In NewOPI the bool true arrives as 1,
    // between 2 and 3.
    EXPECT_THAT(takeCalls(), ElementsAre(Call("NewGroup", kGiven, 0, 2, 1, 3, 4, 5, 6, nullptr),
                                         Call("NewGroup", kGiven, 1, 3, 2, 0, 0, 0, 0, nullptr),
                                         Call("NewGroup", kGiven, 2, 4, 3, 0, 0, 0, 0, fLent),
                                         Call("NewBitmapPort", 2, 1), Call("NewOPI", 1, 2, 1, 3, 4, 5),
                                         Call("NewStrokeStripesAndParameters", kGiven, fLent, 1, 2)));
}

TEST_F(Wrappers, AnUntypedMakerTakesTheArgumentsAsTheyAreGiven) {
    _t_TORLNewDataSourceInterface table;
    // Only an address is stored, so the types of the call come from the arguments themselves. The
    // plus turns the lambda into a function pointer, which the cast needs.
    table.NewStreamMeshDataSource.address =
        reinterpret_cast<AnyProc>(+[](VUSKContainer* source, VUSKContainer stream, float real, int number) {
            gCalls.emplace_back("New", stream, real, number);
            *source = newObject();
            return vusk::newError("only a remark");
        });
    fake(table);

    EXPECT_TRUE(TORLNewDataSource::NewStreamMeshDataSource(fLent, 0.5f, 7));
    // The proc reads a float and an int, so the wrapper must not widen 0.5f to double on the way.
    // 0.5 is exact in both types, which makes the comparison reliable.
    EXPECT_THAT(takeCalls(), ElementsAre(Call("New", fLent, 0.5, 7)));
}

TEST_F(Wrappers, ACapturePortIsMadeOnlyWhenItCanBeUsed) {
    using Adapter = _t_TORLNewGStateToPictalPortInterface;
    _t_TORLNewPictalCapturePortInterface captures;
    captures.NewPort = [](VUSKContainer* port, VUSKContainer source) {
        gCalls.emplace_back("Capture", source);
        *port = source ? newObject(anyPortClass()) : newObject();
        return VUSKErrorRef();
    };
    fake(captures);
    Adapter adapters;
    adapters.NewPort = [](VUSKContainer* port, VUSKContainer capture, std::uint32_t options) {
        // Records the count during the call: 1 means that the wrapper holds the capture once and
        // has leaked no extra reference.
        gCalls.emplace_back("Adapt", capture->references, options);
        *port = newObject(anyPortClass());
        return VUSKErrorRef();
    };
    fake(adapters);

    EXPECT_TRUE(TORLNewGStateToPictalPort::NewCapturingPort(fLent, 5));
    EXPECT_THAT(takeCalls(), ElementsAre(Call("Capture", fLent), Call("Adapt", 1, 5)));

    // A capture port without Pictal methods.
    EXPECT_FALSE(TORLNewGStateToPictalPort::NewCapturingPort({}, 5));
    // The capture was attempted, but the adapter must not be called with it.
    EXPECT_THAT(takeCalls(), ElementsAre(Call("Capture", nullptr)));

    // Now the second step is unavailable. The wrapper has to find that out before the first one,
    // so not even a capture is recorded.
    vusk::controls().hideProc(adapters.NewPort.proc);
    EXPECT_FALSE(TORLNewGStateToPictalPort::NewCapturingPort(fLent, 5));
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(Wrappers, AnIteratorLendsWhatItPeeksAtAndGivesWhatItRemoves) {
    using NewIterator = _t_TORLNewGraphicIteratorInterface;
    fake(spiesOn<NewIterator, &NewIterator::NewTORLGraphicIterator>());
    _t_TORLGraphicIteratorInterface table;
    // Lends the object without adding a reference, unlike the two methods below, whose new object
    // carries a reference for the caller.
    table.PeekCurGraphic = [](VUSKContainer, VUSKContainer* graphic) { return *graphic = gLent, VUSKErrorRef(); };
    table.CloneCurGraphic = [](VUSKContainer, VUSKContainer* graphic) {
        return *graphic = newObject(), VUSKErrorRef();
    };
    table.RemoveAndKeepCurGraphic = table.CloneCurGraphic.get();
    fake(table);

    const CTORLGraphicIterator iterator(CTORLGraphicBase(gLent), 1, 2);
    // One reference belongs to fLent and one to the returned handle. Without the added one, the
    // handle's release would free an object the fixture still uses.
    EXPECT_EQ(iterator.PeekCurGraphic().object()->references, 2u);
    // The handle takes over the reference that came with the new object; a count of 2 would be a
    // leak.
    EXPECT_EQ(iterator.CloneCurGraphic().object()->references, 1u);
    EXPECT_EQ(iterator.RemoveAndKeepCurGraphic().object()->references, 1u);
    EXPECT_FALSE(iterator.GetIsInBatch());
}

TEST_F(Wrappers, HalftoneParametersAreWholeWhateverTheMethodWrites) {
    _t_TORLHalftoneInterface table;
    // Writes the four numbers and the transfer function but not the first container, and returns
    // an error on top. The wrapper must still deliver what was written.
    table.GetParametersType16 = [](VUSKContainer, std::uint32_t* a, std::uint32_t* b, std::uint32_t* c,
                                   std::uint32_t* d, VUSKContainer*, VUSKContainer* transfer, std::uint64_t) {
        std::tie(*a, *b, *c, *d) = std::tuple(1, 2, 3, 4);
        *transfer = gLent;
        return vusk::newError("only a remark");
    };
    table.GetParametersType1 = [](VUSKContainer, std::uint64_t, std::uint64_t, VUSKContainer* spot, TORLFlag* accurate,
                                  VUSKContainer*, std::uint64_t) {
        *spot = gLent;
        *accurate = 0x100;
        return VUSKErrorRef();
    };
    fake(table);
    fake(memoryStreams());
    const auto halftone = newHandle<CTORLHalftone>();

    TORLHalftoneType16Params params;
    CTORLFunction transfer;
    halftone.GetParametersType16(params, transfer, 0);
    EXPECT_THAT(params.dimensions, ElementsAre(1, 2, 3, 4));
    // Set although the method never wrote its first container.
    EXPECT_TRUE(params.thresholds);
    EXPECT_EQ(transfer.object(), gLent);

    CTORLFunction spot;
    bool accurate = false;
    halftone.GetParametersType1(0, 0, spot, accurate, transfer, 0);
    EXPECT_EQ(spot.object(), gLent);
    EXPECT_TRUE(accurate);
    // The method writes no transfer function this time, so the one left from the call before must
    // be cleared.
    EXPECT_FALSE(transfer);

    // An empty halftone has no method to call, yet the outputs must not keep old values: 1, 2, 3,
    // 4 become zeros and spot is emptied, while thresholds is still there.
    CTORLHalftone().GetParametersType16(params, spot, 0);
    EXPECT_THAT(params.dimensions, ElementsAre(0, 0, 0, 0));
    EXPECT_TRUE(params.thresholds);
    EXPECT_FALSE(spot);
}

TEST_F(Wrappers, TheHalftoneListMakerFollowsTheUnregisterCount) {
    using NewList = _t_TORLNewHalftoneListInterface;
    fake(spiesOn<NewList, &NewList::NewHalftoneList>());
    EXPECT_TRUE(TORLNewHalftoneList::NewHalftoneList(1, 2));
    vusk::controls().hideProc("TORLNewHalftoneListProcV2");
    // The spy on NewHalftoneList is still in place, so the hidden proc alone makes the maker
    // return nothing.
    EXPECT_FALSE(TORLNewHalftoneList::NewHalftoneList(1, 2));
}

TEST_F(Wrappers, UtilitiesTellSilenceFromAMissingInterface) {
    _t_TORLUtilsInterface table;
    // Nonzero with an empty low byte, so the result must be tested as a whole number before it
    // becomes a bool.
    table.RegisterMonitorProc = [](std::uint64_t) { return 0x100u; };
    table.GetGPUInfo = [](std::uint64_t word, std::uint32_t, std::uint32_t* info, std::uint64_t, std::uint64_t,
                          std::uint32_t* status) {
        // For word 0 it writes nothing and reports no error, which is the silent case the wrapper
        // has to recognize.
        if (word) std::tie(*info, *status) = std::tuple(9, 0);
        return VUSKErrorRef();
    };
    table.TORLGradientGetColorStop = [](TORLGradient, std::uint16_t index, std::uint64_t, std::uint64_t,
                                        VUSKContainer* space, std::uint64_t) -> TORLFlag {
        *space = gLent;
        return index == 0;
    };
    fake(table);

    EXPECT_TRUE(TORLUtils::RegisterMonitorProc(1));
    CTORLColorSpace space;
    EXPECT_FALSE(TORLUtils::TORLGradientGetColorStop(nullptr, 1, 0, 0, space, 0) || space);
    EXPECT_TRUE(TORLUtils::TORLGradientGetColorStop(nullptr, 0, 0, 0, space, 0) && space);

    std::uint32_t info = 0;
    std::uint32_t status = 0;
    // The null status shows that a caller may leave it out; the silent answer still counts as a
    // failure.
    EXPECT_FALSE(TORLUtils::GetGPUInfo(0, 0, info, 0, 0, nullptr));
    EXPECT_EQ(TORLUtils::CheckGPUCompatibility(0, 0, info, 0, 0, 0, &status), 0u);
    // The fake wrote neither value, so 4 and 0xFF come from the wrappers.
    EXPECT_EQ(std::pair(info, status), std::pair(4u, 0xFFu));
    EXPECT_TRUE(TORLUtils::GetGPUInfo(1, 0, info, 0, 0, &status));
    EXPECT_EQ(std::pair(info, status), std::pair(9u, 0u));

    // None of the methods filled in above is hidden by itself; losing this proc has to make the
    // whole interface count as missing.
    vusk::controls().hideProc("TORLUtilsMemStatsWriteProc");
    EXPECT_FALSE(TORLUtils::GetGPUInfo(1, 0, info, 0, 0, &status));
    // The failed call sets status to 1, unlike the 0xFF above, and leaves info at the 9 from the
    // last success.
    EXPECT_EQ(std::pair(info, status), std::pair(9u, 1u));
    EXPECT_EQ(TORLUtils::SetUncalProfilePolicy(0), 0x40000000u);
    EXPECT_FALSE(TORLUtils::RegisterMonitorProc(1));
    // Returns nothing to compare; it only has to come back without the interface.
    TORLUtils::SetTarrowSpotPolicy(1);
}

}  // namespace
}  // namespace vorn::test
