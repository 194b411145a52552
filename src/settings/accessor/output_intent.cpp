// The output-intent profile, and the condition identifier and registry name that follow from it.
#include "settings/accessor/kinds.h"
#include "settings/printing_conditions.h"

namespace vorn::NUBHelpers {
namespace {

// Searches the catalogue by whichever column the caller names, so one loop serves both directions.
// The first matching entry wins, so the catalogue's order matters if a text occurs twice in a
// column. Null means no match.
const PrintingCondition* findCondition(const char* PrintingCondition::*column, const CNUBObject& text) {
    for (const PrintingCondition& condition : OutputIntentCatalogue) {
        if (EqualsCString(text, condition.*column)) return &condition;
    }
    return nullptr;
}

}  // namespace

CNUBObject CommonSettingsHelper::ProfileToConditionIdentifier(const CNUBObject& profile) {
    const PrintingCondition* condition = findCondition(&PrintingCondition::profile, profile);
    return CNUBString(condition ? condition->identifier : "");
}

CNUBObject CommonSettingsHelper::ConditionIdentifierToProfile(const CNUBObject& identifier) {
    const PrintingCondition* condition = findCondition(&PrintingCondition::identifier, identifier);
    return CNUBString(condition ? condition->profile : "");
}

// Every profile in the catalogue shares one registry name, so a match is all that counts.
CNUBObject CommonSettingsHelper::ProfileToRegistryName(const CNUBObject& profile) {
    return CNUBString(findCondition(&PrintingCondition::profile, profile) ? kICCRegistryName : "");
}

// The catalogue comes first. The stored identifier describes the stored profile alone, so it is
// used only when the question is about that profile; for another unknown profile the result is
// empty.
CNUBObject CommonSettingsHelper::ConditionIdentifierFor(const CNUBObject& profile) const {
    const CNUBObject known = ProfileToConditionIdentifier(profile);
    const bool useStored = IsEmptyString(known) && StringValuesEqual(profile, GetPDFXOutputIntentProfile());
    return useStored ? GetPDFXOutputConditionIdentifier() : known;
}

CNUBObject CommonSettingsHelper::RegistryNameFor(const CNUBObject& profile) const {
    const CNUBObject known = ProfileToRegistryName(profile);
    const bool useStored = IsEmptyString(known) && StringValuesEqual(profile, GetPDFXOutputIntentProfile());
    return useStored ? GetPDFXRegistryName() : known;
}

CNUBObject CommonSettingsHelper::GetEffectivePDFXRegistryName() const {
    return RegistryNameFor(GetEffectivePDFXOutputIntentProfile());
}

CNUBObject CommonSettingsHelper::GetEffectivePDFXOutputConditionIdentifier() const {
    return ConditionIdentifierFor(GetEffectivePDFXOutputIntentProfile());
}

// Tries the identifier, then CalCMYKProfile, then a default for the compliance standard. The flag
// is optional, and is true once the first two have failed, even if the rejected CalCMYKProfile
// text is what comes back.
CNUBObject CommonSettingsHelper::ChooseOutputIntentProfile(bool useIdentifier, bool* defaulted) const {
    if (defaulted) *defaulted = false;
    if (useIdentifier) {
        CNUBObject identified = ConditionIdentifierToProfile(GetPDFXOutputConditionIdentifier());
        if (!IsEmptyString(identified)) return identified;
    }

    CNUBObject candidate = GetSettingString(fSettings, "CalCMYKProfile"_key);
    if (IsOutputProfileName(candidate)) return candidate;

    if (defaulted) *defaulted = true;
    const CVUSKStringAtom standard = GetCheckCompliance();
    if (isPDFX1a(standard)) return CNUBString(kSWOPProfile);
    if (isPDFX3Or4(standard)) return CNUBString(kFOGRA27Profile);
    return candidate;
}

void CommonSettingsHelper::SetPDFXOutputIntentProfile(const CNUBObject& profile) {
    // The order matters: the old condition can only be recognised while the old profile is still
    // stored, and the new one can only be derived once the new profile is.
    dropDerivedCondition();
    write(fSettings, "PDFXOutputIntentProfile"_key, profile);
    deriveCondition();
}

void CommonSettingsHelper::SetPDFXOutputIntentProfileSelector(const CVUSKStringAtom& selector) {
    dropDerivedCondition();
    write(halvorum(), "PDFXOutputIntentProfileSelector"_key, selector);
    deriveCondition();
}

// An identifier that the catalogue supplied must not outlive its profile; one that the user wrote may.
void CommonSettingsHelper::dropDerivedCondition() {
    // If the stored identifier equals the catalogue's for the stored profile, it and the registry
    // name are cleared. If it differs, or the profile is unknown, both stay.
    const CNUBObject derived = ProfileToConditionIdentifier(GetPDFXOutputIntentProfile());
    if (IsEmptyString(derived) || !StringValuesEqual(derived, GetPDFXOutputConditionIdentifier())) return;
    SetPDFXOutputConditionIdentifier(emptyUnicodeString());
    SetPDFXRegistryName(emptyUnicodeString());
}

void CommonSettingsHelper::deriveCondition() {
    // For an unknown profile that is also the stored one, the lookup returns the stored name, so
    // the comparison matches and the user's text is not rewritten.
    if (const CNUBObject registry = GetEffectivePDFXRegistryName();
        !StringValuesEqual(registry, GetPDFXRegistryName())) {
        SetPDFXRegistryName(registry);
    }
    const CNUBObject identifier = GetEffectivePDFXOutputConditionIdentifier();
    if (!StringValuesEqual(identifier, GetPDFXOutputConditionIdentifier()))
        SetPDFXOutputConditionIdentifier(identifier);
}

}  // namespace vorn::NUBHelpers
