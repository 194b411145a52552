// What the graphics library receives from the static wrappers and handle constructors of its client families, each
// proc registered under the names and the C signature that the library documents. The wrappers' own parameters are
// given values that differ from each other, so that an argument in the wrong place shows.
#include <gmock/gmock.h>

#include "clients/graphics/compositor.h"
#include "clients/graphics/dictionary.h"
#include "clients/graphics/graphic_iterator.h"
#include "clients/graphics/new_graphic.h"
#include "clients/graphics/paint.h"
#include "clients/graphics/pictal_port_kinds.h"
#include "clients/graphics/raster_port.h"
#include "clients/graphics/render_options.h"
#include "clients/graphics/resource_port.h"
#include "clients/graphics/stroke.h"
#include "clients/graphics/utilities.h"
#include "tests/binding/pinned.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using namespace c;

// A call without its first or last argument, the address that receives the new object.
template <class First, class... Rest>
std::tuple<Rest...> afterFirst(const std::tuple<First, Rest...>& call) {
    return std::apply([](const First&, const Rest&... rest) { return std::tuple(rest...); }, call);
}
template <class... Arguments>
auto beforeLast(const std::tuple<Arguments...>& call) {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) { return std::tuple(std::get<Index>(call)...); }
    (std::make_index_sequence<sizeof...(Arguments) - 1>());
}

class GraphicsMakerCalls : public FakeLibraryTest {
protected:
    const VUSKContainerBaseGeneric fFirst = newHandle();
    const VUSKContainerBaseGeneric fSecond = newHandle();
};

using NewGroup = Pinned<"TORLNewGraphicGroupInterface", "NewGroup", "TORLNewGraphicGroupV3",
                        VUSKErrorRef(Out group, u64, u64, u32, u64, u64, u64, u64, Object last)>;
using NewMetadata = Pinned<"TORLNewGraphicInterface", "NewTORLGraphicMetadata", "TORLNewGraphicNewTORLGraphicMetadata",
                           VUSKErrorRef(Out graphic, float, float, Object)>;
using NewMetadataDict = Pinned<"TORLNewGraphicInterface", "NewTORLGraphicMetadataDict",
                               "TORLNewGraphicNewTORLGraphicMetadataDict", VUSKErrorRef(Out graphic, Object, Object)>;
using NewIterator =
    Pinned<"TORLNewGraphicIteratorInterface", "NewTORLGraphicIterator", "TORLNewGraphicIteratorNewTORLGraphicIterator",
           VUSKErrorRef(Out iterator, Object graphic, u64, u64)>;

TEST_F(GraphicsMakerCalls, TheThreeFormsOfANewGroupFillTheNineArgumentsInTheirDocumentedPlaces) {
    const Pins<NewGroup, NewMetadata, NewMetadataDict, NewIterator> pins;
    static_cast<void>(TORLNewGraphicGroup::NewGroup(3u, 11, 12, 13, 14, 15));
    static_cast<void>(TORLNewGraphicGroup::NewGroup(21, 4u, 22));
    static_cast<void>(TORLNewGraphicGroup::NewGroup(fFirst, 31, 5u, 32));
    const Object none = nullptr;
    EXPECT_THAT(NewGroup::calls, testing::Each(testing::ResultOf([](const auto& call) { return std::get<0>(call); },
                                                                 testing::NotNull())));
    std::vector<std::tuple<u64, u64, u32, u64, u64, u64, u64, Object>> received;
    for (const auto& call : NewGroup::calls) received.push_back(afterFirst(call));
    EXPECT_THAT(received,
                ElementsAre(std::tuple(0, 11, 3, 12, 13, 14, 15, none), std::tuple(21, 22, 4, 0, 0, 0, 0, none),
                            std::tuple(31, 32, 5, 0, 0, 0, 0, fFirst.object())));

    static_cast<void>(TORLNewGraphic::NewTORLGraphicMetadata(1.5f, 2.5f, fFirst));
    static_cast<void>(TORLNewGraphic::NewTORLGraphicMetadataDict(fFirst, fSecond));
    static_cast<void>(CTORLGraphicIterator(CTORLGraphicBase(fFirst.object()), 41, 42));
    EXPECT_EQ(afterFirst(NewMetadata::calls.at(0)), std::tuple(1.5f, 2.5f, fFirst.object()));
    EXPECT_EQ(afterFirst(NewMetadataDict::calls.at(0)), std::tuple(fFirst.object(), fSecond.object()));
    ASSERT_EQ(NewIterator::count(), 1u);
    EXPECT_EQ(afterFirst(NewIterator::calls.at(0)), std::tuple(fFirst.object(), 41u, 42u));
}

using NewImagePort = Pinned<"TORLNewRasterPortInterface", "NewImagePort", "TORLRasterPortNewImagePortV3Proc",
                            Object(Object, VUSKErrorRef* error)>;
