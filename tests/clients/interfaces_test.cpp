/*
 * Checks for each listed interface that its table has the expected number of procs and that it
 * binds only when every one of them can be found. Each case is offered first, then tried with one
 * proc hidden after another, and finally tried with the procs available again.
 */
#include "tests/clients/interface_list.h"

namespace vorn::test {
namespace {

using Interfaces = FakeLibraryTest;

TEST_F(Interfaces, EachBindsWholeOrNotAtAll) {
    for (const InterfaceCase& entry : allInterfaces()) {
        // Names the interface by its first proc in failure messages, since the entry no longer
        // knows its type.
        SCOPED_TRACE(entry.slots.front().proc);
        EXPECT_EQ(entry.slots.size(), entry.expectedSlotCount);
        entry.offer(*this);

        // Hides each slot in turn, not just the first, so a slot that the binding forgets to check
        // is caught by name.
        for (const AnySlot& slot : entry.slots) {
            vusk::controls().hideProc(slot.proc);
            EXPECT_FALSE(entry.binds()) << "without " << slot.proc;
        }
        vusk::controls().hideProc("");
        // Succeeds only if the failed attempts above left nothing behind, neither a half-filled
        // table nor a remembered failure.
        EXPECT_TRUE(entry.binds());
    }
}

}  // namespace
}  // namespace vorn::test
