/*
 * Checks the getters and setters of the job settings against the dictionary entries they read and
 * write. Plain pairs go through checkPair(), which sets a sample value, looks for its stored form
 * in the expected dictionary and reads it back. The remaining tests take the accessors that do
 * more: those that fall back on another namespace or language, drive several keys at once, or
 * translate a compression code into a filter with parameters. Helper works on a bare dictionary,
 * and Job brings its own root and shared dictionaries.
 */
#include "tests/settings/settings_test.h"

namespace vorn::test {
namespace {

using Accessors = SettingsTest;
using Helper = CommonSettingsHelper;

// A value of each kind, and its stored form.
std::pair<bool, const char*> sample(bool) { return {true, "true"}; }
// The argument only selects the overload; its value is ignored.
std::pair<std::int32_t, const char*> sample(std::int32_t) { return {7, "7"}; }
// 1.5 is exact in binary, so the stored text has no rounding digits and the value read back can be
// compared with ==.
std::pair<float, const char*> sample(float) { return {1.5f, "1.5"}; }
std::pair<CVUSKStringAtom, const char*> sample(const CVUSKStringAtom&) { return {"Word", "Word"}; }
// Atoms are stored bare and strings in parentheses, and a balanced inner pair stays unescaped.
std::pair<CNUBObject, const char*> sample(const CNUBObject&) { return {CNUBString("a(b)"), "(a(b))"}; }

// The setter must write its key into its own dictionary and nothing else, and the getter must find it there.
template <class Kind, class Argument>
void checkPair(const char* home, const std::string& key, void (Helper::*set)(Argument), Kind (Helper::*get)() const) {
    SCOPED_TRACE(key);
    const auto [value, stored] = sample(Kind());
    // The dictionary object is a handle: what the helper writes shows up in settings, although
    // settings is const.
    const CNUBDict settings = settingsOf("");
    Helper helper(settings);
    (helper.*set)(value);

    CNUBDict dict = settings;
    if (home) {
        // The root may gain only the one entry that holds the namespaces. A key written to the
        // root by mistake would make it two.
        EXPECT_EQ(settings.Count(), 1u);
        dict = findNamespace(settings, home);
    }
    // A new namespace dictionary also holds the entry that names it, so one written key makes two
    // there and one in the root.
    EXPECT_EQ(dict.Count(), home ? 2u : 1u);
    expectEntries(dict, key + " " + stored);
    if constexpr (std::is_same_v<Kind, CNUBObject>) {
        // Objects are compared by content.
        EXPECT_TRUE((helper.*get)().IsEqual(value));
    } else {
        EXPECT_EQ((helper.*get)(), value);
    }
}

// The macro reads the local variable home where it is used, so assigning home moves all the pairs
// after it to another dictionary. The key's spelling must match the method names, since both are
// built from it.
#define PAIR(key) checkPair(home, #key, &Helper::Set##key, &Helper::Get##key)

TEST_F(Accessors, EachPlainPairUsesItsOwnKeyAndNamespace) {
    // clang-format off
    const char* home = nullptr;
    // While home is null, the keys are expected in the root dictionary.
    PAIR(EmbedJobOptions); PAIR(DoThumbnails); PAIR(Optimize); PAIR(EmbedAllFonts); PAIR(SubsetFonts);
    PAIR(MaxSubsetPct); PAIR(PreserveOPIComments); PAIR(CompressObjects); PAIR(CompressPages);
    PAIR(ColorImageResolution); PAIR(GrayImageResolution); PAIR(MonoImageResolution);
    PAIR(ColorImageDownsampleThreshold); PAIR(GrayImageDownsampleThreshold); PAIR(MonoImageDownsampleThreshold);
    PAIR(ExportLayers); PAIR(CompatibilityLevel); PAIR(HWResolution); PAIR(PDFXOutputCondition); PAIR(PDFXRegistryName);
    PAIR(PDFXOutputConditionIdentifier);
    home = "Halvorum";
    PAIR(AddBleedMarks); PAIR(AddCropMarks); PAIR(AddRegMarks); PAIR(AddColorBars); PAIR(AddPageInfo);
    PAIR(MarksOffset); PAIR(MarksWeight); PAIR(PageMarksFile); PAIR(PageMarksFileName); PAIR(IncludeLayers);
    PAIR(UntaggedCMYKHandling); PAIR(UntaggedRGBHandling); PAIR(IncludeProfiles); PAIR(GenerateStructure);
    PAIR(IncludeHyperlinks); PAIR(IncludeBookmarks); PAIR(IncludeInteractive); PAIR(UseDocumentBleed);
    PAIR(MultimediaHandling); PAIR(PreserveEditing); PAIR(Downsample16BitImages); PAIR(FormElements);
    PAIR(DestinationProfileSelector);
    home = "Tenvry";
    PAIR(AsReaderSpreads); PAIR(OmitPlacedPDF); PAIR(OmitPlacedEPS); PAIR(OmitPlacedBitmaps); PAIR(ErrorControl);
    PAIR(FlattenerIgnoreSpreadOverrides); PAIR(IncludeNonPrinting); PAIR(IncludeGuidesGrids); PAIR(IncludeSlug);
    PAIR(SimulateOverprint);
    home = "Sprenn";
    PAIR(MetricUnit); PAIR(PageOrientation); PAIR(HonorBaseURL); PAIR(HonorRolloverEffect); PAIR(TreatColorsAs);
    PAIR(UseEmbeddedProfiles); PAIR(ShrinkContent); PAIR(OpenZoomToHTMLFontSize); PAIR(IgnoreHTMLPageBreaks);
    PAIR(AllowTableBreaks); PAIR(AllowImageBreaks); PAIR(RemoveBackground); PAIR(IncludeHeaderFooter); PAIR(ExpandPage);
    PAIR(MobileCompatible); PAIR(MetadataTitle); PAIR(MetadataAuthor); PAIR(MetadataSubject); PAIR(MetadataKeywords);
    PAIR(UseHTMLTitleAsMetadata);
    // clang-format on
}

TEST_F(Accessors, NumberArraysAreMadeWhenMissingAndReadAsZeroWhenShort) {
    const CNUBDict settings = settingsOf("");
    Helper helper(settings);
    helper.SetBleedOffset(std::array{1.f, 2.f, 3.f, 4.f});
    helper.SetMarginOffset(std::array{5.f, 6.f, 7.f, 8.f});
    helper.SetMetricPageSize(std::array{612.f, 792.f});
    expectEntries(findNamespace(settings, "Halvorum"), "BleedOffset [1 2 3 4]");
    expectEntries(findNamespace(settings, "Sprenn"), "MarginOffset [5 6 7 8] MetricPageSize [612 792]");

    std::array<float, 4> four{};
    helper.GetMarginOffset(four);
    // Only the first two numbers are overwritten, so 7 and 8 remain from the margins.
    helper.GetMetricPageSize(std::span(four).first<2>());
    EXPECT_THAT(four, testing::ElementsAre(612, 792, 7, 8));
    // The stored array has one number. The getter must clear the other three places, which still
    // hold 792, 7 and 8.
    Job(halvorumWith("BleedOffset [9]")).GetBleedOffset(four);
    EXPECT_THAT(four, testing::ElementsAre(9, 0, 0, 0));
}

TEST_F(Accessors, OnlyThePlainStringTrueIsTrue) {
    // The comparison is exact: another case, a number, a string in parentheses or an array all
    // read as false.
    for (const std::string stored : {"True", "1", "(true)", "[true]"})
        EXPECT_FALSE(Helper(settingsOf("Optimize " + stored)).GetOptimize()) << stored;
}

TEST_F(Accessors, MovedKeysAreStillFoundInTheirFormerNamespace) {
    Job job(
        "OtherNamespaces [< Namespace [(Quennel) (Tenvry) (4.0)] IncludeHyperlinks true MultimediaHandling LinkAll >"
        "< Namespace [(Quennel) (Morvex) (1.0)] PreserveEditing true > < Namespace [(Quennel) (Sprenn) (8.0)] "
        "FormElements true >]");
    // The shared dictionary has its own value here, which wins over the true in the former
    // namespace. Only after the keys are removed from it are the older places consulted.
    EXPECT_FALSE(job.GetIncludeHyperlinks());
    for (const char* key : {"IncludeHyperlinks", "MultimediaHandling", "PreserveEditing", "FormElements"})
        job.shared().Remove(key);
    EXPECT_TRUE(job.GetIncludeHyperlinks() && job.GetPreserveEditing() && job.GetFormElements());
    EXPECT_EQ(job.GetMultimediaHandling().view(), "LinkAll");
}

TEST_F(Accessors, SwitchesThatStandForSeveralKeys) {
    // At level 1.4 CompressObjects does not count, so CompressPages alone decides. From 1.5 on,
    // All is enough to read as enabled, although CompressPages is still false.
    Job job("CompatibilityLevel 1.4 CompressObjects All");
    job.SetCompressionEnabled(false);
    expectEntries(job.root, "CompressPages false CompressObjects All");
    EXPECT_FALSE(job.GetCompressionEnabled());
    job.SetCompatibilityLevel(1.5f);
    EXPECT_TRUE(job.GetCompressionEnabled());
    job.SetCompressionEnabled(true);
    // At this level switching compression on writes Tags and leaves CompressPages as it was.
    expectEntries(job.root, "CompressPages false CompressObjects Tags");

    job.SetDownsampleColorImages("Average");
    job.SetDownsampleGrayImages("None");
    // One call writes both the switch and the type; "None" turns the switch off.
    expectEntries(job.root,
                  "DownsampleColorImages true ColorImageDownsampleType Average DownsampleGrayImages false "
                  "GrayImageDownsampleType None");
    EXPECT_EQ(job.GetDownsampleMonoImages().view(), "Bicubic");
    // A switch that is off reads as "None", whatever type would otherwise apply.
    EXPECT_EQ(Job("DownsampleMonoImages false").GetDownsampleMonoImages().view(), "None");

    job.SetCropImagesToFrames(true);
    // The stored value has the opposite sense: true is written as false and read back as true.
    expectEntries(findNamespace(job.root, "Tenvry"), "CropImagesToFrames false");
    EXPECT_TRUE(job.GetCropImagesToFrames());
}

// Without the array, a present "PDFX1aCheck" decides alone. Whatever was there, the standard that is set is read back.
TEST_F(Accessors, TheStandardIsStoredWhateverWasThere) {
    // The first element of the array is the standard, and an empty array reads as an empty name.
    // Setting replaces that element and keeps the rest, so [A B] becomes [PDFX3:2002 B]; a value
    // that is no array is replaced by one. The two older check keys are brought into line where
    // they exist but are not added.
    const struct {
        const char *before, *standard, *after;
    } kCases[] = {
        {"", "None", "CheckCompliance [PDFX3:2002]"},
        {"CheckCompliance []", "", "CheckCompliance [PDFX3:2002]"},
        {"CheckCompliance PDFX4:2007", "PDFX4:2007", "CheckCompliance [PDFX3:2002]"},
        {"CheckCompliance [A B]", "A", "CheckCompliance [PDFX3:2002 B]"},
        {"CheckCompliance [None] PDFX1aCheck true PDFX3Check false", "None",
         "CheckCompliance [PDFX3:2002] PDFX1aCheck false PDFX3Check true"},
        {"PDFX1aCheck true", "PDFX1a:2001", "CheckCompliance [PDFX3:2002] PDFX1aCheck false"},
        {"PDFX1aCheck false PDFX3Check true", "None", "CheckCompliance [PDFX3:2002] PDFX1aCheck false PDFX3Check true"},
        {"PDFX3Check true", "PDFX3:2002", "CheckCompliance [PDFX3:2002] PDFX3Check true"},
    };
    for (const auto& [before, standard, after] : kCases) {
        SCOPED_TRACE(before);
        const CNUBDict settings = settingsOf(before);
        Helper helper(settings);
        EXPECT_EQ(helper.GetCheckCompliance().view(), standard);
        helper.SetCheckCompliance("PDFX3:2002");
        // Comparing the whole dictionaries also catches a check key that should not have been
        // created.
        EXPECT_EQ(show(settings), show(settingsOf(after)));
        EXPECT_EQ(helper.GetCheckCompliance().view(), "PDFX3:2002");
    }
}

TEST_F(Accessors, LocalisedSettingsFallBackOnEnglish) {
    Job job("Description < ENU (A) DEU (B) NAF (C) >" +
            halvorumWith("LocalMarks < ENU < MarksOffset 1 > JPN < MarksOffset 2 > >"));
    // Languages 3 and 35 have texts of their own. For 2 there is none, and 36 matches none either,
    // so both get the English one.
    for (const auto& [language, text] : {std::pair{3, "B"}, {35, "C"}, {2, "A"}, {0, "A"}, {36, "A"}}) {
        EXPECT_EQ(textOf(job.GetDescription(language)), text) << language;
    }
    job.SetDescription(CNUBString("D"), 4);
    // Setting a description drops the other languages. With English gone, language 2 then gets the
    // one text that is left.
    expectEntries(job.root, "Description < FRA (D) >");
    EXPECT_EQ(textOf(job.GetDescription(2)), "D");
    EXPECT_EQ(show(Helper(settingsOf("")).GetDescription(1)), "{JoboptionsUnicodeString }");

    const CNUBDictPlus shared(job.shared());
    expectEntries(job.GetLocalMarks(shared, 2), "MarksOffset 2");
    expectEntries(job.GetLocalMarks(shared, -1), "MarksOffset 1");
    // Marks are stricter than descriptions: -1 gives the English ones, but a language without
    // marks gets nothing instead of falling back.
    EXPECT_FALSE(job.GetLocalMarks(shared, 3));
}

TEST_F(Accessors, EveryCompressionCodeReadsBack) {
    Job job("");
    for (int number = kNoCompression; number <= kLastAutomaticJPEG2000; ++number) {
        const auto code = static_cast<ImageCompressionCode>(number);
        // Codes 12 and 13 are accepted but come back as Flate.
        const ImageCompressionCode expected = number == 12 || number == 13 ? kFlate : code;
        // The same job takes all the codes in turn, so each one must also override what the one
        // before it stored.
        job.SetColorImageCompression(code, 256);
        EXPECT_EQ(job.GetColorImageCompression(), expected);
        job.SetGrayImageCompression(code, 256);
        EXPECT_EQ(job.GetGrayImageCompression(), expected);
    }
    for (const ImageCompressionCode code : {kNoCompression, kCCITTGroup3, kFlate, kRunLength, kCCITTGroup4}) {
        job.SetMonoImageCompression(code, 0);
        EXPECT_EQ(job.GetMonoImageCompression(), code);
    }
}

TEST_F(Accessors, CompressionCodesStoreTheirFilterAndParameters) {
    Job job("");
    // Code 8 is a fixed JPEG filter and uses ColorImageDict; code 23 is automatic and uses the
    // separate ACS dictionary. The tile size goes only into the JPEG 2000 one. The long factor is
    // 0.4 as a float, widened to double.
    job.SetColorImageCompression(ImageCompressionCode{8}, 0);
    job.SetGrayImageCompression(ImageCompressionCode{23}, 512);
    job.SetMonoImageCompression(kCCITTGroup3, 0);
    expectEntries(job.root,
                  "AutoFilterColorImages false ColorImageFilter DCTEncode "
                  "ColorImageDict < QFactor 0.4000000059604645 HSamples [1 1 1 1] VSamples [1 1 1 1] > "
                  "AutoFilterGrayImages true GrayImageFilter JPXEncode GrayImageAutoFilterStrategy JPEG2000 "
                  "JPEG2000GrayACSImageDict < Quality 10 TileWidth 512 TileHeight 512 > MonoImageDict < K 0 >");

    // The flag chooses between colour and grey, and the code between the fixed and the automatic
    // dictionary. Setting the fixed colour tiles therefore leaves the 512 of the automatic grey
    // ones alone.
    job.SetJPEG2000TileSize(kFirstJPEG2000, true, 1024);
    expectEntries(job.root, "JPEG2000ColorImageDict < Quality 15 TileWidth 1024 TileHeight 1024 >");
    EXPECT_EQ(job.GetJPEG2000TileSize(kFirstAutomaticJPEG2000, false), 512);
    // A plain JPEG code has no tiles of its own and gives 128.
    EXPECT_EQ(job.GetJPEG2000TileSize(kFirstJPEG, true), 128);

    // Run length is not taken for colour images, nor JPEG for monochrome ones. Such calls must
    // change nothing, so the whole dictionary is compared.
    const std::string before = show(job.root);
    job.SetColorImageCompression(kRunLength, 0);
    job.SetMonoImageCompression(kFirstJPEG, 0);
    EXPECT_EQ(show(job.root), before);
}

TEST_F(Accessors, OtherParametersReadAsTheNextCoarserCodeOrAsNone) {
    // A factor of 0.5 reads as code 4 and a factor as large as 3 still as code 6. A dictionary
    // entry of the wrong type, an unknown strategy and a Quality of 29.9 all read as 1.
    const std::pair<const char*, int> kCases[] = {
        {"ColorACSImageDict < QFactor 0.5 >", 4},
        {"ColorACSImageDict < QFactor 3 >", 6},
        {"ColorACSImageDict 1", 1},
        {"ColorImageAutoFilterStrategy Other", 1},
        {"ColorImageAutoFilterStrategy JPEG2000 JPEG2000ColorACSImageDict < Quality 29.9 >", 1},
    };
    for (const auto& [entries, code] : kCases) EXPECT_EQ(Job(entries).GetColorImageCompression(), code) << entries;
}

}  // namespace
}  // namespace vorn::test
