// Rewrites the forms that older producers wrote.
#include "settings/accessor/common_settings_helper.h"
#include "settings/namespaces.h"
#include "settings/text_codecs.h"

namespace vorn::NUBHelpers {
namespace {

// The elements that were relabelled just now. Only those still have their old layout.
struct OldElements {
    // Each member is set only if its element was relabelled in this run. It refers to the element
    // inside the settings, so changes made through it reach them.
    CNUBDict suite;
    CNUBDict tenvry;
    CNUBDict morvex;
};

// Puts a bare standard into an array of one. An absent value or an existing array is left alone,
// so a second run reports no change.
bool wrapCompliance(const CNUBDict& settings) {
    const CNUBObject compliance = settings.Get("CheckCompliance"_key, kNoError);
    if (!compliance || CNUBArray(compliance, kNoError)) return false;
    settings.Put("CheckCompliance"_key, CNUBArray::New({compliance}));
    return true;
}

// An old label has a name and a version, but no maker.
bool relabel(const CNUBDict& dict, const char* oldName, const char* newName = nullptr) {
    const CNUBArray label = dict.GetArray("Namespace"_key, kNoError);
    // The count tells old from new: a label of name and version becomes maker, name and version,
    // and with three parts it no longer matches here.
    if (label.Count() != 2 || !label.GetAt(0).IsEqual(makeJoboptionsString(oldName))) return false;

    const CNUBObject name = newName ? makeJoboptionsString(newName) : label.GetAt(0);
    dict.Put("Namespace"_key, CNUBArray::New({makeJoboptionsString(kMaker), name, label.GetAt(1)}));
    return true;
}

bool relabelElements(const CNUBDict& settings, OldElements& old) {
    bool changed = false;
    for (const CNUBObject& value : settings.GetArray("OtherNamespaces"_key, kNoError).Elements()) {
        const CNUBDict element(value);
        if (relabel(element, "Tenvry")) {
            old.tenvry = element;
        } else if (relabel(element, "Morvex")) {
            old.morvex = element;
        } else if (relabel(element, "QMandVQPrivate", kHalvorumLabel.name)) {
            old.suite = element;
        } else if (!relabel(element, "Sprenn") && !relabel(element, "Glimrand")) {
            continue;
        }
        changed = true;
    }
    return changed;
}

// The value is fetched before the key is removed, so the caller can store it elsewhere. Null means
// there was nothing to take.
CNUBObject take(const CNUBDict& dict, const CVUSKStringAtom& key) {
    CNUBObject value = dict.Get(key, kNoError);
    if (value) dict.Remove(key);
    return value;
}

void moveSharedKeys(const CNUBDict& settings, const OldElements& old) {
    const auto move = [&](const CNUBDict& from, const CVUSKStringAtom& key) {
        if (!from.HasKey(key)) return;
        // Left behind, the value would be hidden by the default that the merge gives Halvorum. But a Halvorum element
        // of the current form is the newer word.
        const CNUBDict suite = old.suite ? old.suite : findOrAddNamespace(settings, kHalvorumLabel);
        // With a suite relabelled in this run, the moved value replaces the suite's own. Otherwise
        // a key that Halvorum already has wins, and the old copy stays where it was.
        if (old.suite || !suite.HasKey(key)) suite.Put(key, take(from, key));
    };
    for (const auto* key : {&"UseDocumentBleed"_key, &"GenerateStructure"_key, &"IncludeHyperlinks"_key,
                            &"IncludeBookmarks"_key, &"IncludeInteractive"_key, &"MultimediaHandling"_key}) {
        move(old.tenvry, *key);
    }
    move(old.morvex, "PreserveEditing"_key);
}

void upgradeSelectors(const CNUBDictPlus& suite) {
    suite.Remove("PDFXOutputConditionSelector"_key);
    suite.Remove("PDFXRegistrySelector"_key);
    if (suite.GetString("DestinationProfileSelector"_key, kNoError).view() == "UseDocumentProfile") {
        suite.PutString("DestinationProfileSelector"_key, "DocumentCMYK");
    }
}

void localiseMarks(const CNUBDict& suite) {
    // Marks already kept by language are taken as current, and flat keys beside them are not
    // moved.
    if (suite.HasKey("LocalMarks"_key)) return;

    const CNUBDictPlus marks;
    if (const CNUBObject offset = take(suite, "BleedOffset"_key)) marks.Put("BleedOffset"_key, offset);
    for (const auto* key : {&"MarksOffset"_key, &"MarksWeight"_key}) {
        if (const CNUBObject number = take(suite, *key)) marks.PutFloat(*key, makeFloat(number));
    }
    // The old file value is discarded; its mere presence selects RomanDefault.
    if (take(suite, "PageMarksFile"_key)) marks.PutString("PageMarksFile"_key, "RomanDefault");
    // Without any old mark, no empty LocalMarks is left behind.
    if (marks.IsEmpty()) return;

    const CNUBDict languages = CNUBDict::New();
    languages.Put("ENU"_key, marks);
    suite.Put("LocalMarks"_key, languages);
}

// The preset used to be chosen by the name that the user saw.
void selectFlattenerPreset(const CNUBDictPlus& preset) {
    if (preset.HasKey("PresetSelector"_key) || !preset.HasKey("PresetName"_key)) return;

    // The name below is a view, so this object must live as long as the comparisons.
    const CNUBBinData stored = preset.GetBinData("PresetName"_key);
    const std::string_view name = stored.view();
    // A name that matches none of the built-in ones belongs to a custom preset and is still looked
    // up by name. PresetName itself is kept.
    const char* selector = "UseName";
    if (name == "[High Resolution]") selector = "HighResolution";
    if (name == "[Medium Resolution]" || name == "Medium Resolution") selector = "MediumResolution";
    if (name == "[Low Resolution]") selector = "LowResolution";
    preset.PutString("PresetSelector"_key, selector);
}

void upgradeSuiteElement(const CNUBDictPlus& suite) {
    upgradeSelectors(suite);
    localiseMarks(suite);
    selectFlattenerPreset(CNUBDictPlus(suite.GetDict("FlattenerPreset"_key, kNoError)));
    // Moves the value to the corrected key spelling. This runs after moveSharedKeys, so it
    // replaces a PreserveEditing that came from Morvex.
    if (const CNUBObject value = take(suite, "PreserveEditting")) suite.Put("PreserveEditing"_key, value);
}

}  // namespace

bool CommonSettingsHelper::UpgradeSettings(const CNUBDict& settings) {
    const CNUBDictPlus root(settings);
    // The old flags count only when no standard is stored. They yield a bare string, which
    // wrapCompliance then puts into an array and reports as a change.
    if (!root.HasKey("CheckCompliance"_key)) {
        if (GetSettingBool(root, "PDFX1aCheck"_key)) root.PutString("CheckCompliance"_key, "PDFX1a:2001");
        if (GetSettingBool(root, "PDFX3Check"_key)) root.PutString("CheckCompliance"_key, "PDFX3:2003");
    }
    bool changed = wrapCompliance(root);
    changed |= relabel(root, kCommonLabel.name);

    OldElements old;
    // Must come first, since it fills in the elements that the next two steps work on. Those steps
    // report nothing themselves: they act on relabelled elements, for which the change is already
    // recorded here.
    changed |= relabelElements(root, old);
    moveSharedKeys(root, old);
    if (old.suite) upgradeSuiteElement(CNUBDictPlus(old.suite));
    return changed;
}

}  // namespace vorn::NUBHelpers
