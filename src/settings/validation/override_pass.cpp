// Settings that contradict one another or the standard, and their repairs.
#include "settings/accessor/kinds.h"
#include "settings/printing_conditions.h"
#include "settings/validation/warnings.h"

namespace vorn::NUBHelpers {

// Runs the checks in a fixed order, each reading the settings as earlier repairs left them. A
// typical check first tests its condition, then calls found or foundInColor, and repairs only when
// that answers true.
class CommonSettingsHelper::OverridePass {
public:
    OverridePass(CommonSettingsHelper& helper, const ValidationRequest& request, bool fix, bool* changed)
        : fHelper(helper), fSettings(helper.fSettings), fRequest(request), fFix(fix), fChanged(changed) {}

    CNUBArray run() {
        // Only reported; no repair goes with it here.
        if (fHelper.MustApplyColorConversionStrategy()) addWarning(fWarnings, WarningID::StrategyNotApplied);
        checkDeviceIndependentImages();
        checkColorSettingsFile();
        checkFontEmbedding();
        checkCompatibilityLevel();
        checkCalibratedProfiles();
        checkTrapping();
        checkStandardWithoutColorChecks();
        checkDestinationProfile();
        checkOutputIntent();
        checkPDFX1aConversion();
        return fWarnings;
    }

private:
    // These two answer whether the problem is to be repaired, and then count the settings as changed.
    bool found(WarningID id) {
        addWarning(fWarnings, id);
        return repairs();
    }

    // Without colour checks, colour problems are repaired in silence.
    bool foundInColor(WarningID id) { return fRequest.colorChecks ? found(id) : repairs(); }

    // Marks the settings as changed before the caller has written anything, so it must stand last
    // in a condition, after the tests that prove the problem.
    bool repairs() const {
        if (fFix && fChanged) *fChanged = true;
        return fFix;
    }

    // Read afresh each time, since checkDeviceIndependentImages may have replaced the value by the
    // time checkCalibratedProfiles asks.
    CVUSKStringAtom strategy() const { return fSettings.GetCString("ColorConversionStrategy"_key); }
    CNUBObject text(const CVUSKStringAtom& key) const { return fHelper.GetSettingString(fSettings, key); }

    void checkDeviceIndependentImages() {
        if (fRequest.colorChecks && strategy() == "UseDeviceIndependentColorForImages"_value &&
            found(WarningID::DeviceIndependentImages)) {
            // The strategy is applied while the setting still names it, and the name is replaced
            // only afterwards.
            fHelper.ApplyColorConversionStrategy();
            fSettings.PutString("ColorConversionStrategy"_key, "LeaveColorUnchanged");
        }
    }

    void checkColorSettingsFile() {
        if (!IsEmptyString(text("ColorSettingsFile"_key)) && foundInColor(WarningID::ColorSettingsFileNamed)) {
            fHelper.SetSettingString(fSettings, "ColorSettingsFile"_key, CNUBString(""));
        }
    }

    void checkFontEmbedding() {
        if (fRequest.clientCode != kClientEight && !fHelper.GetEmbedAllFonts() && found(WarningID::FontsNotEmbedded)) {
            fHelper.SetEmbedAllFonts(true);
        }
    }

    void checkCompatibilityLevel() {
        if (fStandard == "None"_value) return;
        const bool isX4 = fStandard == "PDFX4:2007"_value;
        const float allowed = isX4 ? 1.4f : 1.3f;
        const float level = fHelper.GetCompatibilityLevel();
        // PDFX4:2007 wants exactly 1.4, so 1.3 is raised; the other standards allow up to 1.3, so
        // 1.4 is lowered and 1.2 stays.
        if ((isX4 ? level != allowed : level > allowed) && found(WarningID::LevelNotForStandard)) {
            fHelper.SetCompatibilityLevel(allowed);
        }
    }