using NewWindowPort = Pinned<"TORLNewRasterPortInterface", "NewWindowPort", "TORLRasterPortNewWindowPortV3Proc",
                             Object(u64, u32, VUSKErrorRef* error)>;
using NewBitmapPort = Pinned<"TORLNewRasterPortInterface", "NewBitmapPort", "TORLRasterPortNewBitmapPortV3Proc",
                             Object(u64, u32, VUSKErrorRef* error)>;
using NewCompositePort = Pinned<"TORLNewRasterPortInterface", "NewCompositePort",
                                "TORLRasterPortNewCompositePortV4Proc", Object(Object, Object, VUSKErrorRef* error)>;

TEST_F(GraphicsMakerCalls, RasterPortsAreMadeWithTheErrorPlaceLastAndABitmapPortTakesItsWordFirst) {
    const Pins<NewImagePort, NewWindowPort, NewBitmapPort, NewCompositePort> pins;
    static_cast<void>(TORLNewRasterPort::NewImagePort(fFirst));
    static_cast<void>(TORLNewRasterPort::NewWindowPort(51, 6));
    static_cast<void>(TORLNewRasterPort::NewBitmapPort(7, 52));
    static_cast<void>(TORLNewRasterPort::NewCompositePort(fFirst, fSecond));
    EXPECT_EQ(beforeLast(NewImagePort::calls.at(0)), std::tuple(fFirst.object()));
    EXPECT_EQ(beforeLast(NewWindowPort::calls.at(0)), std::tuple(51u, 6u));
    EXPECT_EQ(beforeLast(NewBitmapPort::calls.at(0)), std::tuple(52u, 7u));
    EXPECT_EQ(beforeLast(NewCompositePort::calls.at(0)), std::tuple(fFirst.object(), fSecond.object()));
    EXPECT_NE(std::get<2>(NewBitmapPort::calls.at(0)), nullptr);
}

using NewGStateToPictal = Pinned<"TORLNewGStateToPictalPortInterface", "NewPort", "TORLNewGStateToPictalPortProc",
                                 VUSKErrorRef(Out port, Object pictalPort, u32 options)>;
using NewRenderOptions = Pinned<"TORLNewRenderOptionsInterface", "NewRenderOptions", "TORLNewRenderOptionsProc",
                                VUSKErrorRef(Out options, u32 word)>;
using NewResourcePort =
    Pinned<"TORLNewResourcePortInterface", "NewPort", "TORLNewResourcePortProc", VUSKErrorRef(Out port, u32 flag)>;
using NewPictalToGState = Pinned<"TORLNewPictalToGStatePortInterface", "NewPort", "TORLNewPictalToGStatePortProcV2",
                                 VUSKErrorRef(Out port, Object, u32 flag)>;
using NewPictalRasterWindow = Pinned<"TORLNewPictalRasterPortInterface", "NewWndPort", "TORLNewPictalRasterPortWndProc",
                                     VUSKErrorRef(Out port, u64 window)>;
using NewPictalResourcePort =
    Pinned<"TORLNewPictalResourcePortInterface", "NewPort", "TORLNewPictalResourcePortProc", VUSKErrorRef(Out port)>;
using NewWindowCompositor = Pinned<"TORLNewCompositorInterface", "NewWindow", "TORLNewCompositorWindowProcV3",
                                   VUSKErrorRef(Out compositor, u64 a, u32 b, u32 c, u64 d, u64 e, u32 f)>;

TEST_F(GraphicsMakerCalls, PortMakersPassTheirArgumentsAfterTheResultAndBooleansAsOneOrZero) {
    const Pins<NewGStateToPictal, NewRenderOptions, NewResourcePort, NewPictalToGState, NewPictalRasterWindow,
               NewPictalResourcePort, NewWindowCompositor>
        pins;
    static_cast<void>(TORLNewGStateToPictalPort::NewPort(fFirst, 61u));
    static_cast<void>(TORLNewRenderOptions::NewRenderOptions(62u));
    static_cast<void>(TORLNewResourcePort::NewPort(true));
    static_cast<void>(TORLNewPictalToGStatePort::NewPort(fSecond, true));
    static_cast<void>(TORLNewPictalRasterPort::NewWndPort(63));
    static_cast<void>(TORLNewPictalResourcePort::NewPort());
    static_cast<void>(TORLNewCompositor::NewWindow(71, 72u, 73u, 74, 75, 76u));

    EXPECT_EQ(afterFirst(NewGStateToPictal::calls.at(0)), std::tuple(fFirst.object(), 61u));
    EXPECT_EQ(afterFirst(NewRenderOptions::calls.at(0)), std::tuple(62u));
    EXPECT_EQ(afterFirst(NewResourcePort::calls.at(0)), std::tuple(1u));
    EXPECT_EQ(afterFirst(NewPictalToGState::calls.at(0)), std::tuple(fSecond.object(), 1u));
    EXPECT_EQ(afterFirst(NewPictalRasterWindow::calls.at(0)), std::tuple(63u));
    EXPECT_EQ(NewPictalResourcePort::count(), 1u);
    EXPECT_EQ(afterFirst(NewWindowCompositor::calls.at(0)), std::tuple(71u, 72u, 73u, 74u, 75u, 76u));
}

