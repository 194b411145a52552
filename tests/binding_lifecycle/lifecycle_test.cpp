#include <gtest/gtest.h>

#include "binding/objects/colour_engine.h"
#include "binding/objects/nub_dict.h"
#include "binding/stream.h"
#include "platform/file.h"
#include "platform/module.h"
#include "standins/suite/vusk/controls.h"
#include "tests/support/folders.h"

namespace vorn {
namespace {

class BindingLifecycle : public testing::Test {
protected:
    BindingLifecycle() { load(); }
    ~BindingLifecycle() override { TermBindingClient(); }

    void load() { fModule = platform::Module::load(fPath); }
    void unload() {
        fModule.reset();
        ASSERT_FALSE(platform::Module::mapped(fPath));
    }

    bool start() { return InitBindingClient(fModule.symbol<VUSKGetProcAddress()>("VUSKGetGetProcAddress")()); }
    vusk::Controls& controls() { return *fModule.symbol<vusk::Controls*()>(vusk::kControlsExport)(); }

    const std::u16string fPath = platform::fromNativePath(test::buildDir() / "Lumbrel/x64/VUSK.dll");
    platform::Module fModule;
};

void useEveryKindOfTable() {
    EXPECT_EQ(CNUBDict(CNUBObject::CreateFromText("< a 1 >")).GetNumber("a").Get(), 1);
    EXPECT_TRUE(NewPositionableBufferStream(NewSharedBuffer(4)));
    EXPECT_TRUE(MakeZYNString("name"));
}

void expectNothingWorksOrCrashes() {
    EXPECT_FALSE(CNUBObject::CreateFromText("1"));
    EXPECT_FALSE(NewSharedBuffer(4));
    EXPECT_FALSE(BindZYNProcs());
    EXPECT_FALSE(CVUSKStringAtom("text"));
    EXPECT_STREQ(CVUSKError("message", "").what(), "Invalid CVUSKError");
    EXPECT_EQ(std::make_unique<CVUSKClientBase>(), nullptr);
}

TEST_F(BindingLifecycle, TheStopGivesEverythingBackAndNothingPointsIntoTheUnloadedLibrary) {
    expectNothingWorksOrCrashes();
    ASSERT_TRUE(start());
    useEveryKindOfTable();
    TermBindingClient();
    EXPECT_EQ(controls().liveCounts(), vusk::LiveCounts());
    unload();
    expectNothingWorksOrCrashes();
}

TEST_F(BindingLifecycle, AFailedStartLeavesNothingBehindAndAGoodOneMayFollow) {
    EXPECT_FALSE(InitBindingClient(nullptr));
    for (const char* missing : {"VUSKIsMultiThreaded", "VUSKNewFullContainerV5Proc", "VUSKNewErrorProc",
                                "VUSKGetCStringProc", "VUSKMemAllocProc"}) {
        SCOPED_TRACE(missing);
        controls().hideProc(missing);
        EXPECT_FALSE(start());
        EXPECT_EQ(controls().liveCounts(), vusk::LiveCounts());
        unload();
        expectNothingWorksOrCrashes();
        load();
    }
    ASSERT_TRUE(start());
    useEveryKindOfTable();
}

TEST_F(BindingLifecycle, AFailedInitializeTerminatesOnlyThoseBeforeIt) {
    struct Probe : LazyTerminate {
        explicit Probe(bool good) : starts(good) {}
        bool Initialize() override { return starts; }
        void Terminate() override { ++terminations; }
        void Abandon() override {}
        bool starts;
        int terminations = 0;
    };
    Probe after(true), failing(false), before(true);  // The newest stands first.

    EXPECT_FALSE(start());
    EXPECT_EQ(before.terminations, 1);
    EXPECT_EQ(failing.terminations + after.terminations, 0);
    EXPECT_EQ(controls().liveCounts(), vusk::LiveCounts());
}

TEST_F(BindingLifecycle, TheSelfInitialisingStartBindsAndItsStopUnbinds) {
    const auto initialize = fModule.symbol<std::remove_pointer_t<VUSKInitialize4Proc>>("VUSKInitialize4");
    ASSERT_TRUE(InitLibraryAndBindingClient(initialize, nullptr, nullptr, nullptr, nullptr, 0, nullptr));
    useEveryKindOfTable();
    TermBindingClientAndLibrary(fModule.symbol<std::uint32_t()>("VUSKTerminate"));
    expectNothingWorksOrCrashes();
}

}  // namespace
}  // namespace vorn
