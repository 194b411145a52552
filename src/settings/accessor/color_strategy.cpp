// Keeps the top-level colour strategy and the Halvorum colour keys in step.
#include "settings/accessor/kinds.h"

namespace vorn::NUBHelpers {
namespace {

constexpr char kSRGBStrategy[] = "sRGB";
constexpr char kDeviceIndependentStrategy[] = "UseDeviceIndependentColor";
constexpr char kDefaultGrayProfile[] = "Dot Gain 20%";

bool targetsRGB(const CVUSKStringAtom& conversion) {
    return isAnyOf(conversion, "ConvertToRGB"_value, "RepurposeToRGB"_value);
}

bool targetsCMYK(const CVUSKStringAtom& conversion) {
    return isAnyOf(conversion, "ConvertToCMYK"_value, "RepurposeToCMYK"_value);
}

}  // namespace

// An empty handle, an empty text and the text "None" all count as no profile.
bool CommonSettingsHelper::namesProfile(const CNUBObject& profile) {
    return profile && !profile.IsEqual(CNUBString("")) && !profile.IsEqual(CNUBString("None"));
}

CNUBObject CommonSettingsHelper::namedProfile(const CNUBObject& document, const CNUBObject& working) {
    return namesProfile(document) ? document : working;
}

// Tells whether the colour keys contradict the stored strategy, in which case Init lets the
// strategy win. The conditions mirror what ApplyColorConversionStrategy and
// UpdateColorConversionStrategy write, so a change to either of those needs a matching change
// here.
bool CommonSettingsHelper::MustApplyColorConversionStrategy() const {
    const CNUBObject settingsFile = GetSettingString(fSettings, "ColorSettingsFile"_key);
    // The empty handle is tested separately because IsEmptyString is true for it as well. Only an
    // empty text or "None" lets the comparison go on; the update stores an empty text.
    if (!settingsFile || (!IsEmptyString(settingsFile) && !EqualsCString(settingsFile, "None"))) return true;

    const auto strategy = read<CVUSKStringAtom>(fSettings, "ColorConversionStrategy"_key);
    const CVUSKStringAtom conversion = GetConvertColors();
    const CNUBObject cmykProfile = GetSettingString(fSettings, "CalCMYKProfile"_key);
    const bool converts = conversion != "NoConversion"_value;
    const bool tagsRGB = GetIncludeProfiles() && GetUntaggedRGBHandling() == "UseDocumentProfile"_value;
    const bool tagsCMYK = GetIncludeProfiles() && GetUntaggedCMYKHandling() == "UseDocumentProfile"_value;

    if (strategy == "LeaveColorUnchanged"_value) {
        // With both kinds tagged, updateUnconvertedStrategy would have chosen the
        // device-independent strategy, so the keys disagree with this one unless the standard is
        // one that isPDFX3Or4 accepts.
        return converts || (tagsRGB && tagsCMYK && !isPDFX3Or4(GetCheckCompliance()));
    }
    if (strategy.view() == kDeviceIndependentStrategy) {
        // Untagged CMYK is in order only beside a `CalCMYKProfile` of "None", the pair that
        // updateUnconvertedStrategy stores when RGB alone is tagged.
        return converts || !tagsRGB || (!tagsCMYK && !EqualsCString(cmykProfile, "None"));
    }
    if (strategy.view() == kSRGBStrategy) return !targetsRGB(conversion);
    if (strategy == "CMYK"_value) {
        // An empty destination is no contradiction; a named one has to equal `CalCMYKProfile`.
        const CNUBObject destination = GetSettingString(fHalvorumDict, "DestinationProfileName"_key);
        return !targetsCMYK(conversion) ||
               (!IsEmptyString(destination) && !StringValuesEqual(cmykProfile, destination));
    }
    // This strategy is applied whatever the keys say. An unknown or missing one leaves them alone.
    return strategy == "UseDeviceIndependentColorForImages"_value;
}

// Rewrites the keys as a complete set for each known strategy. "sRGB", for example, gives
// "ConvertToRGB", both handlings "UseDocumentProfile", profiles included, the selector "UseName"
// and a fixed sRGB destination. An unknown strategy changes none of these keys.
void CommonSettingsHelper::ApplyColorConversionStrategy() {
    // Not through SetConvertColors or SetDestinationProfileName, which would rewrite the strategy in turn.
    const auto spellOut = [this](const CVUSKStringAtom& conversion, const CVUSKStringAtom& rgb,
                                 const CVUSKStringAtom& cmyk) {
        SetIncludeProfiles(conversion != "ConvertToCMYK"_value);
        write(halvorum(), "ConvertColors"_key, conversion);
        SetUntaggedRGBHandling(rgb);
        SetUntaggedCMYKHandling(cmyk);
        // "UseName" makes the destination come from `DestinationProfileName`, which is why both
        // converting branches below go on to write that name.
        SetDestinationProfileSelector(conversion == "NoConversion"_value ? "NA" : "UseName");
    };
    const CVUSKStringAtom& leave = "LeaveUntagged"_value;
    const CVUSKStringAtom& tag = "UseDocumentProfile"_value;

    const auto strategy = read<CVUSKStringAtom>(fSettings, "ColorConversionStrategy"_key);
    if (isAnyOf(strategy, "LeaveColorUnchanged"_value, "UseDeviceIndependentColorForImages"_value)) {
        spellOut("NoConversion"_value, leave, leave);
    } else if (strategy.view() == kDeviceIndependentStrategy) {
        spellOut("NoConversion"_value, tag, tag);
    } else if (strategy.view() == kSRGBStrategy) {
        spellOut("ConvertToRGB"_value, tag, tag);
        halvorum().Put("DestinationProfileName"_key, makeJoboptionsString("sRGB IEC61966-2.1"_value.view()));
    } else if (strategy == "CMYK"_value) {
        spellOut("ConvertToCMYK"_value, tag, leave);
        const CNUBObject profile = GetSettingString(fSettings, "CalCMYKProfile"_key);
        write(halvorum(), "DestinationProfileName"_key, profile);
        // The CMYK destination serves as the output intent too, selected by name so that the
        // effective profile is this stored text.
        SetPDFXOutputIntentProfile(profile);
        SetPDFXOutputIntentProfileSelector("UseName"_value);
    }

    // A text left here, other than "None", would make MustApplyColorConversionStrategy answer true
    // again.
    if (!IsEmptyString(GetSettingString(fSettings, "ColorSettingsFile"_key))) {
        write(fSettings, "ColorSettingsFile"_key, CNUBString(""));
    }
}

// Expects the Halvorum keys to be written already, as it derives everything from them. The
// destination is used only for CMYK. A conversion that targets neither model leaves the strategy
// as it was.
void CommonSettingsHelper::UpdateColorConversionStrategy(const CNUBObject& destinationProfile) {
    fSettings.Put("ColorSettingsFile"_key, makeJoboptionsString(""));
    const CVUSKStringAtom conversion = GetConvertColors();
    if (conversion == "NoConversion"_value) return updateUnconvertedStrategy();

    const auto writeIfHeld = [this](const CVUSKStringAtom& key, const CNUBObject& profile) {
        if (profile) write(fSettings, key, profile);
    };
    writeIfHeld("CalRGBProfile"_key, selectedProfile("DocumentRGB"_value));
    // Only a first value for CMYK: a non-empty destination overwrites it further down, so this has
    // to stay ahead of that write.
    writeIfHeld("CalCMYKProfile"_key, selectedProfile("DocumentCMYK"_value));

    const CNUBObject gray = namedProfile(fDocumentGrayProfile, fWorkingGrayProfile);
    if (targetsCMYK(conversion)) {
        write(fSettings, "ColorConversionStrategy"_key, "CMYK"_value);
        // CMYK output gets a gray profile in any case, if need be the default one. The RGB branch
        // leaves the stored gray profile alone when none is named.
        write(fSettings, "CalGrayProfile"_key, namesProfile(gray) ? gray : CNUBString(kDefaultGrayProfile));
        if (!IsEmptyString(destinationProfile)) write(fSettings, "CalCMYKProfile"_key, destinationProfile);
    } else if (targetsRGB(conversion)) {
        fSettings.PutString("ColorConversionStrategy"_key, kSRGBStrategy);
        writeIfHeld("sRGBProfile"_key, fSRGBProfile);
        if (namesProfile(gray)) write(fSettings, "CalGrayProfile"_key, gray);
    }
}

// Relies on the conversion being "NoConversion", since GetColorManagementPolicy reports
// KeepTagsAndTagRGB only then. Tagged RGB beside untagged CMYK gives the device-independent
// strategy with a CMYK profile of "None", which records that CMYK stays untagged. Tagging both
// gives the same strategy without touching that profile.
void CommonSettingsHelper::updateUnconvertedStrategy() {
    const bool tagsAll = GetIncludeProfiles() && GetUntaggedCMYKHandling() == "UseDocumentProfile"_value &&
                         GetUntaggedRGBHandling() == "UseDocumentProfile"_value;
    const bool tagsOnlyRGB = GetColorManagementPolicy() == ColorManagementPolicy::KeepTagsAndTagRGB;

    fSettings.PutString("ColorConversionStrategy"_key,
                        tagsAll || tagsOnlyRGB ? kDeviceIndependentStrategy : "LeaveColorUnchanged");
    if (tagsOnlyRGB) write(fSettings, "CalCMYKProfile"_key, CNUBString("None"));
}

}  // namespace vorn::NUBHelpers
