/*
 * Follows job-options text from raw bytes to typed settings, and then holds the schema against the
 * built-in defaults, the accessor's own writes and the preset files. One helper wraps text in a
 * stream and parses it into a CSetmoor; the other lists a dictionary's schema violations as
 * strings. Tests that look for an absent setting query the parsed or built dictionary itself,
 * because a Job would fill the gap with a default. Tests of parsing compare the reports as well as
 * the result.
 */
#include <fstream>
#include <sstream>

#include "binding/objects/setmoor.h"
#include "settings/schema.h"
#include "standins/suite/setmoor/schema.h"
#include "tests/settings/settings_test.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using JobOptions = SettingsTest;

CSetmoor read(std::string_view text) {
    const CVUSKSharedBuffer buffer = NewSharedBuffer(text.size());
    // The buffer has exactly the size of the text, without a terminating null, so an empty text
    // gives an empty stream. The refusal test relies on that for its last case.
    std::ranges::copy(std::as_bytes(std::span(text)), buffer.bytes().begin());
    return CSetmoor::NewFromStream(NewPositionableBufferStream(buffer), JobOptionsSchemaText);
}

std::vector<std::string> violationsOf(const CNUBDict& settings) {
    return setmoor::findViolations(*vusk::cast<nub::Value>(settings.object()), JobOptionsSchemaText);
}

