/*
 * Initialises a ResourcePort from a small job options file and checks the flags, engine settings,
 * colour conversion and output intent that come out of it. The fixture offers its own function
 * table before a port is made, so that Resources objects take the place of the real ones. Each
 * init() writes the given entries into the same scratch file and points the request at it; ready()
 * also expects success and hands the port back.
 */
#include "engine/converter/resource_port.h"

#include <fstream>

#include "clients/graphics/color_options.h"
#include "platform/file.h"
#include "tests/settings/settings_test.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

using namespace std::string_literals;

// In place of the PDF port, which would need a host document.
struct Resources : vusk::Object {
    // One flag serves all tests, so the test that sets it has to clear it before a port can
    // succeed again.
    static inline bool refuse = false;
    bool hasBlendingSpace = false;
};

class ResourcePortTest : public SettingsTest {
public:
    ResourcePortTest() {
        _t_TORLSolluxResourcesInterface procs;
        // detach() gives the reference up to the caller, which then has to release it. A null
        // result is how the table reports a refusal.
        procs.NewSolluxResourcesV2 = [](VUSKContainer) -> VUSKContainer {
            return Resources::refuse ? nullptr : vusk::make<Resources>().detach();
        };
        procs.RegisterDefaultBlendingColorSpace = [](VUSKContainer resources, VUSKContainer) -> VUSKErrorRef {
            vusk::cast<Resources>(resources)->hasBlendingSpace = true;
            return nullptr;
        };
        vusk::offer(procs);
    }

    HRESULT init(ResourcePort& port, const std::string& entries, ResourcePort::Request request = {}) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the port reads it. Earlier contents are overwritten.
        std::ofstream(fFile) << '<' << entries << '>';
        request.jobOptionsPath = fPath;
        return port.initResourcePort(request);
    }

    ResourcePort ready(const std::string& entries, const ResourcePort::Request& request = {}) {
        ResourcePort port;
        // An EXPECT is needed here, since the ASSERT macros return without a value and do not
        // compile in a function that returns a port.
        EXPECT_EQ(init(port, entries, request), S_OK) << entries;
        return port;
    }

private:
    // fPath is computed from fFile, so fFile must stay declared first.
    const std::filesystem::path fFile = scratchDir() / "test.joboptions";
    const std::u16string fPath = platform::fromNativePath(fFile);
};

HOVValue option(const ResourcePort& port, TORLCCOKey key) {
    return port.colorConvertOptions().GetValue(TORL_CCO_keys::get(key));
}

TEST_F(ResourcePortTest, FailedAttemptsLeaveNothingAndTheFileIsReadOnlyUntilOneSucceeds) {
    ResourcePort port;
    EXPECT_EQ(port.initResourcePort({.jobOptionsPath = u"missing.joboptions"}), E_FAIL);
    EXPECT_EQ(port.initResourcePort({.jobOptionsPath = platform::fromNativePath(sourceDir())}), E_FAIL);
    EXPECT_EQ(init(port, "Optimize"), E_FAIL);

    Resources::refuse = true;
    EXPECT_EQ(init(port, "ColorConversionStrategy sRGB"), E_FAIL);
    // The count is taken after one refused attempt, so objects that are made once and kept do not
    // matter. A second refusal must then add none.
    const long alive = vusk::controls().liveCounts().objects;
    EXPECT_EQ(init(port, "ColorConversionStrategy sRGB"), E_FAIL);
    EXPECT_EQ(vusk::controls().liveCounts().objects, alive);

    Resources::refuse = false;
    EXPECT_EQ(init(port, "CompatibilityLevel 1.6"), S_OK);
    // The file now holds an unfinished string, yet the call succeeds: once initialised, the port
    // does not read the file again.
    EXPECT_EQ(init(port, "("), S_OK);
    // The refused attempts asked for sRGB, and the one that succeeded did not. A colour space here
    // would be left over from a failure.
    EXPECT_FALSE(port.conversionColorSpace());

    port.releaseResourcePort();
    EXPECT_FALSE(port.resourcesReady() || port.settings() || port.solluxResources() || port.fontSet());
    // Releasing drops the objects but not the version: 1.6 still reads as 6.
    EXPECT_EQ(port.minorPdfVersion(), 6);
}

