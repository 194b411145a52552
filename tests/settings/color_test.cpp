/*
 * Checks how the colour settings of a job stay consistent when one of them changes. A Job spells
 * its strategy out into the shared dictionary; later changes of mode or policy must write a
 * matching strategy back into the root. The second group of tests follows the output intent: its
 * condition is derived from the profile's name, and an unsuitable profile is replaced by one that
 * suits the chosen standard.
 */
#include "tests/settings/settings_test.h"

namespace vorn::test {
namespace {

using ColorStrategy = SettingsTest;
using OutputIntent = SettingsTest;

TEST_F(ColorStrategy, InitSpellsTheStrategyOut) {
    // Details that already agree with the strategy survive: for sRGB, RepurposeToRGB keeps its
    // profile, while ConvertToCMYK is replaced together with its own. When a colour settings file
    // is named, the stored destination gives way as well.
    const std::pair<std::string, const char*> kCases[] = {
        {"LeaveColorUnchanged",
         "ConvertColors NoConversion IncludeProfiles true UntaggedRGBHandling LeaveUntagged UntaggedCMYKHandling "
         "LeaveUntagged DestinationProfileSelector NA"},
        {"UseDeviceIndependentColor",
         "ConvertColors NoConversion UntaggedRGBHandling UseDocumentProfile UntaggedCMYKHandling UseDocumentProfile"},
        {"sRGB" + halvorumWith("ConvertColors ConvertToCMYK DestinationProfileName (Press)"),
         "ConvertColors ConvertToRGB DestinationProfileSelector UseName DestinationProfileName (sRGB IEC61966-2.1)"},
        {"sRGB" + halvorumWith("ConvertColors RepurposeToRGB DestinationProfileName (Mine)"),
         "ConvertColors RepurposeToRGB DestinationProfileName (Mine)"},
        {"sRGB ColorSettingsFile (a.csf)" + halvorumWith("DestinationProfileName (Mine)"),
         "DestinationProfileName (sRGB IEC61966-2.1)"},
        {"CMYK CalCMYKProfile (Press)",
         "ConvertColors ConvertToCMYK IncludeProfiles false UntaggedCMYKHandling LeaveUntagged DestinationProfileName "
         "(Press) PDFXOutputIntentProfileSelector UseName"},
    };
    for (const auto& [strategy, keys] : kCases) {
        SCOPED_TRACE(strategy);
        const Job job("ColorConversionStrategy " + strategy);
        expectEntries(job.shared(), keys);
        // Once the strategy is spelled out, nothing may be left that asks for it to be applied
        // again.
        EXPECT_FALSE(job.MustApplyColorConversionStrategy());
    }
}

TEST_F(ColorStrategy, FollowsTheConversionMode) {
    using enum ColorConversionMode;
    Job job("ColorConversionStrategy LeaveColorUnchanged");
    // Two modes share each of CMYK and sRGB, so the strategy alone cannot tell them apart, and the
    // mode must still read back exactly. One job runs through the whole list, so each step also
    // has to undo the one before.
    for (const auto& [mode, strategy, destination] :
         {std::tuple{ToCMYKPreservingNumbers, "CMYK", "U.S. Web Coated (SWOP) v2"},
          {ToCMYK, "CMYK", "U.S. Web Coated (SWOP) v2"},
          {ToRGBPreservingNumbers, "sRGB", "sRGB IEC61966-2.1"},
          {ToRGB, "sRGB", "sRGB IEC61966-2.1"},
          {NoConversion, "UseDeviceIndependentColor", "sRGB IEC61966-2.1"}}) {
        job.SetColorConversionMode(mode);
        EXPECT_EQ(job.GetColorConversionMode(), mode);
        EXPECT_STREQ(job.root.GetCString("ColorConversionStrategy"), strategy);
        EXPECT_EQ(textOf(job.GetEffectiveDestinationProfile()), destination);
    }
    expectEntries(job.root, "CalGrayProfile (Dot Gain 20%)");
}

TEST_F(ColorStrategy, FollowsThePolicy) {
    using enum ColorManagementPolicy;
    Job job("ColorConversionStrategy LeaveColorUnchanged");
    // Here too pairs of policies share a strategy. KeepTagsAndTagRGB differs from TagAll in the
    // root by a CMYK profile of "None".
    for (const auto& [policy, entries] : {std::pair{TagAll, "UseDeviceIndependentColor"},
                                          {TagNothing, "LeaveColorUnchanged"},
                                          {KeepTags, "LeaveColorUnchanged"},
                                          {KeepTagsAndTagRGB, "UseDeviceIndependentColor CalCMYKProfile (None)"}}) {
        job.SetColorManagementPolicy(policy);
        EXPECT_EQ(job.GetColorManagementPolicy(), policy);
        expectEntries(job.root, std::string("ColorConversionStrategy ") + entries);
        EXPECT_FALSE(job.MustApplyColorConversionStrategy());
    }
}

TEST_F(ColorStrategy, ProfileNamesHandedInAsStoredAreNotBlanked) {
    const std::string profiles =
        "sRGBProfile (S) CalGrayProfile (G) CalRGBProfile (R) CalCMYKProfile (C) "
        "PDFXOutputConditionIdentifier (Own) PDFXRegistryName (Ours) ";
    Job job(profiles + "ColorConversionStrategy CMYK");
    // Turning a CMYK job to RGB must leave every profile name and the job's own condition as they
    // were. The output intent keeps the profile C it had from the CMYK strategy.
    job.SetConvertColors("ConvertToRGB");
    expectEntries(job.root, profiles + "PDFXOutputIntentProfile (C)");
}

TEST_F(ColorStrategy, SelectorsPreferTheDocumentsProfiles) {
    Job job("");
    // No document RGB profile is given, so DocumentRGB falls back on the working one, while
    // DocumentCMYK finds its own.
    job.Init({}, {}, CNUBString("working RGB"), CNUBString("working CMYK"), {}, {}, CNUBString("document CMYK"),
             kClientEngine);
    for (const auto& [selector, profile] : {std::pair{"DocumentRGB", "working RGB"},
                                            {"DocumentCMYK", "document CMYK"},
                                            {"WorkingCMYK", "working CMYK"},
                                            {"UseName", "given"},
                                            {"NA", ""}}) {
        // The name "given" is passed with every selector but counts only for UseName; NA leaves
        // the profile empty.
        job.SetDestinationProfile(selector, CNUBString("given"), true);
        job.SetPDFXOutputIntent(selector, CNUBString("given"), true);
        EXPECT_EQ(textOf(job.GetDestinationProfileName()), profile);
        EXPECT_EQ(textOf(job.GetPDFXOutputIntentProfile()), profile);
    }
}

TEST_F(OutputIntent, TheConditionFollowsTheProfile) {
    Job job("ColorConversionStrategy CMYK");
    expectEntries(job.root, "PDFXOutputConditionIdentifier (CGATS TR 001) PDFXRegistryName (http://www.color.org)");

    // The identifier is found from the profile's description, and the choice below then gives the
    // profile under a different name from the one set here.
    job.SetPDFXOutputIntentProfile(CNUBUnicodeString(u"Coated FOGRA27 (ISO 12647-2:2004)"));
    expectEntries(job.root, "PDFXOutputConditionIdentifier (FOGRA27)");
    EXPECT_EQ(textOf(job.ChooseOutputIntentProfile(true, nullptr)), "Europe ISO Coated FOGRA27");

    job.SetPDFXOutputIntentProfile(CNUBString("Own press"));
    // For a profile that is not recognised, the old condition must not linger, so both entries are
    // blanked.
    expectEntries(job.root, "PDFXOutputConditionIdentifier () PDFXRegistryName ()");
    job.SetPDFXOutputConditionIdentifier(CNUBString("Own"));
    EXPECT_EQ(textOf(job.GetEffectivePDFXOutputConditionIdentifier()), "Own");
    // An identifier entered by hand belongs to the current profile and is not offered for another
    // one.
    EXPECT_EQ(textOf(job.ConditionIdentifierFor(CNUBString("Another press"))), "");
}

TEST_F(OutputIntent, AProfileThatIsNoPrintersGivesWayToTheStandardsOwn) {
    // sRGB is no printer's profile, so it cannot stay as the CMYK choice. The standard decides
    // what replaces it, and the flag, which starts out false, reports that this happened.
    for (const auto& [standard, profile] : {std::pair{"PDFX1a:2003", "U.S. Web Coated (SWOP) v2"},
                                            {"PDFX3:2002", "Europe ISO Coated FOGRA27"},
                                            {"None", "sRGB IEC61966-2.1"}}) {
        const Job job("CalCMYKProfile (sRGB IEC61966-2.1) CheckCompliance " + std::string(standard));
        bool defaulted = false;
        EXPECT_EQ(textOf(job.ChooseOutputIntentProfile(false, &defaulted)), profile);
        EXPECT_TRUE(defaulted);
    }
}

TEST_F(OutputIntent, TheColourEngineTellsProfilesApart) {
    EXPECT_TRUE(Job::IsKnownProfile(CNUBString("sRGB IEC61966-2.1")));
    EXPECT_FALSE(Job::IsKnownCMYKProfile(CNUBString("sRGB IEC61966-2.1")));
    EXPECT_FALSE(Job::IsKnownProfile(CNUBString("No such profile")));

    const CNUBString press("Artifex CMYK SWOP Profile");
    // The checks above need no printer profile and have run by now; only the rest is skipped where
    // none is installed.
    if (!ZYNProfileFromDescription(MakeZYNString(press.Get()))) GTEST_SKIP() << "no printer profile is installed";
    EXPECT_TRUE(Job::IsKnownCMYKProfile(press));
    EXPECT_TRUE(Job::IsOutputProfileName(press));
    // The same question is asked with a plain UTF-16 string, which must give the same answer as
    // the string object.
    EXPECT_TRUE(Job::IsOutputProfileName(u"Artifex CMYK SWOP Profile"));
}

}  // namespace
}  // namespace vorn::test