using NewEmptyStripes = Pinned<"TORLNewStripeListInterface", "NewEmptyStripeList", "TORLStripeListNewEmptyStripeList",
                               VUSKErrorRef(Out list, u32 flag)>;
using NewSingleStripe = Pinned<"TORLNewStripeListInterface", "NewSingleStripeList", "TORLStripeListNewSingleStripeList",
                               VUSKErrorRef(Out list, u64, u32 flag)>;
using NewStroke = Pinned<"TORLNewStrokeParameterInterface", "NewStrokeParameters",
                         "TORLStrokeParameterNewStrokeParameters", VUSKErrorRef(Out parameters, u64, u32)>;
using NewStripedStroke =
    Pinned<"TORLNewStrokeParameterInterface", "NewStrokeStripesAndParameters",
           "TORLStrokeParameterNewStrokeStripesAndParameters", VUSKErrorRef(Out parameters, Object stripes, u64, u32)>;

TEST_F(GraphicsMakerCalls, StrokeDescriptionsAreMadeFromTheirArgumentsInOrder) {
    const Pins<NewEmptyStripes, NewSingleStripe, NewStroke, NewStripedStroke> pins;
    static_cast<void>(CTORLStripeList(true));
    static_cast<void>(CTORLStripeList(81, true));
    static_cast<void>(CTORLStrokeParameter(82, 8u));
    static_cast<void>(CTORLStrokeParameter(CTORLStripeList(fFirst.object()), 83, 9u));
    EXPECT_EQ(afterFirst(NewEmptyStripes::calls.at(0)), std::tuple(1u));
    EXPECT_EQ(afterFirst(NewSingleStripe::calls.at(0)), std::tuple(81u, 1u));
    EXPECT_EQ(afterFirst(NewStroke::calls.at(0)), std::tuple(82u, 8u));
    ASSERT_EQ(NewStripedStroke::count(), 1u);
    EXPECT_EQ(afterFirst(NewStripedStroke::calls.at(0)), std::tuple(fFirst.object(), 83u, 9u));
}

using NewConstantServer = Pinned<"TORLNewPaintInterface", "NewConstantServer", "TORLNewConstantServerProcV3",
                                 VUSKErrorRef(Out paint, Object space, const float* values)>;
using NewImageServer = Pinned<"TORLNewPaintInterface", "NewImageServer", "TORLNewImageServerProcV4",
                              VUSKErrorRef(Out paint, Object image, u64, u32, std::int32_t)>;
using NewGradientServer =
    Pinned<"TORLNewPaintInterface", "NewGradientServer", "TORLNewGradientServerProcV6",
           VUSKErrorRef(Out paint, u64, u64, float, float, float, float, float, float, u32, Object)>;
using GetPatternParameters = Pinned<"TORLPaintInterface", "GetPatternParameters", "TORLPaintGetPatternParametersV4Proc",
                                    VUSKErrorRef(Object pattern, Out port, u64, u64, u64, Out paint, u64, u64,
                                                 Out space, u64, Out function, Out graphic)>;

TEST_F(GraphicsMakerCalls, PaintsAreMadeFromTheirDocumentedArgumentsAndAPatternAnswersThroughItsPlaces) {
    const Pins<NewConstantServer, NewImageServer, NewGradientServer, GetPatternParameters> pins;
    const float gray[] = {0.25f};
    static_cast<void>(TORLNewPaint::NewConstantServer(fFirst, gray));
    static_cast<void>(TORLNewPaint::NewImageServer(fSecond, 91, 92u, -93));
    static_cast<void>(TORLNewPaint::NewGradientServer(94, 95, 1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 96u, fFirst));
    EXPECT_EQ(afterFirst(NewConstantServer::calls.at(0)), std::tuple(fFirst.object(), gray));
    EXPECT_EQ(afterFirst(NewImageServer::calls.at(0)), std::tuple(fSecond.object(), 91u, 92u, -93));
    EXPECT_EQ(afterFirst(NewGradientServer::calls.at(0)),
              std::tuple(94u, 95u, 1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 96u, fFirst.object()));

    // The caller's words, in its order 2, 3, 4, 5, 7 and 9, reach the proc as 2, 3, 4, 7, 5 and 9.
    const CTORLPaint pattern(fFirst.object());
    CTORLPaint paint;
    CTORLColorSpace space;
    pattern.GetPatternParameters(
        nullptr,
        {.word1 = 2, .word2 = 3, .word3 = 4, .word4 = 5, .paint = &paint, .word5 = 7, .space = &space, .word6 = 9});
    ASSERT_EQ(GetPatternParameters::count(), 1u);
    const auto [object, port, w2, w3, w4, paintPlace, w7, w5, spacePlace, w9, functionPlace, graphicPlace] =
        GetPatternParameters::calls.at(0);
    EXPECT_EQ(object, fFirst.object());
    EXPECT_EQ(std::tuple(w2, w3, w4, w7, w5, w9), std::tuple(2u, 3u, 4u, 7u, 5u, 9u));
    EXPECT_TRUE(port && paintPlace && spacePlace && functionPlace);
    EXPECT_EQ(graphicPlace, nullptr);
}

