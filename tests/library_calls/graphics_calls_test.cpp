// What the graphics library receives from the wrappers of paths, colour spaces, images, OPI, halftones and virtual
// images, held against the procs' own signatures.
#include <gmock/gmock.h>

#include "clients/graphics/color_space.h"
#include "clients/graphics/function.h"
#include "clients/graphics/halftone.h"
#include "clients/graphics/image.h"
#include "clients/graphics/opi.h"
#include "clients/graphics/path.h"
#include "clients/graphics/virtual_image.h"
#include "tests/clients/library_objects.h"
#include "tests/support/recorded_procs.h"

namespace vorn::test {
namespace {

using testing::ElementsAreArray;

// Arguments that are 64 bits wide unless a width is given.
using W = std::uint64_t;
using U8 = std::uint8_t;
using U32 = std::uint32_t;
using Out = VUSKContainer*;
using Object = VUSKContainer;

class GraphicsCalls : public FakeLibraryTest {
protected:
    GraphicsCalls() {
        fake<_t_TORLNewPathInterface>();
        fake<_t_TORLNewDevicePathInterface>();
        fake<_t_TORLNewColorSpaceInterface>();
        fake<_t_TORLNewColorSpaceListInterface>();
        fake<_t_TORLNewColorConvertInfoInterface>();
        fake<_t_TORLNewImageInterface>();
        fake<_t_TORLNewImageListInterface>();
        fake<_t_TORLNewOPIInterface>();
        fake<_t_TORLNewHalftoneInterface>();
        fake<_t_TORLNewHalftoneListInterface>();
        fake<_t_TORLHalftoneInterface>();
        fake<_t_TORLNewVirtualImageInterface>();
    }

