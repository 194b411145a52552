/*
 * Checks the three ways in which settings are brought up to date: rewriting older forms, adding
 * missing defaults, and laying one set over another. It also checks how elements of
 * OtherNamespaces are found and made. Small builders write such elements as text, and most tests
 * compare the printed dictionary as a whole, so an entry too many fails as surely as one too few.
 */
#include "tests/settings/settings_test.h"

namespace vorn::test {
namespace {

using Upgrade = SettingsTest;
using Merge = SettingsTest;
using Namespaces = SettingsTest;

std::string elements(const std::string& text) { return "OtherNamespaces [" + text + "]"; }
std::string older(const std::string& name, const std::string& entries = "") {
    // The older label has two strings, a name and a version. The builder below writes the current
    // one, which puts (Quennel) in front.
    return "< Namespace [(" + name + ") (1.0)] " + entries + ">";
}
std::string current(const std::string& name, const std::string& entries = "", const std::string& version = "1.0") {
    return "< Namespace [(Quennel) (" + name + ") (" + version + ")] " + entries + ">";
}

TEST_F(Upgrade, RewritesOlderFormsAndOnlyThose) {
    // Wraps both sides of a case in the renaming of QMandVQPrivate to Halvorum, so that the case
    // shows just the entries that change with it.
    const auto suite = [](const char* before, const char* after) {
        return std::pair(elements(older("QMandVQPrivate", before)), elements(current("Halvorum", after)));
    };
    // With both PDF/X checks on, PDFX3 decides the compliance; a CheckCompliance already given
    // wins over the checks and is merely put into an array. Elements are relabelled by known name,
    // so "Other" and the stray 7 stay as they are. Bookmarks and editing keys move into Halvorum,
    // unless it already stands there in its current form, as in the last case.
    const std::pair<std::string, std::string> kCases[] = {
        {"PDFX1aCheck true", "PDFX1aCheck true CheckCompliance [PDFX1a:2001]"},
        {"PDFX1aCheck true PDFX3Check true", "PDFX1aCheck true PDFX3Check true CheckCompliance [PDFX3:2003]"},
        {"PDFX3Check true CheckCompliance None", "PDFX3Check true CheckCompliance [None]"},
        {"Namespace [(Common) (1.0)]", "Namespace [(Quennel) (Common) (1.0)]"},
        {elements(older("Sprenn") + older("Other") + "7" + older("Glimrand")),
         elements(current("Sprenn") + older("Other") + "7" + current("Glimrand"))},
        suite(
            "PDFXRegistrySelector ICC PDFXOutputConditionSelector CGATS DestinationProfileSelector UseDocumentProfile",
            "DestinationProfileSelector DocumentCMYK"),
        suite("BleedOffset [1 2 3 4] MarksOffset 6 MarksWeight 0.25 PageMarksFile (own.mrk)",
              "LocalMarks < ENU < BleedOffset [1 2 3 4] MarksOffset 6 MarksWeight 0.25 PageMarksFile RomanDefault > >"),
        suite("MarksOffset 6 LocalMarks <>", "MarksOffset 6 LocalMarks <>"),
        suite("FlattenerPreset < PresetName ([Low Resolution]) >",
              "FlattenerPreset < PresetName ([Low Resolution]) PresetSelector LowResolution >"),
        suite("FlattenerPreset < PresetName (Mine) >", "FlattenerPreset < PresetName (Mine) PresetSelector UseName >"),
        suite("PreserveEditting true PreserveEditing false", "PreserveEditing true"),
        {elements(older("Tenvry", "IncludeBookmarks true IncludeSlug true") + older("Morvex", "PreserveEditing false") +
                  older("QMandVQPrivate")),
         elements(current("Tenvry", "IncludeSlug true") + current("Morvex") +
                  current("Halvorum", "IncludeBookmarks true PreserveEditing false"))},
        // No key is lost for want of a private namespace.
        {elements(older("Tenvry", "IncludeBookmarks true")),
         elements(current("Tenvry") + current("Halvorum", "IncludeBookmarks true", "2.0"))},
        {elements(older("Morvex", "PreserveEditing true") + current("Halvorum", "PreserveEditing false MarksOffset 1")),
         elements(current("Morvex", "PreserveEditing true") +
                  current("Halvorum", "PreserveEditing false MarksOffset 1"))},
    };
    CommonSettingsHelper helper;
    for (const auto& [before, after] : kCases) {
        SCOPED_TRACE(before);
        const CNUBDict settings = settingsOf(before);
        EXPECT_TRUE(helper.UpgradeSettings(settings));
        // A second upgrade must find nothing left to do, so upgraded settings can be passed
        // through again without harm.
        EXPECT_FALSE(helper.UpgradeSettings(settings));
        EXPECT_EQ(show(settings), show(settingsOf(after)));
    }
}

TEST_F(Merge, AddsWhatIsMissingNamespaceByNamespace) {
    const std::string all = current("Tenvry", "t 1") + current("Sprenn", "s 1") + current("Halvorum", "h 1 i 1");
    // An existing value is kept even if its type differs from the default's, as "a word" is, but
    // an OtherNamespaces that is no array is replaced. Missing elements are appended after those
    // present. The result tells of added keys and elements; entries filled into an element that
    // was already there do not count, so the last case expects false although its text changes.
    const struct {
        std::string before, after;
        bool changed;
    } kCases[] = {
        {"a word", "a word" + (" " + elements(all)), true},
        {"OtherNamespaces 7", "a 1 " + elements(all), true},
        {"a 2 " + elements(current("Halvorum", "h 2") + current("Morvex")),
         "a 2 " + elements(current("Halvorum", "h 2 i 1") + current("Morvex") + current("Tenvry", "t 1") +
                           current("Sprenn", "s 1")),
         true},
        {"a 1 " + elements(current("Tenvry") + current("Sprenn") + current("Halvorum")), "a 1 " + elements(all), false},
    };
    CommonSettingsHelper helper;
    for (const auto& [before, after, changed] : kCases) {
        const CNUBDict settings = settingsOf(before);
        EXPECT_EQ(helper.MergeDefaults(settingsOf("a 1 " + elements(all)), settings), changed) << before;
        EXPECT_EQ(show(settings), show(settingsOf(after))) << before;
    }
}

TEST_F(Merge, InitChangesNothingInSettingsThatAreComplete) {
    const CNUBDict settings = BuildDefaultJobOptions(kClientEngine);
    // The helper works on the same dictionary as the test, so the removal of "Optimize" below is
    // seen by the second Init.
    CommonSettingsHelper helper(settings);
    EXPECT_FALSE(helper.Init({}, {}, {}, {}, {}, {}, {}, kClientEngine));
    settings.Remove("Optimize");
    EXPECT_TRUE(helper.Init({}, {}, {}, {}, {}, {}, {}, kClientEngine));
}

TEST_F(Merge, AnOverlayOverwritesAndAppendsForeignNamespaces) {
    // Job has already merged the defaults. The overlay reaches into the existing Halvorum element
    // instead of replacing it, so MarksOffset keeps its default of 6 next to the new AddCropMarks.
    Job job("");
    job.OverlaySettings(job.root, settingsOf("Optimize false " + elements(current("Halvorum", "AddCropMarks true") +
                                                                          current("Morvex", "m 1"))));
    EXPECT_FALSE(job.GetOptimize());
    expectEntries(job.shared(), "AddCropMarks true MarksOffset 6");
    expectEntries(findNamespace(job.root, "Morvex"), "m 1");
}

TEST_F(Namespaces, AWriteMakesTheMissingElementWhereALaterAccessorFindsIt) {
    const CNUBDictPlus settings = settingsOf("");
    // No Init is run here, so the settings stay empty but for what the setters write.
    CommonSettingsHelper helper(settings);
    helper.SetExpandPage(true);
    // This second write must land in the element that the first one made; the comparison below
    // allows a single Sprenn element.
    helper.SetMobileCompatible(1);
    // For Morvex the dictionary handed back is not attached to the settings, so what is put into
    // it does not show up in them.
    CNUBDict(helper.FindOrCreateNamespaceDict("Morvex")).Put("lost", CNUBNumber(1.0));

    EXPECT_EQ(show(settings),
              show(settingsOf(elements(current("Sprenn", "ExpandPage true MobileCompatible 1", "8.0")))));
    EXPECT_TRUE(Job(settings).GetExpandPage());
}

TEST_F(Namespaces, TheLastProperlyLabelledElementCounts) {
    // The third label holds names where strings are needed, and the fourth has one string instead
    // of three. Both are passed over, and of the two valid elements the later one wins, which
    // gives 2.
    const Job job(
        elements(current("Sprenn", "MobileCompatible 1") + current("Sprenn", "MobileCompatible 2") +
                 "< Namespace [Quennel Sprenn 8] MobileCompatible 3 > < Namespace [(Sprenn)] MobileCompatible 4 >"));
    EXPECT_EQ(job.GetMobileCompatible(), 2);
}

}  // namespace
}  // namespace vorn::test