using Set = Pinned<"PinnedDictionary", "Set", "HOVDictionarySetProc",
                   VUSKErrorRef(Object dictionary, VUSKAtom key, u64 value, void (*retain)(u64), void (*release)(u64))>;
using Get = Pinned<"PinnedDictionary", "Get", "HOVDictionaryGetProc",
                   VUSKErrorRef(u64* value, Object dictionary, VUSKAtom key)>;
// The other two methods of the constant table, without which it is not attached.
using Clone = Pinned<"PinnedDictionary", "Clone", "HOVDictionaryCloneProc", VUSKErrorRef(Object dictionary, Out clone)>;
using CopyEntries =
    Pinned<"PinnedDictionary", "CopyEntries", "HOVDictionaryCopyEntriesProc", VUSKErrorRef(Object dictionary, Object)>;

TEST_F(GraphicsMakerCalls, AnOptionDictionaryIsSetWithTheKeyBeforeTheValueAndReadIntoThePlaceBeforeIt) {
    const VUSKContainerBaseGeneric options = newHandle();
    answerUnder(options.object(), "PinnedDictionary");
    const Pins<Set, Get, Clone, CopyEntries> pins;
    const CHOVDictionary dictionary(options.object());
    const CVUSKStringAtom key("TORLCCOUseVerrinBlending");
    dictionary.SetValue(key, 0);
    dictionary.SetObject(key, fFirst);
    static_cast<void>(dictionary.GetValue(key));

    ASSERT_EQ(Set::count(), 2u);
    EXPECT_EQ(Set::calls.at(0), std::tuple(options.object(), key.object(), 0u, nullptr, nullptr));
    const auto [object, objectKey, value, retain, release] = Set::calls.at(1);
    EXPECT_EQ(std::tuple(object, objectKey), std::tuple(options.object(), key.object()));
    EXPECT_EQ(value, reinterpret_cast<u64>(fFirst.object()));
    EXPECT_TRUE(retain && release) << "an object is kept by the dictionary";
    ASSERT_EQ(Get::count(), 1u);
    EXPECT_NE(std::get<0>(Get::calls.at(0)), nullptr);
    EXPECT_EQ(afterFirst(Get::calls.at(0)), std::tuple(options.object(), key.object()));
}

using CheckGPU = Pinned<"TORLUtilsInterface", "CheckGPUCompatibility", "TORLUtilsCheckGPUCompatibilityProc",
                        VUSKErrorRef(u32* result, u64 a, u32 b, u32* info, u64 d, u64 e, u64 f, u32* status)>;

std::pair<u32, u32> gPresets;

TEST_F(GraphicsMakerCalls, AGPUQueryPassesItsResultFirstAndItsInfoAndStatusByAddressPresetToNoAnswer) {
    const Pins<CheckGPU> pins;
    CheckGPU::inspect = [](u32*, u64, u32, u32* info, u64, u64, u64, u32* status) { gPresets = {*info, *status}; };
    CheckGPU::before = [](u32* result, u64, u32, u32* info, u64, u64, u64, u32* status) {
        std::tie(*result, *info, *status) = std::tuple(5u, 6u, 0u);
        return VUSKErrorRef();
    };
    u32 info = 0, status = 9;
    EXPECT_EQ(TORLUtils::CheckGPUCompatibility(101, 102u, info, 103, 104, 105, &status), 5u);
    EXPECT_EQ(std::pair(info, status), std::pair(6u, 0u));
    ASSERT_EQ(CheckGPU::count(), 1u);
    const auto [result, a, b, infoPlace, d, e, f, statusPlace] = CheckGPU::calls.at(0);
    EXPECT_TRUE(result && infoPlace && statusPlace);
    EXPECT_EQ(std::tuple(a, b, d, e, f), std::tuple(101u, 102u, 103u, 104u, 105u));
    EXPECT_EQ(gPresets, std::pair(4u, 0xFFu));
}

}  // namespace
}  // namespace vorn::test
