// What a standard asks of the output intent, of colour and of content.
#include "settings/accessor/kinds.h"
#include "settings/printing_conditions.h"

namespace vorn::NUBHelpers {

// Leaves the settings alone when colours are not converted or no standard is set. Otherwise one
// side is copied to the other, and the result tells whether a setting was written.
bool CommonSettingsHelper::SyncOutputIntentSettings(bool destinationLeads) {
    if (GetColorConversionMode() == ColorConversionMode::NoConversion || GetCheckCompliance() == "None"_value)
        return false;
    return destinationLeads ? takeOutputIntentFromDestination() : takeDestinationFromOutputIntent();
}

bool CommonSettingsHelper::takeDestinationFromOutputIntent() {
    const CNUBObject profile = GetPDFXOutputIntentProfile();
    const CNUBString bytes(profile, kNoError);
    // None of these three values names a profile that could serve as a destination, so the
    // destination stays as it is.
    if (IsEmptyString(profile) || bytes.view() == kUseIdentifierProfile || bytes.view() == "None") return false;

    // When converting to CMYK, a CalCMYKProfile that differs from the output intent is reason
    // enough to write, even if the destination name already matches. For other conversions only
    // the destination name counts.
    const bool cmykDiffers = convertsToCMYK(GetColorConversionMode()) &&
                             !StringValuesEqual(GetSettingString(fSettings, "CalCMYKProfile"_key), profile);
    if (!cmykDiffers && StringValuesEqual(GetDestinationProfileName(), profile)) return false;
    SetDestinationProfileName(profile);
    return true;
}

// Selector and profile are compared separately, so either may be written without the other. An
// empty destination stops before both, which keeps the current output intent.
bool CommonSettingsHelper::takeOutputIntentFromDestination() {
    const CNUBObject destination = GetEffectiveDestinationProfile();
    if (IsEmptyString(destination)) return false;

    bool changed = false;
    if (const CVUSKStringAtom selector = GetDestinationProfileSelector();
        selector != GetPDFXOutputIntentProfileSelector()) {
        SetPDFXOutputIntentProfileSelector(selector);
        changed = true;
    }
    // The effective output intent is read after the selector may have been replaced, so the
    // comparison is made with the new selector in place.
    if (!StringValuesEqual(destination, GetEffectivePDFXOutputIntentProfile())) {
        storeKnownCondition(destination);
        SetPDFXOutputIntentProfile(destination);
        changed = true;
    }
    return changed;
}

// Identifier and registry are looked up independently. A profile that is unknown to one lookup
// leaves that setting with its earlier value.
void CommonSettingsHelper::storeKnownCondition(const CNUBObject& profile) {
    if (const CNUBObject identifier = ConditionIdentifierFor(profile); !IsEmptyString(identifier)) {
        SetPDFXOutputConditionIdentifier(identifier);
    }
    if (const CNUBObject registry = RegistryNameFor(profile); !IsEmptyString(registry)) SetPDFXRegistryName(registry);
}

// The PDF/X-1a rules go first because they may set the conversion mode, which the output intent
// and content rules then read. Each call stands to the right of |=, which does not short-circuit,
// so an earlier change never skips a later rule.
bool CommonSettingsHelper::ApplyPDFXColorRules(bool keepConversion) {
    const CVUSKStringAtom standard = GetCheckCompliance();
    bool changed = false;
    if (isPDFX1a(standard)) changed |= applyPDFX1aColorRules(keepConversion);
    if (standard != "None"_value) changed |= applyOutputIntentRules(keepConversion);
    changed |= applyContentRules();
    if (!keepConversion) changed |= excludeProfiles();
    return changed;
}

bool CommonSettingsHelper::excludeProfiles() {
    if (GetColorManagementPolicy() == ColorManagementPolicy::TagNothing) return false;
    SetColorManagementPolicy(ColorManagementPolicy::TagNothing);
    return true;
}

// The result covers the identifier and the registry name as well as the profile, and a write that
// leaves all three as they were does not count.
bool CommonSettingsHelper::replaceOutputIntentProfile(const CNUBObject& profile) {
    return changesValues(fSettings,
                         {"PDFXOutputIntentProfile"_key, "PDFXOutputConditionIdentifier"_key, "PDFXRegistryName"_key},
                         [&] { SetPDFXOutputIntentProfile(profile); });
}

bool CommonSettingsHelper::applyPDFX1aColorRules(bool keepConversion) {
    using enum ColorConversionMode;
    bool changed = false;
    // With keepConversion, a mode that already converts to CMYK is accepted; without it, only
    // ToCMYK is. NoConversion therefore becomes ToCMYKPreservingNumbers in the first case and
    // ToCMYK in the second.
    if (const ColorConversionMode mode = GetColorConversionMode();
        keepConversion ? !convertsToCMYK(mode) : mode != ToCMYK) {
        SetColorConversionMode(keepConversion ? ToCMYKPreservingNumbers : ToCMYK);
        changed = true;
    }
    // Done here even with keepConversion, which makes ApplyPDFXColorRules skip its own call.
    changed |= excludeProfiles();
    // The colour engine may not know the replacement either; replacing it again on the next pass is no change.
    if (GetPDFXOutputIntentProfileSelector() == "UseName"_value && !IsKnownCMYKProfile(GetPDFXOutputIntentProfile()))
        changed |= replaceOutputIntentProfile(CNUBString(kSWOPProfile));
    return changed;
}

// A profile chosen by name is filled in only when it is empty. For other selectors keepConversion
// decides: it keeps the document and working profiles and replaces the rest by a document profile,
// while without it the selector becomes UseName with a fixed profile.
bool CommonSettingsHelper::applyOutputIntentRules(bool keepConversion) {
    const CVUSKStringAtom selector = GetPDFXOutputIntentProfileSelector();
    const bool rgb = convertsToRGB(GetColorConversionMode());
    if (selector == "UseName"_value) {
        // Without a document profile this writes an empty profile over the empty one, which is no change.
        return IsEmptyString(GetPDFXOutputIntentProfile()) &&
               replaceOutputIntentProfile(rgb ? fDocumentRGBProfile : fDocumentCMYKProfile);
    }
    if (keepConversion) {
        if (isAnyOf(selector, "DocumentCMYK"_value, "WorkingCMYK"_value, "DocumentRGB"_value, "WorkingRGB"_value))
            return false;
        SetPDFXOutputIntentProfileSelector(rgb ? "DocumentRGB"_value : "DocumentCMYK"_value);
    } else {
        SetPDFXOutputIntentProfileSelector("UseName"_value);
        SetPDFXOutputIntentProfile(CNUBString(kSWOPProfile));
    }
    // No comparison is needed: on both ways here the new selector differs from the old one, since
    // equal ones returned earlier.
    return true;
}

bool CommonSettingsHelper::applyContentRules() {
    const float level = GetCompatibilityLevel();
    const bool hasStandard = GetCheckCompliance() != "None"_value;
    const bool converts = GetColorConversionMode() != ColorConversionMode::NoConversion;

    bool changed = false;
    // Takes the condition under which a setting breaks its rule, notes it in the result and hands
    // it back, so each test and its repair stay together.
    const auto broken = [&](bool rule) {
        changed |= rule;
        return rule;
    };
    // Another value survives only below level 1.4, with a conversion and without a standard. At
    // 1.3 with ToCMYK and "None" it stays; at 1.4 it becomes "Legacy".
    if (broken((level >= 1.4f || !converts || hasStandard) && GetSimulateOverprint().view() != "Legacy")) {
        SetSimulateOverprint("Legacy");
    }
    if (level <= 1.4f) {
        if (broken(isJPEG2000(GetColorImageCompression()))) SetColorImageCompression(kFirstAutomaticJPEG, 0);
        if (broken(isJPEG2000(GetGrayImageCompression()))) SetGrayImageCompression(kFirstAutomaticJPEG, 0);
        if (broken(GetIncludeLayers())) SetIncludeLayers(false);
    }
    // SimulateOverprint is read again after the reset above, so "SimulatePress" counts only if it
    // was allowed to stay.
    if (hasStandard || GetSimulateOverprint().view() == "SimulatePress") {
        if (broken(GetOmitPlacedEPS())) SetOmitPlacedEPS(false);
        if (broken(GetOmitPlacedPDF())) SetOmitPlacedPDF(false);
        if (broken(GetOmitPlacedBitmaps())) SetOmitPlacedBitmaps(false);
    }
    if (hasStandard) {
        if (broken(GetIncludeHyperlinks())) SetIncludeHyperlinks(false);
        if (broken(GetIncludeBookmarks())) SetIncludeBookmarks(false);
        if (broken(GetIncludeGuidesGrids())) SetIncludeGuidesGrids(false);
        if (broken(GetIncludeInteractive())) SetIncludeInteractive(false);
    }
    if (broken(level < 1.5f && GetMultimediaHandling().view() != "UseObjectSettings"))
        SetMultimediaHandling("UseObjectSettings");
    return changed;
}

}  // namespace vorn::NUBHelpers
