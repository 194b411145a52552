/*
 * Owns the two atom tables behind the _key and _value literals and maps language codes to keys.
 * InitSettingsAtoms has to run before a literal is used, because until then the entries are empty
 * atoms. ReleaseSettingsAtoms empties them again, after which they can be filled anew.
 */
#include "settings/vocabulary.h"

#include "settings/settings_atoms.h"

namespace vorn {

namespace NUBHelpers {

// Made on first use, hence after the binding library was loaded, hence destroyed before that library's own state.
JobOptionsParser_keys& settingsKeys() {
    static JobOptionsParser_keys keys;
    return keys;
}

JobOptionsParser_values& settingsValues() {
    static JobOptionsParser_values values;
    return values;
}

const CVUSKStringAtom& languageKey(SettingsLanguageCode language) {
    // Holds addresses of table entries, so the returned reference outlives this local array.
    const std::array keys{&"ENU"_key, &"JPN"_key, &"DEU"_key, &"FRA"_key, &"PTB"_key, &"DAN"_key, &"NLD"_key,
                          &"ESP"_key, &"SUO"_key, &"ITA"_key, &"NOR"_key, &"SVE"_key, &"CHS"_key, &"CHT"_key,
                          &"KOR"_key, &"CZE"_key, &"POL"_key, &"GRE"_key, &"HUN"_key, &"RUS"_key, &"TUR"_key,
                          &"ARA"_key, &"HEB"_key, &"RUM"_key, &"UKR"_key, &"SKY"_key, &"HRV"_key, &"SLV"_key,
                          &"LVI"_key, &"LTH"_key, &"ETI"_key, &"BGR"_key, &"MEA"_key, &"MEH"_key, &"NAF"_key};
    // Codes count from 1: 3 reads index 2, DEU, while 0 and 36 fall back to index 0, ENU.
    return *keys[language >= 1 && language <= std::ssize(keys) ? language - 1 : 0];
}

}  // namespace NUBHelpers

bool InitSettingsAtoms() {
    NUBHelpers::settingsKeys().Init();
    return NUBHelpers::settingsValues().Init();
}

void ReleaseSettingsAtoms() {
    NUBHelpers::settingsKeys().Release();
    NUBHelpers::settingsValues().Release();
}

}  // namespace vorn
