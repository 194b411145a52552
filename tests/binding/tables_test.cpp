#include "binding/objects/colour_engine.h"
#include "binding/objects/nub_object.h"
#include "tests/support/bound_client.h"

namespace vorn {
namespace {

using Tables = test::BoundClientTest;

std::size_t lookupsSinceLastAsked() { return vusk::controls().takeRequestedProcs().size(); }

TEST_F(Tables, AreFilledOnceForEachUnregisterCount) {
    ASSERT_TRUE(GetNUBArrayProcs() && BindZYNProcs());
    lookupsSinceLastAsked();
    ASSERT_TRUE(GetNUBArrayProcs());
    EXPECT_EQ(lookupsSinceLastAsked(), 0u);

    vusk::controls().moveUnregisterCount();
    ASSERT_TRUE(BindZYNProcs());
    EXPECT_EQ(lookupsSinceLastAsked(), 0u) << "the colour engine stays bound";
    ASSERT_TRUE(GetNUBArrayProcs());
    EXPECT_EQ(lookupsSinceLastAsked(), 7u);
}

TEST_F(Tables, AFillRunsBackwardsToTheFirstMissingProcAndIsTriedAgain) {
    vusk::controls().hideProc("NUBArraySetAtProc");
    for (int attempt = 0; attempt < 2; ++attempt) {
        lookupsSinceLastAsked();
        EXPECT_EQ(GetNUBArrayProcs(), nullptr);
        EXPECT_EQ(vusk::controls().takeRequestedProcs(),
                  (std::set<std::string>{"NUBArrayRemoveProc", "NUBArrayAppendProc", "NUBArraySetAtProc"}));
    }
    EXPECT_FALSE(CNUBArray::New());
}

TEST_F(Tables, OneThatWasNeverFilledIsNotCurrentEvenWhenTheCountReadsZero) {
    TermBindingClient();
    ASSERT_TRUE(InitBindingClient([](const char* interfaceName, const char* method, const char* proc) {
        static const std::uint32_t zero = 0;
        if (std::string_view(proc) != "VUSKGetUnregisterCountAddr") return vusk::lookup(interfaceName, method, proc);
        return reinterpret_cast<AnyProc>(+[] { return &zero; });
    }));
    EXPECT_EQ(CNUBNumber(2.5).Get(), 2.5);
}

TEST_F(Tables, ObjectsOfOneClassShareTheirMethodsAndAFailedReloadSparesLiveHandles) {
    const CNUBNumber live(1.0), equal(1.0);
    EXPECT_EQ(&live.vtab(), &equal.vtab());

    vusk::controls().hideProc("NUBObjectIsEqualProc");
    EXPECT_FALSE(CNUBNumber(1.0));
    lookupsSinceLastAsked();
    EXPECT_FALSE(CNUBNumber(1.0));
    EXPECT_EQ(lookupsSinceLastAsked(), 0u) << "a failed load is not tried again until the count moves";
    EXPECT_TRUE(live.IsEqual(equal));

    vusk::controls().hideProc("");
    EXPECT_TRUE(CNUBNumber(1.0));
}

TEST_F(Tables, ALayeredInterfaceOverridesAMethodAndReachesItsParent) {
    using IsEqualProc = decltype(_t_NUBObjectInterface::IsEqual)::Proc;
    struct Negation : CVUSKClientBase {
        IsEqualProc parent = nullptr;
    };
    const IsEqualProc negated = [](VUSKContainer object, VUSKContainer other) -> std::uint32_t {
        return !static_cast<Negation*>(GetContainerInstance(object, "Negation"))->parent(object, other);
    };
    ASSERT_TRUE(RegisterProcAddress("Negation", "IsEqual", "NUBObjectIsEqualProc", reinterpret_cast<AnyProc>(negated)));

    CNUBNumber layered(1.0);
    const CNUBNumber plain(1.0);
    const auto& container = gBindingCore.container;
    const CVUSKStringAtom name("Negation"), method("IsEqual"), proc("NUBObjectIsEqualProc");
    auto* instance = new Negation;
    ASSERT_TRUE(call(container.RegisterInterface, layered, name));
    ASSERT_TRUE(call(container.RegisterInstance, layered, instance, name, releaseClient<Negation>));
    instance->parent =
        reinterpret_cast<IsEqualProc>(resultOf(container.GetParentMethod, kOut, layered, name, method, proc));
    AttachNUBObjectMethods(layered);

    EXPECT_FALSE(layered.IsEqual(plain));
    EXPECT_TRUE(plain.IsEqual(layered));
    EXPECT_EQ(PrimaryInstanceOf(layered.object())->instance, instance);
}

}  // namespace
}  // namespace vorn
