// The Halvorum colour keys taken as a few choices, and the profiles that the selectors stand for.
#include "settings/accessor/kinds.h"

namespace vorn::NUBHelpers {
namespace {

const CVUSKStringAtom& untaggedHandling(bool leave) {
    return leave ? "LeaveUntagged"_value : "UseDocumentProfile"_value;
}

// Turns an empty handle into an empty string, so that the setters below receive a text in either
// case.
CNUBObject orEmpty(const CNUBObject& profile) { return profile ? profile : emptyUnicodeString(); }

}  // namespace

// The conversion is written first because the update reads it back to choose the strategy.
void CommonSettingsHelper::SetConvertColors(const CVUSKStringAtom& conversion) {
    write(halvorum(), "ConvertColors"_key, conversion);
    UpdateColorConversionStrategy(GetDestinationProfileName());
}

// Replaces the destination profile only when the conversion itself changes, so switching between
// ToRGB and ToRGBPreservingNumbers keeps a destination chosen earlier. The strategy is recomputed
// once, at the end, when all the keys are in place.
void CommonSettingsHelper::SetColorConversionMode(ColorConversionMode mode) {
    const CNUBDictPlus shared = halvorum();
    const auto convertTo = [&](const CVUSKStringAtom& conversion, const CNUBObject& firstDestination) {
        // Has to be compared before `ConvertColors` is overwritten below. The name is written
        // directly because SetDestinationProfileName would update the strategy while the old
        // conversion is still stored.
        if (GetConvertColors() != conversion) {
            write(shared, "DestinationProfileName"_key, firstDestination);
            SetDestinationProfileSelector("UseName"_value);
        }
        write(shared, "ConvertColors"_key, conversion);
        // At most one of the two is left untagged. ToRGBPreservingNumbers, for example, gives
        // "LeaveUntagged" for RGB and "UseDocumentProfile" for CMYK.
        SetUntaggedRGBHandling(untaggedHandling(mode == ColorConversionMode::ToRGBPreservingNumbers));
        SetUntaggedCMYKHandling(untaggedHandling(mode == ColorConversionMode::ToCMYKPreservingNumbers));
    };

    if (convertsToCMYK(mode)) {
        convertTo("ConvertToCMYK"_value, GetSettingString(fSettings, "CalCMYKProfile"_key));
    } else if (convertsToRGB(mode)) {
        // The first non-empty name wins: the calibrated RGB profile, then the stored sRGB profile,
        // then the fixed sRGB name.
        CNUBObject profile = GetSettingString(fSettings, "CalRGBProfile"_key);
        if (IsEmptyString(profile)) profile = GetSettingString(fSettings, "sRGBProfile"_key);
        if (IsEmptyString(profile)) profile = CNUBString("sRGB IEC61966-2.1"_value.c_str());
        convertTo("ConvertToRGB"_value, profile);
    } else if (mode == ColorConversionMode::NoConversion) {
        // The destination profile and the handling of untagged colours stay as they were.
        write(shared, "ConvertColors"_key, "NoConversion"_value);
    }
    UpdateColorConversionStrategy(GetDestinationProfileName());
}

// Only "UseDocumentProfile" reads as a plain conversion; a missing handling counts as preserving
// numbers. The "RepurposeTo..." conversions have no mode of their own and read as NoConversion.
ColorConversionMode CommonSettingsHelper::GetColorConversionMode() const {
    using enum ColorConversionMode;
    const auto conversion = read<CVUSKStringAtom>(fHalvorumDict, "ConvertColors"_key);
    if (conversion == "ConvertToCMYK"_value) {
        return GetUntaggedCMYKHandling() == "UseDocumentProfile"_value ? ToCMYK : ToCMYKPreservingNumbers;
    }
    if (conversion == "ConvertToRGB"_value) {
        return GetUntaggedRGBHandling() == "UseDocumentProfile"_value ? ToRGB : ToRGBPreservingNumbers;
    }
    return NoConversion;
}

// While colours are converted, only the choice between tagging and not tagging is stored, so
// KeepTags then reads back as TagAll. Without conversion the two handlings tell the policies
// apart: TagAll tags both, KeepTags neither, and KeepTagsAndTagRGB only RGB.
void CommonSettingsHelper::SetColorManagementPolicy(ColorManagementPolicy policy) {
    using enum ColorManagementPolicy;
    if (GetConvertColors() != "NoConversion"_value) {
        SetIncludeProfiles(policy != TagNothing);
    } else if (policy >= TagAll && policy <= KeepTagsAndTagRGB) {
        SetIncludeProfiles(policy != TagNothing);
        SetUntaggedCMYKHandling(untaggedHandling(policy != TagAll));
        SetUntaggedRGBHandling(untaggedHandling(policy == TagNothing || policy == KeepTags));
    }
    UpdateColorConversionStrategy(GetDestinationProfileName());
}

ColorManagementPolicy CommonSettingsHelper::GetColorManagementPolicy() const {
    using enum ColorManagementPolicy;
    // Has to come first: TagNothing and KeepTags store the same handlings and differ only in
    // whether profiles are included.
    if (!GetIncludeProfiles()) return TagNothing;
    if (GetConvertColors() != "NoConversion"_value || GetUntaggedCMYKHandling() != "LeaveUntagged"_value) return TagAll;

    const CVUSKStringAtom rgb = GetUntaggedRGBHandling();
    if (rgb == "LeaveUntagged"_value) return KeepTags;
    return rgb == "UseDocumentProfile"_value ? KeepTagsAndTagRGB : TagAll;
}

// A document selector falls back to the working profile only when the document's handle is empty.
// A document profile of "None" is returned as it is, whereas namedProfile would pass over it.
// "UseName" and unknown selectors give the empty string.
CNUBObject CommonSettingsHelper::selectedProfile(const CVUSKStringAtom& selector) const {
    if (selector == "DocumentCMYK"_value) return fDocumentCMYKProfile ? fDocumentCMYKProfile : fWorkingCMYKProfile;
    if (selector == "DocumentRGB"_value) return fDocumentRGBProfile ? fDocumentRGBProfile : fWorkingRGBProfile;
    if (selector == "WorkingCMYK"_value) return fWorkingCMYKProfile;
    if (selector == "WorkingRGB"_value) return fWorkingRGBProfile;
    return emptyUnicodeString();
}

CNUBObject CommonSettingsHelper::GetEffectiveDestinationProfile() const {
    const auto selector = read<CVUSKStringAtom>(fHalvorumDict, "DestinationProfileSelector"_key);
    return selector == "UseName"_value ? GetSettingString(fHalvorumDict, "DestinationProfileName"_key)
                                       : selectedProfile(selector);
}

// The selector lies in Halvorum, but the name belonging to "UseName" lies in the top-level
// settings, unlike the destination's name.
CNUBObject CommonSettingsHelper::GetEffectivePDFXOutputIntentProfile() const {
    const auto selector = read<CVUSKStringAtom>(fHalvorumDict, "PDFXOutputIntentProfileSelector"_key);
    return selector == "UseName"_value ? GetSettingString(fSettings, "PDFXOutputIntentProfile"_key)
                                       : selectedProfile(selector);
}

void CommonSettingsHelper::SetDestinationProfile(const CVUSKStringAtom& selector, const CNUBObject& name,
                                                 bool resolve) {
    // The selector goes in first, since GetEffectiveDestinationProfile reads it back from the
    // dictionary to resolve the name.
    SetDestinationProfileSelector(selector);
    SetDestinationProfileName(
        orEmpty(resolve && selector != "UseName"_value ? GetEffectiveDestinationProfile() : name));
}

void CommonSettingsHelper::SetPDFXOutputIntent(const CVUSKStringAtom& selector, const CNUBObject& name, bool resolve) {
    SetPDFXOutputIntentProfileSelector(selector);
    SetPDFXOutputIntentProfile(
        orEmpty(resolve && selector != "UseName"_value ? GetEffectivePDFXOutputIntentProfile() : name));
}

// When the conversion targets CMYK, the update also copies a non-empty profile into
// `CalCMYKProfile`.
void CommonSettingsHelper::SetDestinationProfileName(const CNUBObject& profile) {
    write(halvorum(), "DestinationProfileName"_key, profile);
    UpdateColorConversionStrategy(profile);
}

}  // namespace vorn::NUBHelpers
