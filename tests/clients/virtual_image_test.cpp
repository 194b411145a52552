/*
 * Checks both directions of the virtual image wrappers against a faked library. In the first test
 * the faked maker plays the library: it calls a C++ producer back through plain function pointers,
 * then returns an object that owns the producer. Counts of live blocks show when that producer is
 * freed. The second test calls an iterator and looks at what is left of a tile when the method
 * also reports an error.
 */
#include "clients/graphics/virtual_image.h"

#include <gmock/gmock.h>

#include "tests/clients/library_objects.h"

namespace vorn::test {
namespace {

using VirtualImages = FakeLibraryTest;

struct Producer : ClientTORLVirtualImageProducer {
    // Leaves the image and the last pointer alone, so whatever the caller finds there afterwards
    // is the work of the callback around this method.
    CVUSKError Produce(CTORLImage&, std::uint32_t number, std::uint64_t word1, std::uint64_t word2, std::uint64_t word3,
                       CTORLVirtualImageIterator& iterator, std::uint64_t word4, std::uint32_t*) override {
        gCalls.emplace_back("Produce", number, word1, word2, word3, word4);
        iterator = newHandle<CTORLVirtualImageIterator>();
        return {};
    }
    // The comma fills the answer before the error is returned, so the caller has to receive both.
    CVUSKError Request2(VUSKContainerBaseGeneric& answer) override { return answer = newHandle(), CVUSKError("2", ""); }
    CVUSKError Request3(bool& answer) override { return answer = true, CVUSKError("3", ""); }
    CVUSKError Request4(VUSKContainerBaseGeneric&) override { return {"4", ""}; }
};

TEST_F(VirtualImages, AProducerIsCalledBackAndOwnedByTheLibrary) {
    _t_TORLNewVirtualImageInterface table;
    table.NewVirtualImageProducer = [](void* client, TORLProduceCallback produce, TORLObjectCallback second,
                                       TORLObjectCallback fourth, TORLReleaseCallback release,
                                       TORLNumberCallback third) {
        const auto original = newHandle();
        VUSKContainer image = original.object();
        VUSKContainer answer = nullptr;
        // Starts at 9 so that the 0 expected below proves a write, which Produce itself does not
        // make.
        std::uint32_t number = 9;
        EXPECT_FALSE(produce(client, &image, 1, 2, 3, 4, &answer, 5, &number));
        EXPECT_EQ(image, original.object());
        // The image is only lent for the call, so its count must be back at the one reference
        // original holds.
        EXPECT_EQ(image->references, 1u);
        EXPECT_EQ(number, 0u);
        expectHandedOver(answer);

        EXPECT_EQ(vusk::takeError(second(client, &answer)), "2");
        expectHandedOver(answer);
        EXPECT_EQ(vusk::takeError(third(client, &number)), "3");
        EXPECT_EQ(number, 1u);
        EXPECT_EQ(vusk::takeError(fourth(client, &answer)), "4");
        // Request4 writes no answer, so the caller must find an empty one beside the error.
        EXPECT_FALSE(answer);
        // Without a client the callback must report an error of its own instead of calling through
        // null.
        EXPECT_NE(vusk::takeError(fourth(nullptr, &answer)), "");

        // Static because the object made from this class lives on after the lambda returns.
        static const vusk::Class producers("Producer", _t_TORLVirtualImageProducerInterface());
        return VUSKContainerBaseGeneric(newClientOwner(producers, client, release)).detach();
    };
    fake(table);

    auto producer = TORLNewVirtualImage::NewVirtualImageProducer(std::make_unique<Producer>());
    EXPECT_TRUE(producer.hasMethods());
    EXPECT_THAT(takeCalls(), testing::ElementsAre(Call("Produce", 1, 2, 3, 4, 5)));
    const auto withClient = liveBlocks();
    // The last handle goes, and the library object must take the Producer with it through the
    // release callback.
    producer.reset();
    EXPECT_EQ(liveBlocks(), withClient - 1);

    vusk::controls().hideProc("TORLNewVirtualImageTileProcV2");
    // With this proc hidden no producer is made, and the unchanged count shows that the client
    // passed in was freed all the same.
    EXPECT_FALSE(TORLNewVirtualImage::NewVirtualImageProducer(std::make_unique<Producer>()));
    EXPECT_EQ(liveBlocks(), withClient - 1);
}

TEST_F(VirtualImages, AnIteratorKeepsATileWithoutMethodsAndNeedsItsOwn) {
    _t_TORLVirtualImageIteratorInterface methods;
    methods.GetTile = [](VUSKContainer, VUSKContainer* tile, auto... words) {
        gCalls.emplace_back("GetTile", words...);
        *tile = newUnownedObject();
        // The error comes with a tile already written, and the wrapper must still return that
        // tile.
        return vusk::newError("only a remark");
    };
    static const vusk::Class iterators("TileIterator", methods);

    const CTORLVirtualImageTile tile = newHandle<CTORLVirtualImageIterator>(iterators).GetTile(1, 2);
    EXPECT_TRUE(tile && !tile.hasMethods());
    // The caller gives two words; the wrapper adds the 0 at the end.
    EXPECT_THAT(takeCalls(), testing::ElementsAre(Call("GetTile", 1, 2, 0)));

    const auto withoutMethods = newHandle<CTORLVirtualImageIterator>();
    EXPECT_FALSE(withoutMethods.GetTile(1, 2) || withoutMethods.GetTileImage());
}

}  // namespace
}  // namespace vorn::test
