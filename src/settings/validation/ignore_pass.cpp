// Settings that have one right value, and are given it without a word.
#include "settings/accessor/kinds.h"
#include "settings/validation/warnings.h"

namespace vorn::NUBHelpers {

// One run over the settings for one call of CheckIgnoreErrors. It keeps references to the helper,
// its settings and the request, and gathers in fChanged whether a change that counts was made.
class CommonSettingsHelper::IgnorePass {
public:
    IgnorePass(CommonSettingsHelper& helper, const ValidationRequest& request)
        : fHelper(helper), fSettings(helper.fSettings), fRequest(request) {}

    // True when a setting was changed.
    bool run() {
        const std::int32_t client = fRequest.clientCode;
        forceFixedValues();
        followGrayProfile();
        // The document's colour may turn the destination selector away, and the conversion turn it back.
        const CVUSKStringAtom selector = fHelper.GetDestinationProfileSelector();
        if (client == kClientFour || client == kClientSixteen) followDocumentColor();
        if (!fRequest.colorChecks) followConversion();
        // Only the first and the last selector are compared. For kClientFour without colour
        // checks, DocumentCMYK can become WorkingCMYK in followDocumentColor and DocumentCMYK
        // again in followConversion; that is no change.
        fChanged |= fHelper.GetDestinationProfileSelector() != selector;
        if (client != kClientTwo) followOutputIntentSelector();
        // The operator |= evaluates its right side even when fChanged is already true, so the
        // helper's step runs in any case.
        fChanged |= fHelper.SyncOutputIntentSettings(fRequest.colorChecks);
        if (client == kClientTwo) fChanged |= fHelper.ApplyPDFXColorRules(fRequest.colorChecks);
        return fChanged;
    }

private:
    // Writes only on a difference, so a value that is already right does not count as a change.
    void forceBool(const CVUSKStringAtom& key, bool value) {
        if (fSettings.GetBool(key) == value) return;
        fHelper.SetSettingBool(fSettings, key, value);
        fChanged = true;
    }

    void forceName(const CVUSKStringAtom& key, const CVUSKStringAtom& name) {
        if (fSettings.GetString(key).view() == name.view()) return;
        fSettings.PutString(key, name.c_str());
        fChanged = true;
    }

    // The older flags do not count here, unlike in GetCheckCompliance.
    bool namesStandard() const {
        // The setting may be an array or a single value; of an array only the first element
        // counts. [None] names no standard, and neither does a value that is not a string.
        const CNUBObject stored = fSettings.Get("CheckCompliance"_key, kNoError);
        const CNUBArray standards(stored, kNoError);
        const CNUBString standard(standards ? standards.GetAt(0) : stored, kNoError);
        return standard && standard.view() != "None";
    }

    void forceFixedValues() {
        forceBool("EmbedOpenType"_key, false);
        forceBool("CropGrayImages"_key, false);
        forceBool("CropMonoImages"_key, false);
        forceBool("CropColorImages"_key, false);
        forceName("CannotEmbedFontPolicy"_key, "Warning"_value);
        // Job options are embedded just when no standard is named: [None] gives true, [PDFX4:2007]
        // gives false.
        forceBool("EmbedJobOptions"_key, !namesStandard());
        forceBool("ConvertImagesToIndexed"_key, true);
        forceBool("CreateJDFFile"_key, false);
        if (fRequest.clientCode != kClientFour) forceBool("PreserveOverprintSettings"_key, true);
        // A tolerance, yet read as a boolean: only a value from 1 up to 2 is cleared.
        if (fSettings.GetBool("DetectCurves"_key)) {
            fSettings.PutFloat("DetectCurves"_key, 0);
            fChanged = true;
        }
        forceBool("PreserveFlatness"_key, false);
        forceName("ColorImageMinResolutionPolicy"_key, "OK"_value);
        forceName("GrayImageMinResolutionPolicy"_key, "OK"_value);
        forceName("MonoImageMinResolutionPolicy"_key, "OK"_value);
        // Only "All" is lowered to "Tags"; other values, such as "Off", stay.
        if (fHelper.GetCompressObjects().view() == "All") {
            fHelper.SetCompressObjects("Tags");
            fChanged = true;
        }
    }

