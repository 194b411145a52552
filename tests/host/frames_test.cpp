/*
 * Checks how host::guarded turns a raise from the PDF library into a false result, how far such a
 * raise unwinds, and what it leaves behind. The Frames tests run on the fixture, whose TearDown
 * counts live handles and open frames after the body, so a leak fails even a test that does not
 * look for one. The last test needs no document and only hands procedure tables to
 * host::storeTables.
 */
#include <stdexcept>

#include "host/navigation.h"
#include "host/profile.h"
#include "standins/addin/pdf/library.h"
#include "standins/addin/pdf/testing.h"
#include "tests/host/host_fixture.h"

namespace vorn::test {
namespace {

using Frames = HostTest;

TEST_F(Frames, ARaiseEndsOnlyTheInnermostFrame) {
    bool inner = true, wentOn = false;
    const bool outer = host::guarded([&] {
        // An integer has no length, so this raises. The inner guarded returns false and the outer
        // one carries on with its own frame still open.
        inner = host::guarded([&] { objects().newInteger(1).length(); });
        wentOn = addin::pdf::openFrameCount() == 1;
    });
    EXPECT_TRUE(outer && wentOn);
    EXPECT_FALSE(inner);
    // The document has no pages yet, so acquirePage(0) raises and the fallback -1 comes back.
    EXPECT_EQ(host::guardedOr(-1, [&] { return document().acquirePage(0).number(); }), -1);
}

TEST_F(Frames, AnotherExceptionPassesThroughAndLeavesNoFrame) {
    EXPECT_THROW(host::guarded([] { throw std::out_of_range("the engine's own"); }), std::out_of_range);
    EXPECT_EQ(addin::pdf::openFrameCount(), 0u);
}

TEST_F(Frames, ARaiseOutsideEveryFrameCanBeCaught) {
    EXPECT_THROW(host::raiseError(kHostErrorExpectedNumber), addin::pdf::Error);
    EXPECT_EQ(addPage().number(), 0);
}

TEST_F(Frames, ARaiseInsideAnEnumerationEndsTheCallersFrameOnce) {
    host::guarded([&] {
        EXPECT_FALSE(
            host::guarded([&] { objects().catalog().forEachEntry([](auto key, auto) { return key.length() > 0; }); }));
        // One frame is left, that of the outer guarded: the raise crossed the enumeration and
        // closed just the inner one.
        EXPECT_EQ(addin::pdf::openFrameCount(), 1u);
    });
}

TEST_F(Frames, OwnersLeakNothingWhicheverCallRaises) {
    const auto build = [&] {
        const host::Page page = addPage();
        const host::PageContent content = page.acquireContent();
        const host::Container container = addMarkedText(page, addElement("P"), "text");
        container.content().append(container.content().at(0).copy());
        page.setContent();
        host::Bookmark::rootOf(document()).addChild(host::Text(u"title"));
        host::Path(u"C:\\a\\b").relativeTo(host::Path(u"C:\\c"));
        objects().newStream(host::readIccProfile("sRGB IEC61966-2.1").value());
        document().setXmpProperty("uri", "prefix", objects().newName("name").nameText().c_str(), "value");
    };
    const std::size_t ofEmptyDocument = addin::pdf::liveCount();
    std::size_t call = 0;
    for (bool completed = false; !completed;) {
        // Each round raises one library call later than the last, until build gets through without
        // reaching the chosen call.
        addin::pdf::raiseAtCall(++call);
        completed = host::guarded(build);
        // Switched off first, because startOver calls the library too.
        addin::pdf::raiseAtCall(0);
        startOver();
        ASSERT_EQ(addin::pdf::liveCount(), ofEmptyDocument) << "call " << call;
    }
    // Shows that the loop really stepped through build and did not complete early.
    EXPECT_GT(call, 40u);
}

TEST(Tables, EveryOneButTheIgnoredMustBeGiven) {
    HostProcTableBlock block = addin::pdf::tables();
    block.ignored.procs = nullptr;
    // The number reappears at index 9, which ties the block's member to its slot in versions.
    block.uncalled9.version = 77;
    ASSERT_TRUE(host::storeTables(block));
    EXPECT_EQ(host::solluxTables().versions[9], 77u);
    block.uncalled17.procs = nullptr;
    EXPECT_FALSE(host::storeTables(block));
}

}  // namespace
}  // namespace vorn::test
