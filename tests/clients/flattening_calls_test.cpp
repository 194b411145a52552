// What the graphics library receives from the flattening clients: the makers with their result place last, the
// settings' flags as words, and the flattener events block read by its byte offsets, each entry called in the
// library's C form with the handler in its documented place.
#include <gmock/gmock.h>

#include <cstring>

#include "clients/graphics/flattening.h"
#include "tests/binding/pinned.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using namespace c;

using NewSettings = Pinned<"TORLFlatSettingsInterface", "NewSettings", "TORLFlatSettingsNewSettingsProcV2",
                           VUSKErrorRef(std::int32_t, float, float, float, float, float, std::int32_t, Out settings)>;
using NewManager = Pinned<"TORLFlatteningPortManagerInterface", "NewManager", "TORLFlatteningPortManagerNewManagerProc",
                          VUSKErrorRef(Object, Object, u64, std::int32_t, float, float, Out manager)>;
using NewFlatPort = Pinned<"TORLFlatteningPortInterface", "NewFlatPort", "TORLFlatteningPortNewPortProc",
                           VUSKErrorRef(Object, Object, u64, Out port)>;
using SetUseComplexRegions = Pinned<"TORLFlatSettingsInterface", "SetUseComplexRegions",
                                    "TORLFlatSettingsSetUseComplexRegionsProc", VUSKErrorRef(Object, u32, u64, u32)>;
using GetHandler =
    Pinned<"TORLFlatSettingsInterface", "GetFlattenerEventsHandler", "TORLFlatSettingsGetFlattenerEventsHandlerProcV3",
           VUSKErrorRef(Object, void**, void**, void**, void**, void**, void**, void**, void**)>;
using SetHandler = Pinned<"TORLFlatSettingsInterface", "SetFlattenerEventsHandler20",
                          "TORLFlatSettingsSetFlattenerEventsHandler20Proc",
                          VUSKErrorRef(Object settings, const void* block, void* handler)>;

std::array<std::byte, 160> gBlock;

class FlatteningCalls : public FakeLibraryTest {
protected:
    const VUSKContainerBaseGeneric fFirst = newHandle();
    const VUSKContainerBaseGeneric fSecond = newHandle();
};

TEST_F(FlatteningCalls, TheMakersTakeTheirResultPlaceLast) {
    const Pins<NewSettings, NewManager, NewFlatPort> pins;
    static_cast<void>(CTORLFlatSettings(1, 2.f, 3.f, 4.f, 5.f, 6.f, 7));
    static_cast<void>(CTORLFlatteningPortManager(fFirst, fSecond, 8, 9, 10.f, 11.f));
    static_cast<void>(CTORLFlatteningPort(fSecond, fFirst, 12));
    ASSERT_EQ(NewSettings::count(), 1u);
    const auto [a, b, c, d, e, f, g, settings] = NewSettings::calls.at(0);
    EXPECT_EQ(std::tuple(a, b, c, d, e, f, g), std::tuple(1, 2.f, 3.f, 4.f, 5.f, 6.f, 7));
    EXPECT_NE(settings, nullptr);
    ASSERT_EQ(NewManager::count(), 1u);
    const auto [first, second, word, number, x, y, manager] = NewManager::calls.at(0);
    EXPECT_EQ(std::tuple(first, second, word, number, x, y),
              std::tuple(fFirst.object(), fSecond.object(), 8u, 9, 10.f, 11.f));
    EXPECT_NE(manager, nullptr);
    ASSERT_EQ(NewFlatPort::count(), 1u);
    const auto [portFirst, portSecond, portWord, port] = NewFlatPort::calls.at(0);
    EXPECT_EQ(std::tuple(portFirst, portSecond, portWord), std::tuple(fSecond.object(), fFirst.object(), 12u));
    EXPECT_NE(port, nullptr);
}

TEST_F(FlatteningCalls, SettingsPassFlagsAsOneOrZeroAndTheHandlerIsTheEighthAnswer) {
    const Pins<SetUseComplexRegions, GetHandler> pins;
    GetHandler::before = [](Object, void**, void**, void**, void**, void**, void**, void** seventh, void** eighth) {
        *seventh = reinterpret_cast<void*>(7);
        *eighth = reinterpret_cast<void*>(8);
        return VUSKErrorRef();
    };
    const CTORLFlatSettings settings(fFirst.object());
    settings.SetUseComplexRegions(true, 13, false);
    EXPECT_THAT(SetUseComplexRegions::calls, ElementsAre(std::tuple(fFirst.object(), 1u, 13u, 0u)));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(settings.GetFlattenerEventsHandler()), 8u);
}

