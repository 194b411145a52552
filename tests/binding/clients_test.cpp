#include <gmock/gmock.h>

#include "binding/data_store.h"
#include "binding/filter.h"
#include "binding/progress.h"
#include "binding/stream.h"
#include "standins/suite/vusk/buffer.h"
#include "tests/support/bound_client.h"

namespace vorn {
namespace {

using Binding = test::BoundClientTest;

TEST_F(Binding, AnErrorKeepsItsTextAndAtomsOfOneTextAreOne) {
    CVUSKError copy;
    {
        // The source error dies with this block, so the text read below has to belong to the copy.
        const CVUSKError error("went wrong", "Test");
        copy = CVUSKError::FromException(error);
    }
    EXPECT_STREQ(copy.what(), "went wrong");

    // Two char pointers are compared here by address, not by text, so this passes only if equal
    // texts share one stored string. The empty atom in the middle must add nothing.
    EXPECT_EQ((CVUSKStringAtom("ab") + CVUSKStringAtom() + "c").c_str(), CVUSKStringAtom("abc").c_str());
    // 255 is ff, padded with zeros to sixteen digits, the full width of 64 bits.
    EXPECT_EQ(CVUSKStringAtom::Hexadecimal(255).view(), "0x00000000000000ff");
}

TEST_F(Binding, AShortageOfMemoryIsReportedInTheWordsOfTheLibrarysErrorForIt) {
    const std::string words(vusk::kOutOfMemory);
    EXPECT_EQ(CVUSKError::FromException(std::bad_alloc()).what(), words);
    ReportOutOfMemory();
    EXPECT_THAT(takeReports(), testing::ElementsAre(words));
#ifndef __SANITIZE_ADDRESS__  // Which ends the program at an allocation that cannot be had.
    // The program's objects in the library's memory take a refused allocation quietly, so the library tells.
    EXPECT_EQ(gBindingCore.memory.Alloc(std::uint64_t{1} << 62), nullptr);
    // One element, not two: the first takeReports has already removed the earlier report.
    EXPECT_THAT(takeReports(), testing::ElementsAre(words));
#endif
}

TEST_F(Binding, AnOfferThatMemoryStoppedAsTheLibraryWasLoadedIsMadeAtTheFirstLookup) {
    static int attempts = 0;
    // The lambda captures nothing and so counts in a static. It counts before it throws, which
    // makes the failed run attempt 1.
    const vusk::OnLoad offer([] {
        if (attempts++ == 0) throw std::bad_alloc();
    });
    EXPECT_EQ(attempts, 1);
    // The first lookup repeats the failed offer and brings the count to 2. The second finds it
    // made and leaves the count alone.
    EXPECT_TRUE(vusk::lookup(_t_VUSKCoreProcs::kName, "VUSKReportError", "VUSKReportError"));
    EXPECT_TRUE(vusk::lookup(_t_VUSKCoreProcs::kName, "VUSKReportError", "VUSKReportError"));
    EXPECT_EQ(attempts, 2);
}

TEST_F(Binding, ABufferStreamReadsItsBufferAndIsEmptyWhenALayerIsMissing) {
    const CVUSKSharedBuffer buffer = NewSharedBuffer(5000);
    std::ranges::fill(buffer.bytes(), std::byte{'x'});
    EXPECT_EQ(vusk::readAll(NewPositionableBufferStream(buffer).object()), std::string(5000, 'x'));

    // One missing proc is enough: the stream must come back empty rather than half usable.
    vusk::controls().hideProc("VUSKPositionableStreamFlushProc");
    EXPECT_FALSE(NewPositionableBufferStream(buffer));
}

TEST_F(Binding, DataGoesBackToItsDeleterExactlyOnce) {
    int deletions = 0;
    // The counter is itself the buffer's data, so the release proc is handed the very address it
    // has to increment.
    const VUSKReleaseProc count = [](void* counter) { ++*static_cast<int*>(counter); };
    // The temporary handle dies at the end of this statement, which is why the deletion can be
    // counted on the next line.
    EXPECT_TRUE(NewSharedBuffer(sizeof deletions, &deletions, count));
    EXPECT_EQ(deletions, 1);

    vusk::controls().hideProc("VUSKSharedBuffGetSizeProc");
    // No buffer is made, yet the caller has given the data away, so the deleter must still run.
    EXPECT_FALSE(NewSharedBuffer(sizeof deletions, &deletions, count));
    EXPECT_EQ(deletions, 2);

    const VUSKDataBlock block =
        MakeClientDataBlock(nullptr, 0, &deletions, [](void* counter, void*) { ++*static_cast<int*>(counter); });
    // 1 adds a reference and 0 drops one. The block starts with one, so the count goes 1, 2, 1
    // with no deletion, and the last drop reaches 0 and deletes.
    block.reference(block.record, 1);
    block.reference(block.record, 0);
    EXPECT_EQ(deletions, 2);
    block.reference(block.record, 0);
    EXPECT_EQ(deletions, 3);
}

// Succeeds for an empty write and fails for a longer one, so a single sink shows both results of
// the write callback.
struct FullSink : ClientVUSKDataSink {
    CVUSKError Write(const void*, std::uint64_t count) override {
        return count > 0 ? CVUSKError("full", "") : CVUSKError();
    }
};

// The fixture notices a client that stays, as a block of the library's memory.
TEST_F(Binding, AClientIsDeletedWhenTheLibraryRefusesIt) {
    struct Progress : ClientVUSKProgress {
        bool Update(float) override { return true; }
    };
    EXPECT_FALSE(MakeClientProgress(std::make_unique<Progress>()));
    EXPECT_FALSE(MakeClientDataSink(std::make_unique<FullSink>()));
    vusk::controls().hideProc("VUSKFilterCloseProc");
    EXPECT_FALSE(MakeClientDataSink(std::make_unique<FullSink>()));
}

TEST_F(Binding, AnAcceptedClientIsCalledThroughItsCallbacksAndDeletedByTheLibrary) {
    // Plain C function pointers cannot carry captures, so the callbacks are kept in statics where
    // both lambdas below can reach them.
    static VUSKStreamWriteProc write;
    static VUSKReleaseProc destroy;
    _t_VUSKFilterInterface filters;
    filters.NewClientDataSink = [](VUSKDataSink* out, void* client, VUSKStreamWriteProc w, VUSKReleaseProc d) {
        // The client pointer doubles as the sink handle, so the test can pass the sink straight to
        // write and destroy as their client.
        write = w, destroy = d, *out = static_cast<VUSKDataSink>(client);
        return VUSKErrorRef();
    };
    filters.Release = [](VUSKDataSink sink) { destroy(sink); };
    vusk::offer(filters);

    const CVUSKDataSink sink = MakeClientDataSink(std::make_unique<FullSink>());
    ASSERT_TRUE(sink);
    // An error without text crosses the C boundary as a null reference, which means success.
    EXPECT_EQ(write(sink.object(), "", 0), nullptr);
    EXPECT_EQ(vusk::takeError(write(sink.object(), "x", 1)), "full");
}

}  // namespace
}  // namespace vorn