TEST_F(ResourcePortTest, SaveFlagsVersionAndPassThrough) {
    // The numbers are the save flags, the compression flags and the minor version. "Optimize
    // false" takes 4 off the save flags, 37 to 33. To the 16 of the compression flags, All at
    // level 1.5 adds 2 and Tags at 1.7 adds 4, while the last row at 1.3 adds nothing. The Flate
    // filter turns JPEG pass-through off unless the file asks for it.
    const std::pair<const char*, std::tuple<int, int, int, bool>> kCases[] = {
        {"", {37, 16, 4, true}},
        {"Optimize false CompressObjects All CompatibilityLevel 1.5 ColorImageFilter FlateEncode", {33, 18, 5, false}},
        {"CompressObjects Tags CompatibilityLevel 1.7 ColorImageFilter FlateEncode PassThroughJPEGImages true",
         {37, 20, 7, true}},
        {"CompressObjects all CompatibilityLevel 1.3", {37, 16, 3, true}},
    };
    for (const auto& [entries, expected] : kCases) {
        const ResourcePort port = ready(entries);
        EXPECT_EQ((std::tuple<int, int, int, bool>(port.saveFlags(), port.compressionFlags(), port.minorPdfVersion(),
                                                   port.passThroughJPEGImages())),
                  expected)
            << entries;
        // The engine's own level does not go below 1.4, even in the row where the port reports
        // 1.3.
        EXPECT_GE(port.settings().GetFloat("CompatibilityLevel"), 1.4f);
    }
}

TEST_F(ResourcePortTest, ThePortGetsTheEnginesOwnKeys) {
    // The test uses nothing but the address of this integer, to see that the host document's
    // pointer arrives unchanged.
    int document = 0;
    const ResourcePort excel =
        ready("", {.docType = VornDocType::Excel, .document = reinterpret_cast<HostDocument>(&document)});
    expectEntries(
        excel.settings(),
        "OutlineStrokedText 0 RemoveHiddenGlyphs 1 BrenvikFontHandling {PSBoolean ff} OptimizeComplexClips 1");
    EXPECT_EQ(excel.settings().GetRawPointer("HostDoc").GetRawPointer(), &document);
    EXPECT_TRUE(vusk::cast<Resources>(excel.solluxResources().object())->hasBlendingSpace);

    const ResourcePort word = ready("", {.standardsMode = true});
    EXPECT_FALSE(word.settings().HasKey("OptimizeComplexClips"));
    EXPECT_FALSE(vusk::cast<Resources>(word.solluxResources().object())->hasBlendingSpace);
}

TEST_F(ResourcePortTest, DownsamplingIsOnlyWhatTheFileStates) {
    const ResourcePort port = ready(
        "DownsampleColorImages true ColorImageDownsampleType Bicubic ColorImageResolution 75 "
        "ColorImageDownsampleThreshold 1.5 "
        "DownsampleMonoImages true MonoImageDownsampleType Subsample MonoImageResolution 600 "
        "MonoImageDownsampleThreshold 2");
    // The settings are read as three groups of five numbers, so their layout is part of what is
    // checked. The third number is resolution times threshold, cut to a whole number: 600 * 2 =
    // 1200, and 75 * 1.5 = 112.5 gives 112. The middle group stays zero because the file states
    // nothing for it.
    EXPECT_THAT((std::bit_cast<std::array<int, 15>>(port.downsampleSettings())),
                testing::ElementsAre(2, 600, 1200, 1, 0, 0, 0, 0, 0, 0, 3, 75, 112, 0, 0));
}

