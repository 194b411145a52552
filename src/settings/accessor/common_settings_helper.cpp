/*
 * Attaches the helper to a settings dictionary and makes it ready for the typed accessors. Init
 * upgrades and completes the settings, links the namespace cells to their elements, and only then
 * compares the colour keys with the strategy. The accessors share those cells, which are linked
 * either all at once by cacheNamespaces or one at a time by FindOrCreateNamespaceDict when a
 * setter needs one.
 */
#include "settings/accessor/common_settings_helper.h"

#include "settings/defaults.h"
#include "settings/namespaces.h"
#include "settings/settings_atoms.h"
#include "settings/text_codecs.h"

namespace vorn::NUBHelpers {

CommonSettingsHelper::CommonSettingsHelper() : CommonSettingsHelper(BuildDefaultJobOptions(kClientEngine)) {
    // Init does not run here, so the cells are linked directly; otherwise reads would go to empty
    // dictionaries.
    cacheNamespaces();
}

CommonSettingsHelper::CommonSettingsHelper(const CNUBObject& settings) : fSettings(settings) { InitSettingsAtoms(); }

CommonSettingsHelper::CommonSettingsHelper(const CNUBObject& settings, const CNUBObject& sRGBProfile,
                                           const CNUBObject& workingGrayProfile, const CNUBObject& workingRGBProfile,
                                           const CNUBObject& workingCMYKProfile, std::int32_t clientCode)
    : CommonSettingsHelper(settings) {
    // A subclass's own Init does not run during this constructor, and the answer whether the
    // settings changed is dropped.
    CommonSettingsHelper::Init(sRGBProfile, workingGrayProfile, workingRGBProfile, workingCMYKProfile, {}, {}, {},
                               clientCode);
}

bool CommonSettingsHelper::Init(const CNUBObject& sRGBProfile, const CNUBObject& workingGrayProfile,
                                const CNUBObject& workingRGBProfile, const CNUBObject& workingCMYKProfile,
                                const CNUBObject& documentGrayProfile, const CNUBObject& documentRGBProfile,
                                const CNUBObject& documentCMYKProfile, std::int32_t clientCode) {
    // Every operation compares and stores these as strings, and would take bin data for empty text.
    fSRGBProfile = decodeSettingText(sRGBProfile);
    fWorkingGrayProfile = decodeSettingText(workingGrayProfile);
    fWorkingRGBProfile = decodeSettingText(workingRGBProfile);
    fWorkingCMYKProfile = decodeSettingText(workingCMYKProfile);
    fDocumentGrayProfile = decodeSettingText(documentGrayProfile);
    fDocumentRGBProfile = decodeSettingText(documentRGBProfile);
    fDocumentCMYKProfile = decodeSettingText(documentCMYKProfile);
    fInitialised = true;

    bool changed = UpgradeSettings(fSettings);
    // `|=` rather than `||`, so that the merge runs even when the upgrade has already changed
    // something.
    changed |= MergeDefaults(BuildDefaultJobOptions(clientCode), fSettings);
    // Comes after the merge, which can add missing elements, and before the strategy check, which
    // reads the Halvorum cell.
    cacheNamespaces();
    if (MustApplyColorConversionStrategy()) {
        ApplyColorConversionStrategy();
        changed = true;
    }
    return changed;
}

void CommonSettingsHelper::cacheNamespaces() {
    const auto cache = [this](CNUBDictPlus& cell, const char* name) {
        // A namespace that is not found leaves its cell as it was.
        if (const CNUBDict element = findNamespace(fSettings, name)) cell = CNUBDictPlus(element);
    };
    cache(fTenvryDict, "Tenvry");
    cache(fQMandVQPrivateDict, "QMandVQPrivate");
    cache(fMorvexDict, "Morvex");
    cache(fSprennDict, "Sprenn");
    cache(fHalvorumDict, "Halvorum");
}

CNUBObject CommonSettingsHelper::FindOrCreateNamespaceDict(const CVUSKStringAtom& name) {
    const auto linked = [this](CNUBDictPlus& cell, const NamespaceLabel& label) -> CNUBObject {
        // The "Namespace" key marks a cell as linked, since the empty dictionary it starts with
        // has none. The array is fetched again after linking because adding an element may have
        // created it.
        if (!cell.HasKey("Namespace"_key)) {
            cell = CNUBDictPlus(findOrAddNamespace(fSettings, label));
            fOtherNamespaces = CNUBArrayPlus(fSettings.GetArray("OtherNamespaces"_key));
        }
        return cell;
    };
    if (name == "Tenvry"_key) return linked(fTenvryDict, kTenvryLabel);
    if (name == "Sprenn"_key) return linked(fSprennDict, kSprennLabel);
    if (name == "Halvorum"_key) return linked(fHalvorumDict, kHalvorumLabel);
    // Morvex and QMandVQPrivate end up here too: they are cached for reading, but what is written
    // to this result never reaches the settings.
    return CNUBDict::New();
}

}  // namespace vorn::NUBHelpers
