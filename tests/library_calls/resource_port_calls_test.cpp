// What the libraries receive while a conversion's job options are applied, held against the procs' own signatures.
#include <gmock/gmock.h>

#include <fstream>

#include "clients/graphics/color_options.h"
#include "engine/converter/resource_port.h"
#include "interfaces/sollux/pdf_port.h"
#include "platform/file.h"
#include "standins/suite/qw/handles.h"
#include "tests/settings/settings_test.h"
#include "tests/support/folders.h"
#include "tests/support/recorded_procs.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The profiles that the graphics library made, in their order.
std::vector<VUSKContainer> gProfiles;

// The assignment runs before push_back, so the caller's handle and the entry in gProfiles are the
// same object. The engine profile is recorded only as present or not, since its address differs
// between runs.
VUSKErrorRef newICCProfile(VUSKContainer* profile, std::uint32_t intent, void* engineProfile, bool flag,
                           std::uint32_t word) {
    record("NewICCProfileV2", intent, engineProfile != nullptr, flag, word);
    gProfiles.push_back(*profile = newObject());
    return nullptr;
}

// gCalls and gProfiles are globals that outlive a test, so the constructor empties both. The
// fNewICCProfile member is set up before the constructor body runs and stays for the whole test,
// so every apply in a test goes through newICCProfile.
class ResourcePortCalls : public SettingsTest {
protected:
    ResourcePortCalls() {
        gCalls.clear();
        gProfiles.clear();
        // In place of the PDF port, which would need a host document.
        _t_TORLSolluxResourcesInterface resources;
        resources.NewSolluxResourcesV2 = [](VUSKContainer) { return newObject(); };
        vusk::offer(resources);
    }

    // Taking the calls also empties the list, which lets a test apply options several times and
    // check each round by itself.
    static std::vector<Call> takeCalls() { return FakeLibraryTest::takeCalls(); }

    // Applies the job options, as the first page of a conversion does. Each default profile is found.
    static ResourcePort apply(const std::string& entries) {
        // Each apply rewrites the same file. The temporary stream closes at the end of its
        // statement, so the file is complete before the port reads it. The entries come after the
        // fixed profile names, so a key repeated there wins, as the test of the names in bytes
        // relies on.
        const std::filesystem::path file = scratchDir() / "test.joboptions";
        std::ofstream(file) << "<CalGrayProfile (" << kSRGB << ") CalCMYKProfile (" << kSRGB << ") " << entries << '>';
        const std::u16string path = platform::fromNativePath(file);
        ResourcePort port;
        // An ASSERT would not compile here, as it returns void from a function that returns a
        // port.
        EXPECT_EQ(port.initResourcePort({.jobOptionsPath = path}), S_OK) << entries;
        return port;
    }

    static constexpr const char* kSRGB = "sRGB IEC61966-2.1";

    const RecordedProc fNewICCProfile{"TORLNewColorProfileInterface", "NewICCProfileV2",
                                      "TORLNewColorProfileICCProfileProcV7", newICCProfile};
};

TEST_F(ResourcePortCalls, EachDefaultProfileGetsTheRenderingIntentInICCNumbering) {
    // No entry, the value Default and the lower-case saturation all give 1, the same as
    // RelativeColorimetric: names match by case, and an unknown one falls back instead of failing.
    const std::pair<const char*, std::uint32_t> kCases[] = {
        {"", 1},
        {"DefaultRenderingIntent Perceptual", 0},
        {"DefaultRenderingIntent RelativeColorimetric", 1},
        {"DefaultRenderingIntent Saturation", 2},
        {"DefaultRenderingIntent AbsoluteColorimetric", 3},
        {"DefaultRenderingIntent Default", 1},
        {"DefaultRenderingIntent saturation", 1},
    };
    for (const auto& [entries, intent] : kCases) {
        const ResourcePort port = apply(entries);
        // One call for each of the RGB, gray and CMYK defaults, all three with the same intent.
        const Call made("NewICCProfileV2", intent, true, false, 0);
        EXPECT_THAT(takeCalls(), ElementsAre(made, made, made)) << entries;
    }
}

TEST_F(ResourcePortCalls, TheDefaultProfilesAreMadeAndStoredInTheOrderRGBGrayCMYK) {
    const ResourcePort port = apply("");
    const auto stored = [&](TORLCCOKey key) {
        // The option's value is the profile handle itself, so it can be compared with the handles
        // in gProfiles.
        return reinterpret_cast<VUSKContainer>(port.colorConvertOptions().GetValue(TORL_CCO_keys::get(key)));
    };
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{stored(TORLCCOKey::DefaultRGBProfile), stored(TORLCCOKey::DefaultGrayProfile),
                            stored(TORLCCOKey::DefaultCMYKProfile)}),
                ElementsAreArray(gProfiles));
}

