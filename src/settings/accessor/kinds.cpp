/*
 * Converts settings between C++ values and the forms kept in a dictionary: number arrays, the
 * words true and false, and encoded text. Each writer has a reader that undoes it, so the two must
 * change together.
 */
#include "settings/accessor/kinds.h"

namespace vorn::NUBHelpers {

void readNumbers(const CNUBDict& dict, const CVUSKStringAtom& key, std::span<float> values) {
    if (!dict) return;
    const CNUBArray numbers = dict.GetArray(key);
    // The span sets the count: a span of 2 on an array of 4 reads elements 0 and 1 and ignores the
    // rest.
    for (std::uint32_t i = 0; i < values.size(); ++i) values[i] = makeFloat(numbers.GetAt(i));
}

void writeNumbers(const CNUBDict& dict, const CVUSKStringAtom& key, std::span<const float> values) {
    // An existing array is overwritten in place, so elements past the span's end keep their old
    // values.
    CNUBArray numbers = dict.GetArray(key);
    if (!numbers) {
        numbers = CNUBArray::New();
        dict.Put(key, numbers);
    }
    for (std::uint32_t i = 0; i < values.size(); ++i) numbers.SetAt(i, CNUBNumber(values[i]));
}

void CommonSettingsHelper::SetSettingBool(const CNUBDictPlus& dict, const CVUSKStringAtom& key, bool value) {
    dict.PutString(key, value ? "true" : "false");
}

bool CommonSettingsHelper::GetSettingBool(const CNUBDictPlus& dict, const CVUSKStringAtom& key) const {
    // Only the exact lower-case word counts as true; any other text reads as false.
    return dict.GetString(key).view() == "true";
}

void CommonSettingsHelper::SetSettingString(const CNUBDictPlus& dict, const CVUSKStringAtom& key,
                                            const CNUBObject& text) {
    dict.Put(key, encodeSettingText(text));
}

CNUBObject CommonSettingsHelper::GetSettingString(const CNUBDictPlus& dict, const CVUSKStringAtom& key) const {
    return decodeSettingText(dict.GetBinData(key));
}

bool CommonSettingsHelper::IsEmptyString(const CNUBObject& value) {
    return CNUBString(value, kNoError).view().empty() && CNUBUnicodeString(value, kNoError).view().empty();
}

}  // namespace vorn::NUBHelpers