    const VUSKContainerBaseGeneric fA = newHandle(), fB = newHandle(), fC = newHandle();
};

TEST_F(GraphicsCalls, PathsGetTheirPointsAndFlagsInTheProcsOrder) {
    constexpr const char* kPaths = "TORLNewPathInterface";
    constexpr const char* kDevicePaths = "TORLNewDevicePathInterface";
    const RecordedProc procs[] = {
        {kPaths, "NewPath", Recording<"TORLNewPathNewPathV4", VUSKErrorRef(Out, W, W, W, W, U32, U32, Object)>()},
        {kPaths, "NewTextPath",
         Recording<"TORLNewPathNewTextPathV4", VUSKErrorRef(Out, Object, U32, W, W, U32, U32, Object)>()},
        {kDevicePaths, "NewPathPoints",
         Recording<"TORLNewDevicePathNewPathPointsV2", VUSKErrorRef(Out, W, W, W, U32, W, W, U32, U32)>()},
        {kDevicePaths, "NewPathPath",
         Recording<"TORLNewDevicePathNewPathPathV2", VUSKErrorRef(Out, Object, W, W, U32, U32)>()},
    };
    const std::uint32_t entries[3] = {};
    const int points = 0;
    const TORLPointBuffer buffer{
        .hasPoints = true, .firstEntry = entries, .endOfEntries = entries + 3, .points = &points};
    const auto at = [](const void* address) { return reinterpret_cast<W>(address); };

    TORLNewPath::NewPath(1, &points, entries, 1, 5, true, true, true, 9, fA);
    TORLNewPath::NewPathFromBuffer(buffer, 0, 5, true, false, false, 9, fA);
    TORLNewPath::NewPathFromBuffer({}, 0, 5, false, true, false, 9, fA);
    TORLNewPath::NewTextPath(fA, 2, 3, 4, true, true, 9, fB);
    TORLNewPath::NewTextPath(fA, 2, 3, 4, false, true, 9, fB);
    TORLNewDevicePath::NewPathPoints(1, &points, entries, 4, 5, 6, 7, 8);
    TORLNewDevicePath::NewPathPointsFromBuffer(buffer, 4, 5, 6, 7, 8);
    TORLNewDevicePath::NewPathPath(fA, 2, 3, 4, 5);

    EXPECT_THAT(takeCalls(),
                ElementsAreArray({
                    Call("TORLNewPathNewPathV4", kGiven, 1, at(&points), at(entries), 5, 15, 9, fA),
                    Call("TORLNewPathNewPathV4", kGiven, 3, at(&points), at(entries), 5, 4, 9, fA),
                    Call("TORLNewPathNewPathV4", kGiven, 0, 0, 0, 5, 8, 9, fA),
                    Call("TORLNewPathNewTextPathV4", kGiven, fA, 2, 3, 4, 6, 9, fB),
                    Call("TORLNewPathNewTextPathV4", kGiven, fA, 2, 3, 4, 2, 9, fB),
                    Call("TORLNewDevicePathNewPathPointsV2", kGiven, 1, at(&points), at(entries), 4, 5, 6, 7, 8),
                    Call("TORLNewDevicePathNewPathPointsV2", kGiven, 3, at(&points), at(entries), 4, 5, 6, 7, 8),
                    Call("TORLNewDevicePathNewPathPathV2", kGiven, fA, 2, 3, 4, 5),
                }));
}

TEST_F(GraphicsCalls, ColourSpacesGetTheirFlagsPackedFromBitZeroInArgumentOrder) {
    constexpr const char* kSpaces = "TORLNewColorSpaceInterface";
    const RecordedProc procs[] = {
        {kSpaces, "NewBaseColorSpace", Recording<"TORLNewColorSpaceBaseProcV5", VUSKErrorRef(Out, U32, U32)>()},
        {kSpaces, "NewUcrBgColorSpace",
         Recording<"TORLNewColorSpaceUcrBgProcV3", VUSKErrorRef(Out, U32, Object, Object, U32)>()},
        {kSpaces, "NewCalColorSpace", Recording<"TORLNewColorSpaceCalProcV5", VUSKErrorRef(Out, Object, U32)>()},
        {kSpaces, "NewSeparationColorSpace",
         Recording<"TORLNewColorSpaceSeparationProcV5", VUSKErrorRef(Out, W, Object, W, U32, U32, float)>()},
        {kSpaces, "NewSeparation2ColorSpace",
         Recording<"TORLNewColorSpaceSeparation2ProcV5", VUSKErrorRef(Out, W, Object, Object, U32, U32, float)>()},
        {kSpaces, "NewSeparation3ColorSpace",
         Recording<"TORLNewColorSpaceSeparation3ProcV4", VUSKErrorRef(Out, Object, U32, bool)>()},
        {kSpaces, "NewDeviceNColorSpace",
         Recording<"TORLNewColorSpaceDeviceNProcV5", VUSKErrorRef(Out, W, Object, Object, Object, U32)>()},
        {kSpaces, "NewNChannelColorSpace",
         Recording<"TORLNewColorSpaceNChannelProcV2", VUSKErrorRef(Out, Object, bool)>()},
        {kSpaces, "NewIndexedColorSpace",
         Recording<"TORLNewColorSpaceIndexedProcV5", VUSKErrorRef(Out, Object, W, U32, U32, U32)>()},
        {"TORLNewColorSpaceListInterface", "NewColorSpaceList",
         Recording<"TORLNewColorSpaceListProcV2", VUSKErrorRef(Out, W)>()},
        {"TORLNewColorConvertInfoInterface", "NewColorConvertInfo",
         Recording<"TORLNewColorConvertInfoProc", VUSKErrorRef(Out, W, W, W, W)>()},
    };
    using enum TORLColorFamily;
    const CTORLColorProfile profile(newObject(), Reference::Adopt);
    TORLNewColorSpace::NewBaseColorSpace(RGB, false, true, false, false, false);
    TORLNewColorSpace::NewBaseColorSpace(Gray, true, true, true, true, true);
    TORLNewColorSpace::NewBaseColorSpace(Lab, true, false, false, false, false, true);
    TORLNewColorSpace::NewUcrBgColorSpace(7, fA, fB, true, true);
    TORLNewColorSpace::NewUcrBgColorSpace(7, fA, fB, true, false);
    TORLNewColorSpace::NewCalColorSpace(profile, true, false, false, false, true);
    TORLNewColorSpace::NewSeparationColorSpace(1, fA, 3, 1u, 0u, 0.5f);
    TORLNewColorSpace::NewSeparation2ColorSpace(1, fA, fB, 0u, 1u, 0.5f);
    TORLNewColorSpace::NewSeparation3ColorSpace(fA, 2u, true);
    TORLNewColorSpace::NewDeviceNColorSpace(1, fA, fB, true);
    TORLNewColorSpace::NewDeviceNColorSpace(1, fA, fB, fC, false);
    TORLNewColorSpace::NewNChannelColorSpace(fA, true);
    const int table = 0;
    TORLNewColorSpace::NewIndexedColorSpace(fA, &table, 3u, 4u, 5u);
    TORLNewColorSpaceList::NewColorSpaceList(1u);
    TORLNewColorConvertInfo::NewColorConvertInfo(1u, 2u, 3u, 4u);

    EXPECT_THAT(takeCalls(),
                ElementsAreArray({
                    Call("TORLNewColorSpaceBaseProcV5", kGiven, 1, 2),
                    Call("TORLNewColorSpaceBaseProcV5", kGiven, 0, 31),
                    Call("TORLNewColorSpaceBaseProcV5", kGiven, 3, 33),
                    Call("TORLNewColorSpaceUcrBgProcV3", kGiven, 7, fA, fB, 12),
                    Call("TORLNewColorSpaceUcrBgProcV3", kGiven, 7, fA, fB, 4),
                    Call("TORLNewColorSpaceCalProcV5", kGiven, profile, 17),
                    Call("TORLNewColorSpaceSeparationProcV5", kGiven, 1, fA, 3, 1, 0, 0.5),
                    Call("TORLNewColorSpaceSeparation2ProcV5", kGiven, 1, fA, fB, 0, 1, 0.5),
                    Call("TORLNewColorSpaceSeparation3ProcV4", kGiven, fA, 2, true),
                    Call("TORLNewColorSpaceDeviceNProcV5", kGiven, 1, fA, fB, nullptr, 1),
                    Call("TORLNewColorSpaceDeviceNProcV5", kGiven, 1, fA, fB, fC, 0),
                    Call("TORLNewColorSpaceNChannelProcV2", kGiven, fA, true),
                    Call("TORLNewColorSpaceIndexedProcV5", kGiven, fA, reinterpret_cast<W>(&table), 3, 4, 5),
                    Call("TORLNewColorSpaceListProcV2", kGiven, 1),
                    Call("TORLNewColorConvertInfoProc", kGiven, 1, 2, 3, 4),
                }));
}

// The objects that the recorded makers below made, in their order.
std::vector<VUSKContainer> gMade;

VUSKErrorRef made(VUSKContainer* out) {
    gMade.push_back(*out = newObject());
    return nullptr;
}

TEST_F(GraphicsCalls, AnImageRecordBecomesAColourSpaceAndAnImageInTheProcsOrder) {
    fake<_t_TORLColorSpaceInterface>();
    constexpr const char* kSpaces = "TORLNewColorSpaceInterface";
    const RecordedProc procs[] = {
        {kSpaces, "NewBaseColorSpace", "TORLNewColorSpaceBaseProcV5",
         +[](Out space, U32 family, U32 options) {
             record("NewBaseColorSpace", family, options);
             return made(space);
         }},
        {kSpaces, "NewCalColorSpace", "TORLNewColorSpaceCalProcV5",
         +[](Out space, Object profile, U32 options) {
             record("NewCalColorSpace", profile, options);
             return made(space);
         }},
        {kSpaces, "NewIndexedColorSpace", "TORLNewColorSpaceIndexedProcV5",
         +[](Out space, Object base, const void* table, U32 entries, U32 entrySize, U32 flags) {
             record("NewIndexedColorSpace", base, table, entries, entrySize, flags);
             return made(space);
         }},
        {"TORLNewImageInterface", "NewImage", "TORLNewImageProcV6",
         +[](Out image, Object space, const std::int32_t* bounds, U32 bitsPerPixel, VUSKSharedBuffer pixels,
             U32 byteWidth, U32 flags, const float* decode, W eighth, Object handle, W last) -> VUSKErrorRef {
             record("NewImage", image != nullptr, space, bounds[0], bounds[1], bounds[2], bounds[3], bitsPerPixel,
                    pixels != nullptr, byteWidth, flags, decode, eighth, handle, last);
             return nullptr;
         }},
    };
    std::uint8_t pixels[4] = {};
    const float decode[2] = {1, 0};
    const int table = 0;
    const TORLImageRecord record{.bounds = {-1, 2, 3, 4},
                                 .baseAddress = pixels,
                                 .byteWidth = 12,
                                 .colorSpace = 0x0313,
                                 .bitsPerPixel = 24,
                                 .decode = decode};
    const CTORLColorProfile profile(newObject(), Reference::Adopt);

    TORLNewImage::NewImageFromRecord(record, {}, fC);
    TORLNewImage::NewImageFromRecord({.colorSpace = 0x0510, .colorTableSize = 2, .colorTable = &table}, {}, fC);
    TORLNewImage::NewImageFromRecord({.colorSpace = 0x0011}, profile, fC);
    TORLNewImage::NewImageFromRecord({.colorSpace = 0x0008}, {}, fC);

    ASSERT_EQ(gMade.size(), 4u);
    EXPECT_THAT(takeCalls(),
                ElementsAreArray({
                    Call("NewBaseColorSpace", 3, 3),
                    Call("NewImage", true, gMade[0], -1, 2, 3, 4, 24, true, 12, 0x0300, &decode[0], 0, fC, 0),
                    Call("NewBaseColorSpace", 0, 3),
                    Call("NewIndexedColorSpace", gMade[1], &table, 2, 1, 0x0500),
                    Call("NewImage", true, gMade[2], 0, 0, 0, 0, 0, false, 0, 0, nullptr, 0, fC, 0),
                    Call("NewCalColorSpace", profile, 1),
                    Call("NewImage", true, gMade[3], 0, 0, 0, 0, 0, false, 0, 0, nullptr, 0, fC, 0),
                }));
}

TEST_F(GraphicsCalls, ImageAndOPIMakersPassTheirArgumentsInTheProcsOrder) {
    const RecordedProc procs[] = {
        {"TORLNewImageInterface", "NewAlloc",
         Recording<"TORLNewImageAllocProcV5",
                   VUSKErrorRef(Out, Object, const std::int32_t*, U32, U32, U32, W, W, Object, W)>()},
        {"TORLNewImageInterface", "NewImageProducer",
         Recording<"TORLNewImageProducerProcV2", VUSKErrorRef(Out, Object, Object, W, U32, U32, W, W, Object, W)>()},
        {"TORLNewImageInterface", "NewDDB", Recording<"TORLNewImageDDBProc", VUSKErrorRef(Out, W, Object)>()},
        {"TORLNewImageListInterface", "NewImageList", Recording<"TORLNewImageListProcV3", VUSKErrorRef(Out, W)>()},
        {"TORLNewOPIInterface", "NewOPIV4",
         Recording<"TORLNewOPIProcV4", VUSKErrorRef(Out, U32, W, W, W, U32, W, U32, U32, float)>()},
        {"TORLNewOPIInterface", "NewOPI", "TORLNewOPIProcV3",
         +[](Out opi, U32 number, const float* first, const float* second, W word1, bool flag, W word2, U32 number2,
             U32 number3) -> VUSKErrorRef {
             record("TORLNewOPIProcV3", opi != nullptr, number, first[0], first[1], first[2], first[3], second[0],
                    second[1], second[2], second[3], word1, flag, word2, number2, number3);
             return nullptr;
         }},
    };
    const std::int32_t bounds[4] = {};
    TORLNewImage::NewAlloc(fA, bounds, 3u, 4u, 5u, 6u, 7u, fB, 9u);
    TORLNewImage::NewImageProducer(fA, fB, 3u, 4u, 5u, 6u, 7u, fC, 9u);
    TORLNewImage::NewDDB(1u, fA);
    TORLNewImageList::NewImageList(1u);
    TORLNewOPI::NewOPIV4(1u, 2u, 3u, 4u, 1u, 6u, 7u, 8u, 9.5f);
    TORLNewOPI::NewOPI(1, {-1, 2, 3, 4}, {5, 6, 7, -8}, 2, true, 3, 4, 5);

    EXPECT_THAT(takeCalls(), ElementsAreArray({
                                 Call("TORLNewImageAllocProcV5", kGiven, fA, kGiven, 3, 4, 5, 6, 7, fB, 9),
                                 Call("TORLNewImageProducerProcV2", kGiven, fA, fB, 3, 4, 5, 6, 7, fC, 9),
                                 Call("TORLNewImageDDBProc", kGiven, 1, fA),
                                 Call("TORLNewImageListProcV3", kGiven, 1),
                                 Call("TORLNewOPIProcV4", kGiven, 1, 2, 3, 4, 1, 6, 7, 8, 9.5),
                                 Call("TORLNewOPIProcV3", kGiven, 1, -1, 2, 3, 4, 5, 6, 7, -8, 2, true, 3, 4, 5),
                             }));
}

// Lent by the recorded accessors below.
VUSKContainer gFirst;
VUSKContainer gSecond;

TEST_F(GraphicsCalls, HalftonesAreMadeAndReadInTheProcsOrder) {
    fake<_t_TORLFunctionInterface>();
    fake<_t_TORLHalftoneListInterface>();
    fake(memoryStreams());
    gFirst = fA.object();
    gSecond = fB.object();
    constexpr const char* kMakers = "TORLNewHalftoneInterface";
    constexpr const char* kHalftones = "TORLHalftoneInterface";
    const RecordedProc procs[] = {
        {kMakers, "NewHalftoneType1",
         Recording<"TORLNewHalftoneType1ProcV2", VUSKErrorRef(Out, float, float, Object, U8, Object, W)>()},
        {kMakers, "NewHalftoneType5", Recording<"TORLNewHalftoneType5ProcV2", VUSKErrorRef(Out, Object, Object, W)>()},
        {kMakers, "NewHalftoneType6",
         Recording<"TORLNewHalftoneType6ProcV2", VUSKErrorRef(Out, U32, U32, Object, Object, W)>()},
        {kMakers, "NewHalftoneType10",
         Recording<"TORLNewHalftoneType10ProcV2", VUSKErrorRef(Out, U32, U32, Object, Object, W)>()},
        {kMakers, "NewHalftoneType16",
         Recording<"TORLNewHalftoneType16ProcV2", VUSKErrorRef(Out, U32, U32, U32, U32, Object, Object, W)>()},
        {"TORLNewHalftoneListInterface", "NewHalftoneList",
         Recording<"TORLNewHalftoneListProcV2", VUSKErrorRef(Out, W, W)>()},
        {kHalftones, "GetParametersType1", "TORLHalftoneGetParametersType1Proc",
         +[](Object, W word1, W word2, Out spot, U32* accurate, Out transfer, W word3) -> VUSKErrorRef {
             record("TORLHalftoneGetParametersType1Proc", word1, word2, word3);
             std::tie(*spot, *accurate, *transfer) = std::tuple(gFirst, 0x100, gSecond);
             return nullptr;
         }},
        {kHalftones, "GetParametersType5", "TORLHalftoneGetParametersType5Proc",
         +[](Object, Out member, Out list) -> VUSKErrorRef {
             std::tie(*member, *list) = std::tuple(gFirst, gSecond);
             return nullptr;
         }},
        {kHalftones, "GetParametersType10", "TORLHalftoneGetParametersType10Proc",
         +[](Object, U32* width, U32* height, Out thresholds, Out transfer, W word) -> VUSKErrorRef {
             record("TORLHalftoneGetParametersType10Proc", word);
             std::tie(*width, *height, *thresholds, *transfer) = std::tuple(1, 2, nullptr, gSecond);
             return nullptr;
         }},
        {kHalftones, "GetParametersType16", "TORLHalftoneGetParametersType16Proc",
         +[](Object, U32* a, U32* b, U32* c, U32* d, Out thresholds, Out transfer, W word) -> VUSKErrorRef {
             record("TORLHalftoneGetParametersType16Proc", word);
             std::tie(*a, *b, *c, *d, *thresholds, *transfer) = std::tuple(1, 2, 3, 4, nullptr, gSecond);
             return nullptr;
         }},
    };
    TORLNewHalftone::NewHalftoneType1(0.5f, 45.0f, fA, std::uint8_t{1}, fB, 7u);
    TORLNewHalftone::NewHalftoneType5(fA, fB, 3u);
    TORLNewHalftone::NewHalftoneType6(1u, 2u, fA, fB, 5u);
    TORLNewHalftone::NewHalftoneType10(1u, 2u, fA, fB, 5u);
    TORLNewHalftone::NewHalftoneType16(1u, 2u, 3u, 4u, fA, fB, 7u);
    TORLNewHalftoneList::NewHalftoneList(1u, 2u);

    const auto halftone = newHandle<CTORLHalftone>();
    CTORLFunction spot, transfer;
    bool accurate = false;
    halftone.GetParametersType1(1, 2, spot, accurate, transfer, 3);
    EXPECT_EQ(spot.object(), gFirst);
    EXPECT_EQ(transfer.object(), gSecond);
    EXPECT_TRUE(accurate);

    CTORLHalftone member;
    CTORLHalftoneList list;
    halftone.GetParametersType5(member, list);
    EXPECT_EQ(member.object(), gFirst);
    EXPECT_EQ(list.object(), gSecond);

    TORLHalftoneThresholdParams threshold;
    halftone.GetParametersType10(threshold, spot, 4);
    EXPECT_THAT(threshold.dimensions, testing::ElementsAre(1, 2));
    EXPECT_EQ(spot.object(), gSecond);
    TORLHalftoneType16Params sixteen;
    halftone.GetParametersType16(sixteen, transfer, 5);
    EXPECT_THAT(sixteen.dimensions, testing::ElementsAre(1, 2, 3, 4));

    EXPECT_THAT(takeCalls(), ElementsAreArray({
                                 Call("TORLNewHalftoneType1ProcV2", kGiven, 0.5, 45, fA, 1, fB, 7),
                                 Call("TORLNewHalftoneType5ProcV2", kGiven, fA, fB, 3),
                                 Call("TORLNewHalftoneType6ProcV2", kGiven, 1, 2, fA, fB, 5),
                                 Call("TORLNewHalftoneType10ProcV2", kGiven, 1, 2, fA, fB, 5),
                                 Call("TORLNewHalftoneType16ProcV2", kGiven, 1, 2, 3, 4, fA, fB, 7),
                                 Call("TORLNewHalftoneListProcV2", kGiven, 1, 2),
                                 Call("TORLHalftoneGetParametersType1Proc", 1, 2, 3),
                                 Call("TORLHalftoneGetParametersType10Proc", 4),
                                 Call("TORLHalftoneGetParametersType16Proc", 5),
                             }));
}

TEST_F(GraphicsCalls, AVirtualImageTileIsAskedForWithATrailingZero) {
    const std::string layer = freshLayerName("RecordedIterator");
    const RecordedProc procs[] = {
        {"TORLNewVirtualImageInterface", "NewVirtualImageTile",
         Recording<"TORLNewVirtualImageTileProcV2", VUSKContainer(Object, W, U32)>()},
        {layer.c_str(), "GetTile",
         Recording<"TORLVirtualImageIteratorContainerGetTile", VUSKErrorRef(Object, Out, W, W, W)>()},
        {layer.c_str(), "GetTileImage",
         Recording<"TORLVirtualImageIteratorContainerGetTileImage", VUSKErrorRef(Object, Out)>()},
    };
    TORLNewVirtualImage::NewVirtualImageTile(fA, 2u, 3u);
    const VUSKContainer object = newObject();
    answerUnder(object, layer.c_str());
    CTORLVirtualImageIterator iterator(object, Reference::Adopt);
    AttachTORLVirtualImageIteratorMethods(iterator);
    iterator.GetTile(1, 2);

    EXPECT_THAT(takeCalls(), ElementsAreArray({
                                 Call("TORLNewVirtualImageTileProcV2", fA, 2, 3),
                                 Call("TORLVirtualImageIteratorContainerGetTile", object, kGiven, 1, 2, 0),
                             }));
}

TEST_F(GraphicsCalls, ProfilesAndStitchedFunctionsPassTheirArgumentsInTheProcsOrder) {
    fake<_t_TORLNewColorProfileInterface>();
    fake<_t_TORLFunctionInterface>();
    constexpr const char* kProfiles = "TORLNewColorProfileInterface";
    const RecordedProc procs[] = {
        {kProfiles, "NewRGBProfile",
         Recording<"TORLNewColorProfileRGBProcV7", VUSKErrorRef(Out, const void*, U32, bool, U32)>()},
        {kProfiles, "NewGrayProfile",
         Recording<"TORLNewColorProfileGrayProcV7", VUSKErrorRef(Out, const void*, U32, bool, U32)>()},
        {kProfiles, "NewCMYKProfile",
         Recording<"TORLNewColorProfileCMYKProcV7", VUSKErrorRef(Out, const void*, U32, bool, U32)>()},
        {kProfiles, "NewLabProfile",
         Recording<"TORLNewColorProfileLabProcV7", VUSKErrorRef(Out, const void*, U32, bool, U32)>()},
        {kProfiles, "NewICCProfileFromData",
         Recording<"TORLNewColorProfileICCProfileFromDataProcV7", VUSKErrorRef(Out, U32, Object, bool, U32)>()},
        {kProfiles, "NewProfileSequence",
         Recording<"TORLNewColorProfileProfileSequenceProcV2", VUSKErrorRef(Out, Object, Object, bool)>()},
        {kProfiles, "NewProfileSequenceTransform",
         Recording<"TORLNewColorProfileProfileSequenceTransformProc", VUSKErrorRef(Out, Object, Object, W)>()},
        {"TORLFunctionInterface", "GetStitchFunctionData",
         Recording<"TORLFunctionGetStitchFunctionDataProc", VUSKErrorRef(Object, Out, W, W)>()},
    };
    using enum TORLRenderIntent;
    const int parameters = 0;
    const auto at = reinterpret_cast<W>(&parameters);
    TORLNewColorProfile::NewRGBProfile(&parameters, Saturation, true, 7u);
    TORLNewColorProfile::NewGrayProfile(&parameters, Perceptual, false, 7u);
    TORLNewColorProfile::NewCMYKProfile(&parameters, AbsoluteColorimetric, true, 7u);
    TORLNewColorProfile::NewLabProfile(&parameters, RelativeColorimetric, true, 7u);
    TORLNewColorProfile::NewICCProfileFromData(Saturation, fA, true, 7u);
    TORLNewColorProfile::NewProfileSequence(fA, fB, true);
    TORLNewColorProfile::NewProfileSequenceTransform(fA, fB, 3u);
    CTORLFunctionList list;
    newHandle<CTORLFunction>().GetStitchFunctionData(list, 2, 3);

    const std::vector<Call> calls = takeCalls();
    EXPECT_THAT(std::vector(calls.begin(), calls.end() - 1),
                ElementsAreArray({
                    Call("TORLNewColorProfileRGBProcV7", kGiven, at, 2, true, 7),
                    Call("TORLNewColorProfileGrayProcV7", kGiven, at, 0, false, 7),
                    Call("TORLNewColorProfileCMYKProcV7", kGiven, at, 3, true, 7),
                    Call("TORLNewColorProfileLabProcV7", kGiven, at, 1, true, 7),
                    Call("TORLNewColorProfileICCProfileFromDataProcV7", kGiven, 2, fA, true, 7),
                    Call("TORLNewColorProfileProfileSequenceProcV2", kGiven, fA, fB, true),
                    Call("TORLNewColorProfileProfileSequenceTransformProc", kGiven, fA, fB, 3),
                }));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().method, "TORLFunctionGetStitchFunctionDataProc");
    EXPECT_THAT(std::vector(calls.back().values.begin() + 1, calls.back().values.end()), testing::ElementsAre(1, 2, 3));
}

// Which of the producer's requests the library reached through each callback.
struct Producer : ClientTORLVirtualImageProducer {
    CVUSKError Produce(CTORLImage&, std::uint32_t, std::uint64_t, std::uint64_t, std::uint64_t,
                       CTORLVirtualImageIterator&, std::uint64_t, std::uint32_t*) override {
        return {"Produce", ""};
    }
    CVUSKError Request2(VUSKContainerBaseGeneric&) override { return {"2", ""}; }
    CVUSKError Request3(bool&) override { return {"3", ""}; }
    CVUSKError Request4(VUSKContainerBaseGeneric&) override { return {"4", ""}; }
};

TEST_F(GraphicsCalls, AProducersCallbacksComeInTheOrderOneTwoFourReleaseThree) {
    const RecordedProc producers(
        "TORLNewVirtualImageInterface", "NewVirtualImageProducer", "TORLNewVirtualImageProducerProcV3",
        +[](void* client, VUSKErrorRef (*first)(void*, VUSKContainer*, U32, W, W, W, VUSKContainer*, W, U32*),
            VUSKErrorRef (*second)(void*, VUSKContainer*), VUSKErrorRef (*third)(void*, VUSKContainer*),
            void (*release)(void*), VUSKErrorRef (*fourth)(void*, U32*)) -> VUSKContainer {
            VUSKContainer image = nullptr, iterator = nullptr;
            U32 number = 0;
            record("NewVirtualImageProducer",
                   vusk::takeError(first(client, &image, 0, 0, 0, 0, &iterator, 0, &number)) == "Produce",
                   vusk::takeError(second(client, &image)) == "2", vusk::takeError(third(client, &image)) == "4",
                   vusk::takeError(fourth(client, &number)) == "3");
            EXPECT_TRUE(release);  // Not called: the client is deleted when no producer is made of it.
            return nullptr;
        });
    EXPECT_FALSE(TORLNewVirtualImage::NewVirtualImageProducer(std::make_unique<Producer>()));
    EXPECT_THAT(takeCalls(), testing::ElementsAre(Call("NewVirtualImageProducer", true, true, true, true)));
}

}  // namespace
}  // namespace vorn::test
