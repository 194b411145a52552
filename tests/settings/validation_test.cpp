/*
 * Runs Validate pass by pass and checks what each one reports, what it repairs and whether it says
 * so. One mask chooses the passes to run and a second one those that may repair; problems found by
 * the schema or catastrophic pass keep the later repairs from running. The override pass reports
 * and repairs, while the ignore pass corrects without a report. The last tests repeat the passes
 * until the settings come to rest, which callers depend on when they loop until nothing changes.
 */
#include "settings/validation/warnings.h"
#include "tests/settings/settings_test.h"

namespace vorn::test {
namespace {

using Validation = SettingsTest;
using Ids = std::vector<int>;

// The four lowest bits are set. The value serves both as the mask of passes to run and as the mask
// of those that may repair.
constexpr std::uint32_t kAllPasses = 15;

Ids idsOf(const CNUBDict& result, const char* pass) {
    Ids ids;
    // A pass that found nothing gives an empty list, which the cases write as {}.
    for (const CNUBObject& warning : result.GetArray(pass).Elements())
        ids.push_back(CNUBDictPlus(warning).GetInt("WarningID"));
    return ids;
}

// Settings whose profiles are the accessor's own, so that nothing is wrong with them but `entries`.
std::string sound(const std::string& entries) {
    // Job hands these profiles to the accessor when it is built. That is why a CalCMYKProfile
    // (Other) laid over them later counts as a deviation and is put back to (Press).
    return "CalRGBProfile (sRGB IEC61966-2.1) CalCMYKProfile (Press) " + entries;
}

TEST_F(Validation, ASchemaViolationStopsEverythingElse) {
    // MaxSubsetPct is one above its limit of 100. EmbedAllFonts false is there as a probe: the
    // override pass would report it and turn it on.
    Job job("CompatibilityLevel 1.2 EmbedAllFonts false MaxSubsetPct 101");
    // Starts as true to show that Validate itself clears the flag when it stops early.
    bool changed = true;
    const CNUBDict result = job.Validate(true, 0, false, kClientEngine, kAllPasses, kAllPasses, &changed);
    EXPECT_EQ(show(result),
              "< SyntaxErrors [ < Params < SyntaxErrors [ (/MaxSubsetPct: is above 100) ] > WarningID 1 > ] >");
    // EmbedAllFonts is still false, so the override pass did not reach it.
    EXPECT_FALSE(changed || job.GetEmbedAllFonts());
}

TEST_F(Validation, CatastrophicProblemsStopTheRepairs) {
    // The last case has no catastrophic problem. It shows that the later passes do run then, as
    // the settings must come out changed.
    const std::tuple<std::string, std::int32_t, Ids> kCases[] = {
        {"CompatibilityLevel 1.2 CheckCompliance PDFA:DRAFT", kClientEight, {257, 258, 260}},
        {"CheckCompliance PDFA1B:2005", kClientEngine, {258}},
        {"PDFX1aCheck true PDFX3Check true", kClientEngine, {262}},
        {"CompatibilityLevel 1.3 PDFX1aCheck true", kClientEngine, {}},
    };
    for (const auto& [entries, client, ids] : kCases) {
        bool changed = false;
        const CNUBDict result = Job(entries).Validate(true, 0, false, client, kAllPasses, kAllPasses, &changed);
        EXPECT_EQ(idsOf(result, "CatastrophicErrors"), ids) << entries;
        // One problem is enough to hold back all repairs, so the flag must be the opposite of
        // having found any.
        EXPECT_EQ(changed, ids.empty()) << entries;
    }
}

TEST_F(Validation, TheOverridePassReportsAndThenRepairs) {
    const struct {
        std::string entries;  // Laid over initialised settings, which would have mended some.
        // Expected both from the run without repairs and from the one with them. It is empty where
        // a repair goes unreported, as for ColorSettingsFile (None) without colour checks.
        Ids ids;
        // Just the entries named here are compared. A level is stored as a float and prints as its
        // widened value: 1.4 appears as 1.399999976158142.
        const char* repaired;
        // The same for the Halvorum element, where the defaults keep the selectors.
        const char* repairedShared = "";
        // The client decides whether a rule applies: EmbedAllFonts false is turned on for
        // kClientEngine but left alone for kClientEight.
        std::int32_t client = kClientEngine;
        bool colorChecks = true;
        // False where nothing needs repair, and also for the cases with 518: putting the
        // accessor's own profile back is not counted as a change.
        bool changes = true;
    } kCases[] = {
        {"ColorConversionStrategy UseDeviceIndependentColorForImages",
         {512, 513},
         "ColorConversionStrategy LeaveColorUnchanged",
         "ConvertColors NoConversion"},
        {"ColorSettingsFile (a.csf)", {512, 514}, "ColorSettingsFile ()"},
        {.entries = "ColorSettingsFile (None)", .repaired = "ColorSettingsFile ()", .colorChecks = false},
        {"EmbedAllFonts false", {516}, "EmbedAllFonts true"},
        {.entries = "EmbedAllFonts false", .repaired = "EmbedAllFonts false", .client = kClientEight, .changes = false},
        {"CheckCompliance [PDFX4:2007] CompatibilityLevel 1.3", {517}, "CompatibilityLevel 1.399999976158142"},
        {"CheckCompliance [PDFX3:2002]", {517}, "CompatibilityLevel 1.2999999523162842"},
        {.entries = "CalCMYKProfile (Other)", .ids = {518}, .repaired = "CalCMYKProfile (Press)", .changes = false},
        {.entries = "CalCMYKProfile (None)", .repaired = "CalCMYKProfile (None)", .changes = false},
        {.entries = "CheckCompliance [PDFX4:2007] CalRGBProfile (Other) CalCMYKProfile (Intent) "
                    "PDFXOutputIntentProfile (Intent)",
         .ids = {518},
         .repaired = "CalRGBProfile (sRGB IEC61966-2.1) CalCMYKProfile (Intent)",
         .changes = false},
        {"CheckCompliance [PDFX4:2007] PDFXTrapped True", {519}, "PDFXTrapped False", "", kClientTwo},
        {"CheckCompliance [PDFX4:2007]", {520}, "CheckCompliance [None]", "", kClientFour, false},
        {halvorumWith("DestinationProfileName (Unknown)"), {532}, "", "DestinationProfileSelector WorkingCMYK"},
        {"CheckCompliance [PDFX4:2007] PDFXOutputIntentProfile (None) PDFXOutputCondition (Old)",
         {533},
         "PDFXOutputIntentProfile (Europe ISO Coated FOGRA27) PDFXOutputConditionIdentifier (FOGRA27) "
         "PDFXOutputCondition ()",
         "DestinationProfileName (Europe ISO Coated FOGRA27) PDFXOutputIntentProfileSelector UseName"},
        {"PDFXOutputIntentProfile (Use Output Condition Identifier) PDFXOutputConditionIdentifier (FOGRA1) "
         "PDFXOutputCondition (Kept)",
         {533},
         "PDFXOutputIntentProfile (Euroscale Coated v2) PDFXOutputConditionIdentifier (FOGRA1) PDFXOutputCondition "
         "(Kept)"},
        {"CheckCompliance [PDFX1a:2001] CompatibilityLevel 1.3",
         {534},
         "ColorConversionStrategy CMYK",
         "IncludeProfiles false UntaggedCMYKHandling LeaveUntagged"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.entries);
        // The profiles are fixed here, before the overlay. Had the entries gone through the
        // constructor, the accessor would have taken an odd profile for its own.
        Job job(sound(""));
        job.OverlaySettings(job.root, settingsOf(c.entries));
        const std::string before = show(job.root);
        bool changed = false;
        // Runs the override pass alone. The mask decides whether it may also repair what it
        // reports.
        const auto run = [&](std::uint32_t fixMask) {
            return idsOf(job.Validate(c.colorChecks, 0, false, c.client, kOverridePass, fixMask, &changed),
                         "OverrideErrors");
        };

        // A run without repairs must report the problems and leave both the flag and the settings
        // untouched.
        EXPECT_EQ(run(0), c.ids);
        EXPECT_TRUE(!changed && show(job.root) == before);
        // The same ids come back, because the first run mended nothing; this time the repairs are
        // made as well.
        EXPECT_EQ(run(kOverridePass), c.ids);
        EXPECT_EQ(changed, c.changes);
        expectEntries(job.root, c.repaired);
        expectEntries(job.shared(), c.repairedShared);
    }
}

TEST_F(Validation, TheIgnorePassCorrectsInSilence) {
    // The request holds the client, the colour checks, the document's colour model and whether the
    // document has profiles, in that order. For kClientSixteen and a CMYK document, DocumentRGB
    // becomes DocumentCMYK if there are profiles and WorkingCMYK if not, while kClientEngine keeps
    // DocumentRGB.
    const struct {
        std::string entries;
        ValidationRequest request;
        const char* corrected;
        const char* correctedShared = "";
    } kCases[] = {
        {"EmbedOpenType true CannotEmbedFontPolicy Error CompressObjects All GrayImageMinResolutionPolicy Error "
         "PreserveOverprintSettings false",
         {kClientEngine, true},
         "EmbedOpenType false CannotEmbedFontPolicy Warning CompressObjects Tags GrayImageMinResolutionPolicy OK "
         "PreserveOverprintSettings true "
         "CropColorImages false PreserveFlatness false EmbedJobOptions true DetectCurves 0.1"},
        {"DetectCurves 1 PreserveOverprintSettings false",
         {kClientFour, true},
         "DetectCurves 0 PreserveOverprintSettings false"},
        {halvorumWith("DestinationProfileSelector DocumentRGB"),
         {kClientSixteen, true, kCMYKDocument, true},
         "",
         "DestinationProfileSelector DocumentCMYK"},
        {halvorumWith("DestinationProfileSelector DocumentRGB"),
         {kClientSixteen, true, kCMYKDocument, false},
         "",
         "DestinationProfileSelector WorkingCMYK"},
        {halvorumWith("DestinationProfileSelector DocumentRGB"),
         {kClientEngine, true, kCMYKDocument, false},
         "",
         "DestinationProfileSelector DocumentRGB"},
        {"ColorConversionStrategy CMYK",
         {kClientEngine, false},
         "",
         "DestinationProfileSelector DocumentCMYK UntaggedCMYKHandling UseDocumentProfile"},
        // With colour checks the output intent follows the destination; without them, the other way round.
        {"CheckCompliance [PDFX3:2002] EmbedJobOptions true" +
             halvorumWith("DestinationProfileName (Euroscale Coated v2)"),
         {kClientEngine, true},
         "EmbedJobOptions false PDFXOutputIntentProfile (Euroscale Coated v2) PDFXOutputConditionIdentifier (FOGRA1)",
         "PDFXOutputIntentProfileSelector UseName"},
        {"CheckCompliance [PDFX3:2002] PDFXOutputIntentProfile (Intent)",
         {kClientEngine, false},
         "",
         "DestinationProfileName (Intent)"},
        {"CheckCompliance [PDFX1a:2001] ColorImageAutoFilterStrategy JPEG2000" +
             halvorumWith("IncludeHyperlinks true IncludeLayers true MultimediaHandling LinkAll"),
         {kClientTwo, false},
         "ColorConversionStrategy CMYK ColorImageAutoFilterStrategy JPEG PDFXOutputIntentProfile (U.S. Web Coated "
         "(SWOP) v2) PDFXOutputConditionIdentifier (CGATS TR 001)",
         "IncludeProfiles false IncludeHyperlinks false IncludeLayers false MultimediaHandling UseObjectSettings"},
        {"CompatibilityLevel 1.5 ColorImageAutoFilterStrategy JPEG2000" +
             halvorumWith("IncludeHyperlinks true IncludeLayers true"),
         {kClientTwo, true},
         "ColorImageAutoFilterStrategy JPEG2000",
         "IncludeProfiles true IncludeHyperlinks true IncludeLayers true"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.entries);
        // Unlike in the override test, the entries are part of the settings from the start, so
        // initialisation sees them and fills in around them.
        Job job(sound(c.entries));
        const auto changes = [&](std::uint32_t fixMask) {
            bool changed = false;
            // The result must be empty whether or not repairs are allowed, since this pass does
            // not report what it corrects.
            EXPECT_TRUE(job.Validate(c.request.colorChecks, c.request.documentColorModel, c.request.documentHasProfiles,
                                     c.request.clientCode, kIgnorePass, fixMask, &changed)
                            .IsEmpty());
            return changed;
        };
        // With no repair allowed, the pass must not claim a change, even though the next call
        // shows that there is something to correct.
        EXPECT_FALSE(changes(0));
        // This holds for each case, also where the listed entry stays as it was: other settings
        // are corrected then.
        EXPECT_TRUE(changes(kIgnorePass));
        expectEntries(job.root, c.corrected);
        expectEntries(job.shared(), c.correctedShared);
    }
}

// Once the settings are at rest, one setting put out of place is put back, and the repair is reported; one that is
// left as it is, is not.
TEST_F(Validation, TheRepairOfASingleSettingIsReported) {
    const struct {
        const char* entries;
        ValidationRequest request;
        // Laid over the settings once they are at rest, so that this one entry is the sole thing
        // out of place.
        const char* displaced;
        bool repaired;
    } kCases[] = {
        // The identifier follows the output intent's profile where the document's colour chooses that profile, as it
        // does here without colour checks. With them the profile is chosen by name, and the identifier is left as
        // given.
        {"CheckCompliance [PDFX3:2002]", {kClientEngine, false}, "PDFXOutputConditionIdentifier (Wrong)", true},
        {"CheckCompliance [PDFX3:2002]", {kClientEngine, true}, "PDFXOutputConditionIdentifier (Wrong)", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.entries << ", " << c.displaced << ", client " << c.request.clientCode);
        Job job(sound(c.entries));
        // Returns whether the pass changed anything; what it reports is of no interest here.
        const auto repairs = [&] {
            bool changed = false;
            job.Validate(c.request.colorChecks, 0, false, c.request.clientCode, kIgnorePass, kIgnorePass, &changed);
            return changed;
        };
        // The work is done in the condition, so the body stays empty. The loop ends with the first
        // pass that changes nothing, or after three.
        for (int pass = 0; pass < 3 && repairs(); ++pass) {
        }
        // One more pass must be quiet. Otherwise a change seen later could be a remainder of the
        // settling and not the repair of the displaced entry.
        ASSERT_FALSE(repairs()) << "the settings do not come to rest";
        const std::string atRest = show(job.root);
        job.OverlaySettings(job.root, settingsOf(c.displaced));
        const std::string displaced = show(job.root);
        // If the displaced entry equalled the settled one, the checks below would prove nothing.
        ASSERT_NE(displaced, atRest);

        EXPECT_EQ(repairs(), c.repaired);
        // Compares the whole settings, so a repair must restore the settled state without side
        // effects, and a case without repair must leave the displaced entry alone.
        EXPECT_EQ(show(job.root), c.repaired ? atRest : displaced);
    }
}

// A caller may validate and repair until nothing changes, so a pass reports a change only when it made one, and the
// repairs come to rest. The schema pass is left out: it refuses the PDF/A names that the converter writes, and so
// would stop every repair.
TEST_F(Validation, RepairingComesToRestWithinThreePasses) {
    using enum ColorConversionMode;
    // The third pass must already be the quiet one, so at most the first two may change something.
    constexpr int kMostPasses = 3;
    // Names the passes that may repair. The catastrophic pass is run beside them but is not in the
    // repair mask.
    constexpr std::uint32_t kRepairs = kOverridePass | kIgnorePass;
    const char* kStandards[] = {"None",        "PDFA1a:2005", "PDFA1B:2005", "PDFA2a:2010",
                                "PDFA2b:2010", "PDFA3a:2012", "PDFA3b:2012", "PDFX1a:2001",
                                "PDFX1a:2003", "PDFX3:2002",  "PDFX3:2003",  "PDFX4:2007"};
    const ColorConversionMode kModes[] = {ToRGB, ToRGBPreservingNumbers, ToCMYK, ToCMYKPreservingNumbers, NoConversion};
    const char* kSelectors[] = {"UseName", "DocumentRGB", "WorkingCMYK", "NA"};
    const char* kProfiles[] = {"", "None"};
    // The engine's own; the one with the PDF/X content rules; one that follows the document's colour.
    const std::int32_t kClients[] = {kClientEngine, kClientTwo, kClientFour};

    // The loops cover 12 standards, 5 modes, 4 selectors, 2 profiles, 3 clients and both colour
    // settings, 2880 starting points in all. Each gets a Job of its own, because repairs stay in
    // the settings.
    for (const char* standard : kStandards)
        for (const ColorConversionMode mode : kModes)
            for (const char* selector : kSelectors)
                for (const char* profile : kProfiles)
                    for (const std::int32_t client : kClients)
                        for (const bool colorChecks : {true, false}) {
                            Job job(sound(""));
                            job.SetCheckCompliance(standard);
                            job.SetColorConversionMode(mode);
                            job.SetPDFXOutputIntentProfileSelector(selector);
                            // Written by key, so that the empty profile is stored as given;
                            // together with "None" it covers the two ways of naming no profile.
                            job.SetSettingString(job.root, "PDFXOutputIntentProfile", CNUBString(profile));
                            const auto trace = testing::Message()
                                               << standard << ", mode " << static_cast<int>(mode) << ", " << selector
                                               << ", (" << profile << "), client " << client
                                               << (colorChecks ? ", colour checks" : "");
                            // True lets the loop begin. From then on Validate sets the flag, and
                            // the loop ends after the first pass that changes nothing.
                            bool changed = true;
                            for (int pass = 1; changed; ++pass) {
                                const std::string before = show(job.root);
                                // If the catastrophic pass finds a problem, the repairs are held
                                // back and the settings are at rest after the first pass.
                                job.Validate(colorChecks, 0, false, client, kCatastrophicPass | kRepairs, kRepairs,
                                             &changed);
                                // The flag is held against the printed settings in both
                                // directions: a change must not go unreported, and none may be
                                // claimed that was not made. A caller that loops on the flag would
                                // otherwise stop too soon or never.
                                ASSERT_EQ(changed, show(job.root) != before) << trace << ", pass " << pass;
                                ASSERT_TRUE(!changed || pass < kMostPasses) << trace;
                            }
                        }
}

}  // namespace
}  // namespace vorn::test
