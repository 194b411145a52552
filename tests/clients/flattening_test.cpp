#include "clients/graphics/flattening.h"

#include <gmock/gmock.h>

#include "tests/clients/library_objects.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;

using Flattening = FakeLibraryTest;

TEST_F(Flattening, APageIsShownThroughEachTileUntilOneHasNoPort) {
    static int tile;
    static int tileWithoutPort;
    _t_TORLFlatteningPortManagerInterface managers;
    managers.NewManager = [](VUSKContainer, VUSKContainer, std::uint64_t, std::int32_t, float, float,
                             VUSKContainer* manager) { return *manager = newUnownedObject(), VUSKErrorRef(); };
    managers.GetFlatteningPortForCurrentTile = [](VUSKContainer, VUSKContainer* port) {
        if (tile == tileWithoutPort) return vusk::newError("no port");
        *port = newUnownedObject(anyPortClass());
        return VUSKErrorRef();
    };
    managers.NextTile = [](VUSKContainer, TORLFlag* more) { return *more = ++tile < 3, VUSKErrorRef(); };
    fake(managers);
    _t_TORLFlatteningPortInterface ports;
    ports.ShowPageB = [](VUSKContainer port, VUSKContainer second, VUSKContainer page) {
        EXPECT_EQ(port, second);
        gCalls.emplace_back("Show", tile, page);
        return vusk::newError("a failed tile does not end the loop");
    };
    fake(ports);

    const auto page = newHandle();
    const CTORLFlatteningPortManager manager({}, {}, 0, 0, 0, 0);
    const auto show = [&](int first, int withoutPort) {
        tile = first;
        tileWithoutPort = withoutPort;
        manager.ShowPageBForAllTiles(page);
        return takeCalls();
    };
    EXPECT_THAT(show(1, -1), ElementsAre(Call("Show", 1, page), Call("Show", 2, page)));
    EXPECT_THAT(show(0, 1), ElementsAre(Call("Show", 0, page)));
    vusk::controls().hideProc("TORLFlatteningPortGetSettingsProc");
    EXPECT_THAT(show(0, -1), ElementsAre());
}

TEST_F(Flattening, OnlyAPortHandleIsAskedForItsKind) {
    static TORLFlag flattens;
    _t_TORLFlatteningPortInterface ports;
    ports.IsFlatteningPort = [](VUSKContainer) { return flattens; };
    fake(ports);
    const auto port = newHandle<CTORLPort>(anyPortClass());

    flattens = 0;
    EXPECT_FALSE(CTORLFlatteningPort(port));
    EXPECT_TRUE(CTORLFlatteningPort(port.object()));
    flattens = 1;
    EXPECT_TRUE(CTORLFlatteningPort(port));
    EXPECT_EQ(port.object()->references, 1u);
}

struct Handler : ClientTORLFlattenerEventsHandler {
    bool Event1(const CTORLImage& image) override { return bool(image); }
    bool Event2(std::uint32_t value) override { return value == 2; }
    VUSKContainerBaseGeneric Event3() override { return newHandle(); }
    VUSKContainerBaseGeneric Event4(std::uint32_t value) override { return value == 4 ? newHandle() : Event7(); }
    VUSKContainerBaseGeneric Event5(std::uint32_t, const CTORLPaint& paint) override { return paint; }
    std::uint32_t Event6(const CConstHOVDictionary& dictionary, std::uint32_t value1, std::uint32_t value2,
                         VUSKContainerBaseGeneric& first, VUSKContainerBaseGeneric& second) override {
        first = newHandle();
        second = dictionary;
        return value1 - value2;
    }
    VUSKContainerBaseGeneric Event7() override { return {}; }
};

TEST_F(Flattening, EventsReachTheHandlerAndAnswerWithoutAReference) {
    static TORLFlattenerEventsCallbacks events;
    static void* context;
    _t_TORLFlatSettingsInterface table;
    table.SetFlattenerEventsHandler20 = [](VUSKContainer, const TORLFlattenerEventsCallbacks* block, void* handler) {
        events = *block;
        context = handler;
        return VUSKErrorRef();
    };
    table.GetFlattenerEventsHandler = [](VUSKContainer, auto*... outs) {
        return *std::get<7>(std::tuple(outs...)) = context, VUSKErrorRef();
    };
    fake(table);

    Handler handler;
    const auto settings = newHandle<CTORLFlatSettings>();
    settings.SetFlattenerEventsHandler(&handler);
    EXPECT_EQ(settings.GetFlattenerEventsHandler(), &handler);

    const auto argument = newHandle();
    std::uint32_t number = 0;
    VUSKContainer first = nullptr;
    VUSKContainer second = nullptr;
    EXPECT_TRUE(!events.event1(argument.object(), context, &number) && number == 1);
    EXPECT_TRUE(!events.event2(3, context, &number) && number == 0);
    events.event3(context, &first);
    expectHandedOver(first);
    events.event4(4, context, &first);
    expectHandedOver(first);
    EXPECT_TRUE(!events.event5(0, argument.object(), context, &first) && first == argument.object());
    EXPECT_TRUE(!events.event7(context, &first) && !first);

    events.event6(argument.object(), 9, 2, context, &number, &first, &second);
    EXPECT_EQ(number, 7u);
    expectHandedOver(first);
    EXPECT_EQ(second, argument.object());
    EXPECT_EQ(second->references, 1u);

    EXPECT_FALSE(events.event6(argument.object(), 9, 2, nullptr, &number, &first, &second));
    EXPECT_FALSE(number || first || second);
    first = argument.object();
    EXPECT_TRUE(!events.event3(nullptr, &first) && !first);
}

}  // namespace
}  // namespace vorn::test