TEST_F(JobOptions, AFileIsParsedUpgradedMergedAndReadBack) {
    // The text packs several hazards together: a byte order mark, a comment, nested parentheses,
    // an octal escape and an unknown key. The escape 051 is the character ")", so the condition
    // reads "Coated (glossy) )".
    const CSetmoor file = read(
        "\xEF\xBB\xBF% Older form\n"
        "< CompatibilityLevel 1.7  PDFX1aCheck true  SomethingElse 5\n"
        "  PDFXOutputCondition (Coated (glossy) \\051)  Description < DEU (Größe 😀) >\n"
        "  OtherNamespaces [< Namespace [(Tenvry) (1.0)] IncludeHyperlinks true IncludeSlug true >] >");
    // Job completes the settings as it is built. The text gives no image resolution, unit or CMYK
    // profile, so the values expected for these below come from the merged defaults.
    const Job job{CNUBDictPlus(file.GetSettings())};

    EXPECT_EQ(job.GetCompatibilityLevel(), 1.7f);
    // The file has no CheckCompliance; the upgrade derives it from PDFX1aCheck.
    EXPECT_EQ(job.GetCheckCompliance().view(), "PDFX1a:2001");
    // An unknown key is neither refused by the parser nor dropped by the upgrade and the merge.
    EXPECT_EQ(job.root.GetInt("SomethingElse"), 5);
    EXPECT_EQ(textOf(job.GetPDFXOutputCondition()), "Coated (glossy) )");
    EXPECT_EQ(CNUBUnicodeString(job.GetDescription(3)).view(), u"Größe 😀");
    EXPECT_TRUE(job.GetIncludeHyperlinks());
    EXPECT_TRUE(job.GetIncludeSlug());
    EXPECT_EQ(job.GetColorImageResolution(), 150);
    EXPECT_EQ(job.GetMetricUnit().view(), "inch");
    EXPECT_EQ(textOf(job.GetSettingString(job.root, "CalCMYKProfile")), "U.S. Web Coated (SWOP) v2");
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(JobOptions, TextThatCannotBeParsedIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> kCases[] = {
        {"<\n Optimize true\n sRGBProfile (open\n>", "job options: line 3: '(' is never closed"},
        {"<\n Optimize >", "job options: line 2: expected a value"},
        {"[1 2]", "job options: line 1: expected a dictionary, between '<' and '>'"},
        {"", "job options: line 1: expected a value"},
    };
    for (const auto& [text, report] : kCases) {
        EXPECT_FALSE(read(text));
        // Exactly one report is expected in each round, so a report left over from one case would
        // fail the next.
        EXPECT_THAT(takeReports(), ElementsAre(report));
    }
}

TEST_F(JobOptions, TheDefaultsFitTheSchemaAndFillIt) {
    for (const std::int32_t client : {kClientEngine, kClientTwo})
        EXPECT_THAT(violationsOf(BuildDefaultJobOptions(client)), IsEmpty());

    const CNUBDict schema(CNUBObject::CreateFromText(JobOptionsSchemaText));
    const CNUBDict defaults = BuildDefaultJobOptions(kClientEngine);
    std::vector<std::string> withoutDefault;
    // Collects the optional settings that the defaults leave out. ElementsAre compares in order,
    // so the names below must stand in the schema's key order.
    for (const CVUSKStringAtom& key : schema.GetDict("Setmoor").GetDict("optional").Keys()) {
        if (!defaults.HasKey(key)) withoutDefault.emplace_back(key.view());
    }
    EXPECT_EQ(schema.Count(), 78u);
    EXPECT_THAT(withoutDefault, ElementsAre("ExportLayers", "PDFX1aCheck", "PDFX3Check"));
}

TEST_F(JobOptions, OnlyClientTwoGetsJapaneseMarks) {
    expectEntries(findNamespace(BuildDefaultJobOptions(kClientTwo), "Halvorum"),
                  "MarksOffset 0 MarksWeight 0.283464 PageMarksFile JapaneseWithCircle");
    expectEntries(findNamespace(BuildDefaultJobOptions(kClientEngine), "Halvorum"),
                  "MarksOffset 6 MarksWeight 0.25 PageMarksFile RomanDefault");
}

TEST_F(JobOptions, TheSchemaNamesEachViolation) {
    // Each entry breaks one rule. Array positions in the paths count from 0, so /Namespace/1 is
    // the second element.
    const std::pair<std::string, const char*> kCases[] = {
        {"ColorImageResolution 8", "/ColorImageResolution: is below 9"},
        {"ColorImageResolution 150.5", "/ColorImageResolution: is no whole number"},
        {"StartPage 0", "/StartPage: is not above 0"},
        {"GrayImageDownsampleThreshold 10.1", "/GrayImageDownsampleThreshold: is above 10"},
        {"GrayImageMinDownsampleDepth 3", "/GrayImageMinDownsampleDepth: is none of [ 2 4 8 ]"},
        {"Optimize True", "/Optimize: is none of [ true false ]"},
        {"Optimize 1", "/Optimize: is no string"},
        {"sRGBProfile Word", "/sRGBProfile: is no bindata"},
        {"Namespace [(a) (é)]", "/Namespace/1: is none of [ JoboptionsString ]"},
        {"PDFXTrimBoxToMediaBoxOffset [0 0 0]", "/PDFXTrimBoxToMediaBoxOffset: does not have 4 elements"},
        {"CheckCompliance [None 2]", "/CheckCompliance/1: is no string"},
        {"MonoImageDict < >", "/MonoImageDict/K: is missing"},
        {"Optimise true", "/Optimise: is no known setting"},
        {halvorumWith("MarksOffset 73"), "/OtherNamespaces/0/MarksOffset: is above 72"},
    };
    // The settings hold just the entry under test, without defaults. That one violation is
    // reported shows also that absent optional settings are none.
    for (const auto& [entries, violation] : kCases)
        EXPECT_THAT(violationsOf(settingsOf(entries)), ElementsAre(violation));
}

// A float widens inexactly: 1.7f becomes 1.7000000476837158 as a double, which an exact comparison
// with 1.7 would refuse.
TEST_F(JobOptions, RealsThatTheAccessorStoredAsFloatsStillFit) {
    Job job("");
    job.SetCompatibilityLevel(1.7f);
    job.SetMarksWeight(0.8504f);
    EXPECT_THAT(violationsOf(job.root), IsEmpty());
}

TEST_F(JobOptions, EveryPresetFitsTheSchemaAndStatesWhatHasNoDefault) {
    // The names are copied into std::string because a plain character pointer could not be joined
    // with the file extension below.
    for (const std::string name : {"standard", "smallest", "print", "pdfa", "pdfx1a", "pdfx3"}) {
        SCOPED_TRACE(name);
        std::stringstream text;
        // A preset that cannot be opened leaves the text empty, which does not parse, so the
        // assertion below stops the test.
        text << std::ifstream(sourceDir() / "presets" / (name + ".joboptions")).rdbuf();
        const CSetmoor file = read(text.str());
        ASSERT_TRUE(file);
        EXPECT_EQ(show(file.IsSetmoorValid()), "[ ]");

        const CNUBDict preset(file.GetSettings());
        // With four settings for each of the three image kinds, 14 keys must stand in the preset
        // itself. For "Color" the first is DownsampleColorImages.
        std::vector<std::string> keys{"DefaultRenderingIntent", "ColorConversionStrategy"};
        for (const std::string kind : {"Color", "Gray", "Mono"}) {
            keys.insert(keys.end(), {"Downsample" + kind + "Images", kind + "ImageDownsampleType",
                                     kind + "ImageResolution", kind + "ImageDownsampleThreshold"});
        }
        for (const std::string& key : keys) EXPECT_TRUE(preset.HasKey(key.c_str())) << key;
    }
}

}  // namespace
}  // namespace vorn::test
