#include <gmock/gmock.h>

#include <functional>

#include "binding/client.h"
#include "engine/libraries.h"
#include "interfaces/krv/krv.h"
#include "interfaces/setmoor/setmoor.h"
#include "platform/file.h"
#include "standins/addin/automation/addin.h"
#include "standins/addin/pdf/library.h"
#include "standins/office/description_file.h"
#include "tests/support/folders.h"

namespace {

using namespace vorn;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> gSteps;
std::function<bool()> gSettingsStart = [] { return true; };
std::function<bool()> gKrvStart = [] { return true; };

bool isLoaded(const char* library) {
    return static_cast<bool>(platform::Module::mapped(platform::fromNativePath(test::buildDir() / library)));
}

bool isSolluxLoaded() { return isLoaded("Folvane/Office/x64/Sollux.dll"); }

// The binding must be up, and Sollux down, at each of these steps.
void note(const std::string& step) {
    gSteps.push_back(step + (gBindingCore.lookup ? "" : " without the binding") +
                     (isSolluxLoaded() ? " with Sollux" : ""));
}

std::vector<std::string> takeSteps() { return std::exchange(gSteps, {}); }

}  // namespace

extern "C" {

std::int32_t SetmoorInitialize(VUSKGetProcAddress lookup) {
    note("start settings");
    return lookup && gSettingsStart();
}
void SetmoorTerminate() { note("stop settings"); }

std::int32_t KRVInitialize(VUSKGetProcAddress lookup) {
    note("start KRV");
    return lookup && gKrvStart();
}
void KRVTerminate() { note("stop KRV"); }
}

namespace {

VornConvertResultCode convertNothing() {
    return VornEngineConvertDoc(VornDocType::Word, nullptr, nullptr, nullptr, nullptr);
}

// One test, because a process has only one life of the engine.
TEST(Lifecycle, EachFailedStepIsTakenAgainAndUnloadingIsForGood) {
    const addin::Installation installation(test::buildDir());
    const auto& installPath = addin::Installation::kInstallPathKey;
    const std::u16string folder = *installPath.readText();
    const vusk::LiveCounts atFirst = vusk::controls().liveCounts();
    HostProcTableBlock block = addin::pdf::tables();
    block.ignored = {};

    EXPECT_EQ(convertNothing(), VornConvertResultCode::NotInitialized);
    EXPECT_EQ(VornEngineInitLibs(nullptr), E_FAIL);
    for (std::size_t pair = 0; pair < 19; ++pair) {
        auto pairs = std::bit_cast<std::array<HostTable<void>, 19>>(block);
        if (!std::exchange(pairs[pair].procs, nullptr)) continue;
        const auto lacking = std::bit_cast<HostProcTableBlock>(pairs);
        EXPECT_EQ(VornEngineInitLibs(&lacking), E_FAIL) << "pair " << pair;
    }

    installPath.erase({});
    EXPECT_EQ(VornEngineInitLibs(&block), E_FAIL);
    EXPECT_THAT(takeSteps(), IsEmpty());
    installPath.writeText({}, folder);

    gSettingsStart = [] { return false; };
    EXPECT_EQ(VornEngineInitLibs(&block), E_FAIL);
    EXPECT_THAT(takeSteps(), ElementsAre("start settings"));
    gSettingsStart = [] { return true; };

    gKrvStart = [] { return false; };
    EXPECT_EQ(VornEngineInitLibs(&block), E_FAIL);
    EXPECT_THAT(takeSteps(), ElementsAre("start settings", "start KRV", "stop settings"));
    gKrvStart = [] { return true; };

    // The suite's folder is remembered by now, but that of Sollux has yet to be read.
    installPath.erase({});
    EXPECT_EQ(VornEngineInitLibs(&block), E_FAIL);
    EXPECT_THAT(takeSteps(), ElementsAre("start settings", "start KRV", "stop KRV"));
    EXPECT_EQ(convertNothing(), VornConvertResultCode::NotInitialized);
    installPath.writeText({}, folder);

    EXPECT_EQ(VornEngineInitLibs(&block), S_OK);
    EXPECT_EQ(VornEngineInitLibs(nullptr), S_OK);
    EXPECT_THAT(takeSteps(), ElementsAre("start KRV"));
    EXPECT_TRUE(isSolluxLoaded());
    EXPECT_NE(krvModuleHandle(), nullptr);
    EXPECT_EQ(convertNothing(), VornConvertResultCode::BadArguments);

    EXPECT_EQ(VUSKInitialize4({}, {}, {}, {}, {}, {}, {}, {}, 0, 3, {}), gBindingCore.lookup);
    EXPECT_EQ(VUSKTerminate(), 2u);

    VornEngineUnloadLibs();
    VornEngineUnloadLibs();
    EXPECT_THAT(takeSteps(), ElementsAre("stop KRV", "stop settings"));
    EXPECT_EQ(gBindingCore.lookup, nullptr);
    EXPECT_EQ(vusk::controls().liveCounts(), atFirst);
    EXPECT_EQ(VornEngineInitLibs(&block), E_FAIL);
    EXPECT_EQ(convertNothing(), VornConvertResultCode::NotInitialized);
    EXPECT_THAT(takeSteps(), IsEmpty());
}

TEST(Lifecycle, TheLoadedEngineLeavesTheProcessWithAllThatItHeld) {
    const addin::Installation installation(test::buildDir());
    const auto word =
        office::Application::open(office::readDescription(test::sourceDir() / "examples/report/export.json"));
    const vusk::LiveCounts atFirst = vusk::controls().liveCounts();
    {
        addin::AddIn addIn(installation);
        EXPECT_FALSE(addIn.convert(*word, {}, test::scratchDir() / "report.pdf").failure);
        EXPECT_TRUE(isLoaded("Lumbrel/x64/VornEngine.dll"));
    }
    EXPECT_FALSE(isLoaded("Lumbrel/x64/VornEngine.dll"));
    EXPECT_FALSE(isSolluxLoaded());
    EXPECT_EQ(vusk::controls().liveCounts(), atFirst);
}

}  // namespace