std::vector<std::string> gEvents;

struct RecordingHandler : ClientTORLFlattenerEventsHandler {
    bool Event1(const CTORLImage& image) override { return gEvents.push_back(image ? "1 image" : "1 none"), true; }
    bool Event2(u32 value) override { return gEvents.push_back("2 " + std::to_string(value)), false; }
    VUSKContainerBaseGeneric Event3() override { return gEvents.push_back("3"), VUSKContainerBaseGeneric(); }
    VUSKContainerBaseGeneric Event4(u32 value) override {
        return gEvents.push_back("4 " + std::to_string(value)), VUSKContainerBaseGeneric();
    }
    VUSKContainerBaseGeneric Event5(u32 value, const CTORLPaint& paint) override {
        gEvents.push_back("5 " + std::to_string(value) + (paint ? " paint" : " none"));
        return paint;
    }
    u32 Event6(const CConstHOVDictionary&, u32 a, u32 b, VUSKContainerBaseGeneric&,
               VUSKContainerBaseGeneric&) override {
        gEvents.push_back("6 " + std::to_string(a) + " " + std::to_string(b));
        return a + b;
    }
    VUSKContainerBaseGeneric Event7() override { return gEvents.push_back("7"), VUSKContainerBaseGeneric(); }
};

template <class Function>
Function entryAt(std::size_t offset) {
    Function entry;
    std::memcpy(&entry, gBlock.data() + offset, sizeof entry);
    return entry;
}

TEST_F(FlatteningCalls, TheEventsBlockHoldsSevenEntriesFromByte32AndEachTakesTheHandlerInItsDocumentedPlace) {
    const Pins<SetHandler> pins;
    SetHandler::inspect = [](Object, const void* block, void*) { std::memcpy(gBlock.data(), block, gBlock.size()); };
    RecordingHandler handler;
    const CTORLFlatSettings settings(fFirst.object());
    settings.SetFlattenerEventsHandler(&handler);
    ASSERT_EQ(SetHandler::count(), 1u);
    EXPECT_EQ(SetHandler::argument<0>(), fFirst.object());
    EXPECT_EQ(SetHandler::argument<2>(), &handler);

    const auto zero = [](std::size_t from, std::size_t to) {
        return std::all_of(gBlock.begin() + from, gBlock.begin() + to, [](std::byte b) { return b == std::byte{}; });
    };
    EXPECT_TRUE(zero(0, 32));
    EXPECT_TRUE(zero(88, 160));

    void* const client = &handler;
    const VUSKContainer image = fSecond.object();
    u32 answer = 7;
    VUSKContainer object = image;
    VUSKContainer other = image;
    entryAt<VUSKErrorRef (*)(Object, void*, u32*)>(32)(image, client, &answer);
    EXPECT_EQ(answer, 1u);
    entryAt<VUSKErrorRef (*)(u32, void*, u32*)>(40)(21, client, &answer);
    EXPECT_EQ(answer, 0u);
    entryAt<VUSKErrorRef (*)(void*, Out)>(48)(client, &object);
    EXPECT_EQ(object, nullptr);
    entryAt<VUSKErrorRef (*)(u32, void*, Out)>(56)(22, client, &object);
    entryAt<VUSKErrorRef (*)(u32, Object, void*, Out)>(64)(23, image, client, &object);
    EXPECT_EQ(object, image);
    entryAt<VUSKErrorRef (*)(Object, u32, u32, void*, u32*, Out, Out)>(72)(image, 24, 25, client, &answer, &object,
                                                                           &other);
    EXPECT_EQ(answer, 49u);
    EXPECT_EQ(std::pair(object, other), std::pair(VUSKContainer(), VUSKContainer()));
    entryAt<VUSKErrorRef (*)(void*, Out)>(80)(client, &object);
    EXPECT_THAT(gEvents, ElementsAre("1 image", "2 21", "3", "4 22", "5 23 paint", "6 24 25", "7"));
}

}  // namespace
}  // namespace vorn::test
