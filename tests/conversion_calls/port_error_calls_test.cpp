// What the PDF port can do with the engine's error observer and resolver: each callback is taken from the place that
// the library documents and called in its C form, and only the conditions of the right road raise the engine's flags.
#include <gmock/gmock.h>

#include "engine/port/port_errors.h"
#include "tests/binding/pinned.h"

namespace vorn::test {
namespace {

using namespace c;

using Release = void (*)(void* client);
using Report = void (*)(void* client, Object condition, Object detail);
using Resolve = u32 (*)(void* client, Object condition, Object detail);

using NewObserver = Pinned<"NewTORLSolluxErrorObserverInterface", "NewExternalTORLSolluxErrorObserver",
                           "NewExternalTORLSolluxErrorObserverProc",
                           Object(void* client, Release release, Report warning, Report fatalError)>;
using NewResolver =
    Pinned<"NewTORLSolluxErrorResolverInterface", "NewExternalTORLSolluxErrorResolver",
           "NewExternalTORLSolluxErrorResolverProc", Object(void* client, Release release, Resolve resolve)>;
using NewStrategist = Pinned<"TORLSolluxErrorStrategistInterface", "NewTORLSolluxErrorStrategist",
                             "TORLSolluxErrorStrategistNewProc", Object(Object resolver)>;
using AttachObserver = Pinned<"TORLSolluxErrorStrategistInterface", "AttachObserver",
                              "TORLSolluxErrorStrategistAttachObserver", VUSKErrorRef(Object, Object, u64, u64)>;

// Passed as a condition below. The engine knows a condition by its text, so these have to agree
// with what it looks for.
constexpr char kProtectedFont[] = "Protected CID font are not allowed for portable PDF";
constexpr char kPrivateUse[] = "Private User Area of Unicode used";

// Tests PortErrors alone, without a conversion: the pins answer in place of the library, and each
// test takes the callbacks out of the recorded calls and calls them itself.
class PortErrorCalls : public FakeLibraryTest {
protected:
    // AttachObserver is given no answer here; the last test only reads how it was called.
    PortErrorCalls() {
        // In the place of the library, which keeps each client until it calls the release callback.
        NewObserver::before = [](void*, Release, Report, Report) { return newObject(); };
        NewResolver::before = [](void*, Release, Resolve) { return newObject(); };
        NewStrategist::before = [](Object) { return newObject(); };
    }

    // The library is done with the clients.
    static void releaseClients() {
        // Element 0 of the recorded call is the client and element 1 its release callback. Call
        // this once in a test, after `PortErrors::create()`, as each client may be released only
        // once.
        std::get<1>(NewObserver::calls.at(0))(std::get<0>(NewObserver::calls.at(0)));
        std::get<1>(NewResolver::calls.at(0))(std::get<0>(NewResolver::calls.at(0)));
    }

    // These own the strings for the whole test, and the callbacks are only lent the objects.
    const CNUBString fProtectedFont{kProtectedFont};
    const CNUBString fPrivateUse{kPrivateUse};

private:
    const bool fStrategists = (fake<_t_TORLSolluxErrorStrategistInterface>(), true);  // The PDF port is not loaded.
    // Below `fStrategists`, so that the faked interface is there before its procs are pinned.
    const Pins<NewObserver, NewResolver, NewStrategist, AttachObserver> fPins;
};

// The inner block ends the life of `errors` before the clients are released, so the clients have
// to outlast the object that made them.
TEST_F(PortErrorCalls, AFontThatMayNotBeEmbeddedCountsOnlyAsAFatalError) {
    {
        const PortErrors errors = PortErrors::create();
        ASSERT_EQ(NewObserver::count(), 1u);
        const auto [client, release, warning, fatalError] = NewObserver::calls.at(0);
        ASSERT_TRUE(client && release && warning && fatalError);
        // The warning comes first, while the flag is still down. In the other order a flag raised
        // by the fatal error would hide a warning that raises it too.
        warning(client, fProtectedFont.object(), nullptr);
        EXPECT_FALSE(errors.metProtectedCIDFont()) << "the third argument is the warning";
        fatalError(client, fProtectedFont.object(), nullptr);
        EXPECT_TRUE(errors.metProtectedCIDFont());
        EXPECT_FALSE(errors.metPrivateUseArea());
    }
    releaseClients();
}

// The answer is zero for either condition; the difference lies only in the flag.
TEST_F(PortErrorCalls, PrivateUseIsResolvedAsUnknownWithTheAnswerZero) {
    {
        const PortErrors errors = PortErrors::create();
        ASSERT_EQ(NewResolver::count(), 1u);
        const auto [client, release, resolve] = NewResolver::calls.at(0);
        ASSERT_TRUE(client && release && resolve);
        // The text that matters is passed as the detail, next to a condition that the resolver
        // does not count. Neither flag may rise from this.
        EXPECT_EQ(resolve(client, fProtectedFont.object(), fPrivateUse.object()), 0u);
        EXPECT_FALSE(errors.metPrivateUseArea()) << "the condition comes before its detail";
        EXPECT_EQ(resolve(client, fPrivateUse.object(), nullptr), 0u);
        EXPECT_TRUE(errors.metPrivateUseArea());
        EXPECT_FALSE(errors.metProtectedCIDFont());
    }
    releaseClients();
}

// Checks how `create()` joins the three objects, and that `strategist()` gives the joined one.
TEST_F(PortErrorCalls, TheStrategistIsMadeOnTheResolverAndToldOfTheObserver) {
    {
        const PortErrors errors = PortErrors::create();
        ASSERT_EQ(NewStrategist::count(), 1u);
        EXPECT_EQ(NewStrategist::argument<0>(), NewResolver::results.at(0));
        EXPECT_THAT(AttachObserver::calls,
                    testing::ElementsAre(std::tuple(NewStrategist::results.at(0), NewObserver::results.at(0), 0u, 0u)));
        EXPECT_EQ(errors.strategist(), NewStrategist::results.at(0));
    }
    releaseClients();
}

}  // namespace
}  // namespace vorn::test