TEST_F(ResourcePortTest, ConformanceSetsTheStandardAndTheLevel) {
    using enum PDFConformance;
    // A1b and X3 keep the standard named in the file; the others replace it with their own. The
    // second and third parts of PDF/A bring minor version 7, the rest 4.
    for (const auto& [conformance, standard, minor] : {std::tuple{A1a, "PDFA1a:2005", 4},
                                                       {A1b, "Own", 4},
                                                       {A2a, "PDFA2a:2010", 7},
                                                       {A2b, "PDFA2b:2010", 7},
                                                       {A3a, "PDFA3a:2012", 7},
                                                       {A3b, "PDFA3b:2012", 7},
                                                       {X3, "Own", 4}}) {
        const ResourcePort port = ready("CheckCompliance Own", {.conformance = conformance});
        expectEntries(port.settings(), "CheckCompliance ["s + standard + "]");
        EXPECT_EQ(port.minorPdfVersion(), minor);
    }
}

TEST_F(ResourcePortTest, TheFilesStrategyChoosesTheColourMode) {
    using enum PDFConformance;
    // The mode follows the strategy even when no colour space can be made for it. The policy
    // depends on the conformance as well: the same CMYK entries give 0x100 without one, 0x101 for
    // X1a and 0 for A2a.
    const struct {
        const char* entries;
        PDFConformance conformance;
        ColorMode mode;
        bool hasSpace;
        HOVValue policy;
        std::uint32_t intentComponents;
    } kCases[] = {
        {"", A1b, ColorMode::NoTarget, false, 0, 0},
        {"ColorConversionStrategy LeaveColorUnchanged", A1b, ColorMode::LeaveUnchanged, false, 0, 0},
        {"ColorConversionStrategy sRGB", None, ColorMode::SRGB, true, 0, 0},
        {"ColorConversionStrategy sRGB", A1b, ColorMode::SRGB, true, 0, 3},
        {"ColorConversionStrategy sRGB sRGBProfile ()", A1b, ColorMode::SRGB, false, 0, 0},
        {"ColorConversionStrategy CMYK CalCMYKProfile (Not installed)", None, ColorMode::CMYK, false, 0x100, 0},
        {"ColorConversionStrategy CMYK CalCMYKProfile (Not installed)", X1a, ColorMode::CMYK, false, 0x101, 4},
        {"ColorConversionStrategy CMYK CalCMYKProfile (Not installed)", A2a, ColorMode::CMYK, false, 0, 4},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.entries);
        const ResourcePort port = ready(c.entries, {.conformance = c.conformance});
        EXPECT_EQ(port.colorMode(), c.mode);
        EXPECT_EQ(bool(port.conversionColorSpace()), c.hasSpace);
        EXPECT_EQ(port.outputIntent().profile.components, c.intentComponents);
        // A registry name is present exactly when a conformance is asked for, even if the intent's
        // profile has no components.
        EXPECT_EQ(port.outputIntent().registryName.has_value(), c.conformance != None);
        EXPECT_EQ(option(port, TORLCCOKey::DICProfilePolicy), c.policy);
        EXPECT_EQ(option(port, TORLCCOKey::DisableSameCsColorConv), 260u);
        EXPECT_NE(option(port, TORLCCOKey::DefaultRGBProfile), 0u);
    }
}

TEST_F(ResourcePortTest, UnicodeTextsReachTheOutputIntent) {
    const ResourcePort port = ready(
        "ColorConversionStrategy CMYK CalCMYKProfile (Épée) PDFXOutputCondition (é) PDFXOutputConditionIdentifier (Own "
        "(1))",
        {.conformance = PDFConformance::X3});
    EXPECT_EQ(port.outputIntent().profile.name, "Épée");
    // Text beyond ASCII is stored as big-endian UTF-16 behind a byte order mark, while the profile
    // name stays UTF-8. The s suffix keeps the zero byte from ending the string.
    EXPECT_EQ(port.outputIntent().outputCondition, "\xFE\xFF\0\xE9"s);
    // Balanced parentheses inside a string belong to it and need no escape.
    EXPECT_EQ(port.outputIntent().outputConditionIdentifier, "Own (1)");
    EXPECT_EQ(port.outputIntent().registryName, "http://www.color.org");
}

}  // namespace
}  // namespace vorn::test