    void checkCalibratedProfiles() {
        const CNUBObject cmyk = text("CalCMYKProfile"_key);
        const CNUBObject rgb = text("CalRGBProfile"_key);
        const CNUBObject cmykReference = namedProfile(fHelper.fDocumentCMYKProfile, fHelper.fWorkingCMYKProfile);
        const CNUBObject rgbReference = namedProfile(fHelper.fDocumentRGBProfile, fHelper.fWorkingRGBProfile);
        const bool convertsToCMYK = strategy() == "CMYK"_value;
        const bool cmykDiffers = namesProfile(cmyk) && !StringValuesEqual(cmyk, cmykReference);
        // An RGB difference always counts. A CMYK difference counts only when the setting names a
        // profile, the standard is not PDF/X-1a and the strategy does not convert to CMYK.
        if (StringValuesEqual(rgb, rgbReference) && (!cmykDiffers || isPDFX1a(fStandard) || convertsToCMYK)) return;

        if (fRequest.colorChecks) {
            addWarning(fWarnings, WarningID::CalibratedProfilesDiffer,
                       CNUBArray::New({text("CalGrayProfile"_key), cmyk, rgb}));
        }
        if (!fFix) return;

        // This repair does not count as a change.
        const bool isOutputIntent = isPDFX3Or4(fStandard) && cmyk.IsEqual(fHelper.GetPDFXOutputIntentProfile());
        // The CMYK profile is kept for PDF/X-1a, where it is the output intent of PDF/X-3 or
        // PDF/X-4, and for a CMYK strategy under colour checks. The RGB profile is set in every
        // case.
        if (!isPDFX1a(fStandard) && !isOutputIntent && !(convertsToCMYK && fRequest.colorChecks)) {
            fHelper.SetSettingString(fSettings, "CalCMYKProfile"_key, cmykReference);
        }
        fHelper.SetSettingString(fSettings, "CalRGBProfile"_key, rgbReference);
    }

    void checkTrapping() {
        // A missing entry is left missing.
        if (fRequest.clientCode != kClientTwo || fStandard == "None"_value || !fSettings.HasKey("PDFXTrapped"_key))
            return;
        if (fSettings.GetString("PDFXTrapped"_key).view() != "False" && found(WarningID::Trapped)) {
            fSettings.PutString("PDFXTrapped"_key, "False");
        }
    }

    void checkStandardWithoutColorChecks() {
        if (fRequest.colorChecks || (fRequest.clientCode != kClientTwo && fRequest.clientCode != kClientFour)) return;
        // Uses found, not foundInColor: colour checks are off at this point, so foundInColor would
        // drop the standard without a warning.
        if (isPDFX3Or4(fStandard) && found(WarningID::StandardNeedsColorChecks))
            fHelper.SetCheckCompliance("None"_value);
    }

    void checkDestinationProfile() {
        // With neither colour checks nor repairs the outcome could be neither a warning nor a
        // change, so the colour engine is not asked.
        if ((!fRequest.colorChecks && !fFix) || fHelper.GetDestinationProfileSelector() != "UseName"_value) return;
        if (!IsKnownProfile(fHelper.GetDestinationProfileName()) &&
            foundInColor(WarningID::UnknownDestinationProfile)) {
            // Only the selector changes here; the unknown name is not cleared.
            fHelper.SetDestinationProfileSelector("WorkingCMYK"_value);
        }
    }

    void checkOutputIntent() {
        const CNUBString stored(fHelper.GetPDFXOutputIntentProfile(), kNoError);
        const bool useIdentifier = stored.view() == kUseIdentifierProfile;
        if ((!useIdentifier && stored.view() != "None") || !foundInColor(WarningID::PlaceholderOutputIntent)) return;

        bool defaulted = false;
        const CNUBObject profile = fHelper.ChooseOutputIntentProfile(useIdentifier, &defaulted);
        // The output intent and the destination get the same profile, both selected by name.
        fHelper.SetPDFXOutputIntentProfileSelector("UseName"_value);
        fHelper.SetPDFXOutputIntentProfile(profile);
        fHelper.SetDestinationProfileSelector("UseName"_value);
        fHelper.SetDestinationProfileName(profile);
        fHelper.storeKnownCondition(profile);
        // Comes last, so the empty condition stands whatever the steps above stored.
        if (defaulted) fHelper.SetPDFXOutputCondition(emptyUnicodeString());
    }

    void checkPDFX1aConversion() {
        if (isPDFX1a(fStandard) && strategy() != "CMYK"_value && foundInColor(WarningID::PDFX1aWithoutCMYK)) {
            fHelper.SetColorConversionMode(ColorConversionMode::ToCMYKPreservingNumbers);
            fHelper.SetIncludeProfiles(false);
        }
    }

    // Has to be declared before fStandard, whose initialiser calls it; members are initialised in
    // the order of declaration.
    CommonSettingsHelper& fHelper;
    const CNUBDictPlus& fSettings;
    const ValidationRequest& fRequest;
    const bool fFix;
    // May be null. It is set to true but never cleared, so one flag can serve several passes.
    bool* const fChanged;
    // As it was when the pass began, also after a repair has dropped it.
    const CVUSKStringAtom fStandard = fHelper.GetCheckCompliance();
    // The const handle still lets addWarning fill the array behind it.
    const CNUBArray fWarnings = CNUBArray::New();
};

CNUBArray CommonSettingsHelper::CheckOverrideErrors(const ValidationRequest& request, bool fix, bool* changed) {
    return OverridePass(*this, request, fix, changed).run();
}

}  // namespace vorn::NUBHelpers
