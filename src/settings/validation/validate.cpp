// The order of the passes, and the two that only read.
#include "binding/objects/setmoor.h"
#include "settings/accessor/kinds.h"
#include "settings/schema.h"
#include "settings/validation/warnings.h"

namespace vorn::NUBHelpers {
namespace {

// The level is compared with less-than, so 1.3 itself passes.
constexpr float kLowestLevel = 1.3f;

}  // namespace

// "Params" is left out when there are none, so a reader has to check for the key first.
void addWarning(const CNUBArray& warnings, WarningID id, const CNUBObject& params) {
    const CNUBDictPlus warning;
    warning.PutInt("WarningID"_key, static_cast<std::int32_t>(id));
    if (params) warning.Put("Params"_key, params);
    warnings.Append(warning);
}

// The passes run in the order of their bits, and a fix bit has effect only together with its check
// bit: fixMask 4 with checkMask 8 repairs nothing. `changed` may be null; otherwise it starts as
// false and is handed to the two passes that can repair.
CNUBDict CommonSettingsHelper::Validate(bool colorChecks, std::int32_t documentColorModel, bool documentHasProfiles,
                                        std::int32_t clientCode, std::uint32_t checkMask, std::uint32_t fixMask,
                                        bool* changed) {
    if (changed) *changed = false;
    const ValidationRequest request{clientCode, colorChecks, documentColorModel, documentHasProfiles};
    CNUBDict result = CNUBDict::New();
    // An empty list gets no key. The early returns below rely on this, since they take an empty
    // result to mean that no problem was found so far.
    const auto record = [&](const CVUSKStringAtom& key, const CNUBArray& warnings) {
        if (warnings.Count() != 0) result.Put(key, warnings);
    };

    if (checkMask & kSchemaPass) record("SyntaxErrors"_key, ValidateAgainstSchema());
    if (!result.IsEmpty()) return result;
    if (checkMask & kCatastrophicPass) record("CatastrophicErrors"_key, CheckCatastrophicErrors(clientCode));
    if (!result.IsEmpty()) return result;
    if (checkMask & kOverridePass)
        record("OverrideErrors"_key, CheckOverrideErrors(request, fixMask & kOverridePass, changed));
    if (checkMask & kIgnorePass) record("IgnoreErrors"_key, CheckIgnoreErrors(request, fixMask & kIgnorePass, changed));
    return result;
}

// All findings go into a single warning, however many there are.
CNUBArray CommonSettingsHelper::ValidateAgainstSchema() const {
    CNUBArray warnings = CNUBArray::New();
    const CNUBArray problems(CSetmoor::NewFromDict(fSettings, JobOptionsSchemaText).IsSetmoorValid());
    if (problems.Count() != 0) {
        const CNUBDictPlus params;
        params.Put("SyntaxErrors"_key, problems);
        addWarning(warnings, WarningID::SchemaViolated, params);
    }
    return warnings;
}

CNUBArray CommonSettingsHelper::CheckCatastrophicErrors(std::int32_t clientCode) const {
    // A flag that is absent counts as not set.
    const auto isSet = [this](const CVUSKStringAtom& flag) {
        return fSettings.HasKey(flag) && fSettings.GetBool(flag);
    };
    const CVUSKStringAtom standard = GetCheckCompliance();

    CNUBArray warnings = CNUBArray::New();
    if (GetCompatibilityLevel() < kLowestLevel) addWarning(warnings, WarningID::LevelTooLow);
    // These two names are not in kValueNames, so they are compared as plain text; with _value they
    // would not build.
    if (isAnyOf(standard, "PDFA:DRAFT", "PDFA1B:2005")) addWarning(warnings, WarningID::StandardNotSupported);
    if (clientCode == kClientEight && standard != "None"_value) addWarning(warnings, WarningID::StandardNotForClient);
    // Each check stands alone, so one call can return several warnings.
    if (isSet("PDFX1aCheck"_key) && isSet("PDFX3Check"_key)) addWarning(warnings, WarningID::BothPDFXFlags);
    return warnings;
}

}  // namespace vorn::NUBHelpers