    // This does not count as a change.
    void followGrayProfile() const {
        const CNUBObject reference = namedProfile(fHelper.fDocumentGrayProfile, fHelper.fWorkingGrayProfile);
        // Without a named reference the stored profile stays, so a missing gray profile does not
        // overwrite the setting.
        if (namesProfile(reference) &&
            !StringValuesEqual(fHelper.GetSettingString(fSettings, "CalGrayProfile"_key), reference)) {
            fHelper.SetSettingString(fSettings, "CalGrayProfile"_key, reference);
        }
    }

    // Does not touch fChanged, because run compares the selector before and after.
    void select(const CVUSKStringAtom& selector) {
        if (fHelper.GetDestinationProfileSelector() != selector) fHelper.SetDestinationProfileSelector(selector);
    }

    void reselect(const CVUSKStringAtom& from, const CVUSKStringAtom& to) {
        if (fHelper.GetDestinationProfileSelector() == from) select(to);
    }

    // The steps build on one another, so their order counts. A CMYK document without profiles
    // takes DocumentRGB to DocumentCMYK and then to WorkingCMYK; with profiles it stops at
    // DocumentCMYK, even for kClientFour, whose own step has already passed.
    void followDocumentColor() {
        if ((fRequest.clientCode == kClientFour && !fRequest.colorChecks) ||
            fRequest.documentColorModel == kRGBDocument) {
            reselect("DocumentCMYK"_value, "WorkingCMYK"_value);
        }
        if (fRequest.documentColorModel == kCMYKDocument) reselect("DocumentRGB"_value, "DocumentCMYK"_value);
        if (!fRequest.documentHasProfiles) {
            reselect("DocumentCMYK"_value, "WorkingCMYK"_value);
            reselect("DocumentRGB"_value, "WorkingCMYK"_value);
        }
    }

    void followConversion() {
        const CVUSKStringAtom conversion = fHelper.GetConvertColors();
        const CVUSKStringAtom& tag = "UseDocumentProfile"_value;
        if (!conversion || conversion == "NoConversion"_value) return;

        if (fHelper.GetUntaggedCMYKHandling() != tag || fHelper.GetUntaggedRGBHandling() != tag) {
            fHelper.SetUntaggedCMYKHandling(tag);
            fHelper.SetUntaggedRGBHandling(tag);
            fChanged = true;
        }
        // The tags above are set even here, but a selector of "NA" is not replaced.
        if (fHelper.GetDestinationProfileSelector().view() == "NA") return;
        if (conversion == "ConvertToRGB"_value) select("DocumentRGB"_value);
        if (conversion == "ConvertToCMYK"_value) select("DocumentCMYK"_value);
    }

    void followOutputIntentSelector() {
        if (fHelper.GetCheckCompliance() == "None"_value) return;
        // The identifier is derived only while the output-intent selector points to the document;
        // for other selectors it is left as stored.
        if (!isAnyOf(fHelper.GetPDFXOutputIntentProfileSelector(), "DocumentCMYK"_value, "DocumentRGB"_value)) return;
        const CNUBObject identifier = ProfileToConditionIdentifier(fHelper.GetEffectivePDFXOutputIntentProfile());
        fChanged |= changesValues(fSettings, {"PDFXOutputConditionIdentifier"_key},
                                  [&] { fHelper.SetPDFXOutputConditionIdentifier(identifier); });
    }

    CommonSettingsHelper& fHelper;
    const CNUBDictPlus& fSettings;
    const ValidationRequest& fRequest;
    bool fChanged = false;
};

// With fix false nothing is examined. The pass runs before changed is tested, so repairs are made
// for a null pointer too. The flag is set to true but never cleared, and the returned array is
// always empty.
CNUBArray CommonSettingsHelper::CheckIgnoreErrors(const ValidationRequest& request, bool fix, bool* changed) {
    if (fix && IgnorePass(*this, request).run() && changed) *changed = true;
    return CNUBArray::New();
}

}  // namespace vorn::NUBHelpers