// An sRGB target gets a fourth profile of its own, gProfiles[3], made after the three defaults. A
// CMYK target makes none and reuses the default CMYK profile, gProfiles[2]. Both pass 0 as
// options.
TEST_F(ResourcePortCalls, AConversionTargetIsACalibratedSpaceWithoutOptions) {
    const RecordedProc newCal(
        "TORLNewColorSpaceInterface", "NewCalColorSpace", "TORLNewColorSpaceCalProcV5",
        +[](VUSKContainer* space, VUSKContainer profile, std::uint32_t options) -> VUSKErrorRef {
            record("NewCalColorSpace", space != nullptr, profile, options);
            return nullptr;
        });
    const Call madeProfile("NewICCProfileV2", 2, true, false, 0);

    apply("DefaultRenderingIntent Saturation ColorConversionStrategy sRGB");
    // ASSERT, because the next statement indexes gProfiles and must not run on a shorter list.
    ASSERT_EQ(gProfiles.size(), 4u);
    EXPECT_THAT(takeCalls(), ElementsAre(madeProfile, madeProfile, madeProfile, madeProfile,
                                         Call("NewCalColorSpace", true, gProfiles[3], 0)));

    // Without this the second round's profiles would follow the first four, and index 2 would
    // still name a profile of the first round.
    gProfiles.clear();
    apply("DefaultRenderingIntent Saturation ColorConversionStrategy CMYK");
    ASSERT_EQ(gProfiles.size(), 3u);
    EXPECT_THAT(takeCalls(),
                ElementsAre(madeProfile, madeProfile, madeProfile, Call("NewCalColorSpace", true, gProfiles[2], 0)));
}

TEST_F(ResourcePortCalls, TheBlendingSpaceIsRGBWithTheSecondOption) {
    const RecordedProc newBase(
        "TORLNewColorSpaceInterface", "NewBaseColorSpace", "TORLNewColorSpaceBaseProcV5",
        +[](VUSKContainer* space, std::uint32_t family, std::uint32_t options) -> VUSKErrorRef {
            record("NewBaseColorSpace", space != nullptr, family, options);
            return nullptr;
        });
    apply("");
    // Contains, because the three profile calls are recorded in the same list.
    EXPECT_THAT(takeCalls(), testing::Contains(Call("NewBaseColorSpace", true, 1, 2)));
}

TEST_F(ResourcePortCalls, TheFontSetIsMadeWithTheSystemFonts) {
    const RecordedProc newSet(
        "QWFontSetInterface", "NewProc", "QWFontSetNewProc", +[](QWObject* set, std::uint32_t value) -> VUSKErrorRef {
            // The temporary owner gives the object up through disown, so the handle written to the
            // set outlives this statement.
            record("NewProc", value);
            *set = qw::handleOf(vusk::make<FakeObject>().disown());
            return nullptr;
        });
    apply("");
    EXPECT_THAT(takeCalls(), testing::Contains(Call("NewProc", 1)));
}

TEST_F(ResourcePortCalls, TheColourEngineIsAskedForEachProfileByItsNameInBytes) {
    // Static, so that the lambda can reach it without a capture. It keeps its contents if the test
    // is repeated in one process, hence the clear.
    static std::vector<std::string> names;
    names.clear();
    const RecordedProc makeString(
        "ZYNInterface2", "MakeString", "ZYN_MakeStringProc2",
        +[](void** string, const char* bytes, const char16_t* unicode) -> std::uint32_t {
            record("MakeString", string != nullptr, unicode);
            // The bytes are copied during the call, and null gets a marker because a std::string
            // must not be built from a null pointer.
            names.emplace_back(bytes ? bytes : "(none)");
            return 0;
        });
    apply("CalRGBProfile (RGB name) CalGrayProfile (Gray name) CalCMYKProfile (CMYK name)");
    const Call made("MakeString", true, nullptr);
    // The string is left unwritten, and no NewICCProfileV2 call follows; apply still expects S_OK.
    EXPECT_THAT(takeCalls(), ElementsAre(made, made, made));
    EXPECT_THAT(names, ElementsAre("RGB name", "Gray name", "CMYK name"));
}

}  // namespace
}  // namespace vorn::test
