// How each kind of setting is read and written. For the accessor's own files.
#pragma once

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "settings/accessor/common_settings_helper.h"
#include "settings/text_codecs.h"

namespace vorn::NUBHelpers {

// Leaves `values` alone without a dictionary; a missing array or element reads as zero.
void readNumbers(const CNUBDict& dict, const CVUSKStringAtom& key, std::span<float> values);
void writeNumbers(const CNUBDict& dict, const CVUSKStringAtom& key, std::span<const float> values);

// Whether `write` leaves another value under one of the keys. Every write stores a new value, so values are compared by
// what they hold.
template <class Write>
bool changesValues(const CNUBDict& dict, std::initializer_list<std::reference_wrapper<const CVUSKStringAtom>> keys,
                   Write&& write) {
    std::vector<CNUBObject> before;
    for (const CVUSKStringAtom& key : keys) before.push_back(dict.Get(key, kNoError));
    write();
    const auto same = [](const CNUBObject& left, const CNUBObject& right) {
        return left ? right && left.IsEqual(right) : !right;
    };
    auto value = before.begin();
    for (const CVUSKStringAtom& key : keys) {
        if (!same(*value++, dict.Get(key, kNoError))) return true;
    }
    return false;
}

template <class Kind>
Kind CommonSettingsHelper::read(const CNUBDictPlus& dict, const CVUSKStringAtom& key, Kind withoutDictionary) const {
    if (!dict) return withoutDictionary;
    if constexpr (std::is_same_v<Kind, bool>) {
        return GetSettingBool(dict, key);
    } else if constexpr (std::is_same_v<Kind, std::int32_t>) {
        return dict.GetInt(key);
    } else if constexpr (std::is_same_v<Kind, float>) {
        return dict.GetFloat(key);
    } else if constexpr (std::is_same_v<Kind, CVUSKStringAtom>) {
        return dict.GetCString(key);
    } else {
        return GetSettingString(dict, key);
    }
}

template <class Kind>
void CommonSettingsHelper::write(const CNUBDictPlus& dict, const CVUSKStringAtom& key, const Kind& value) {
    if constexpr (std::is_same_v<Kind, bool>) {
        SetSettingBool(dict, key, value);
    } else if constexpr (std::is_same_v<Kind, std::int32_t>) {
        dict.PutInt(key, value);
    } else if constexpr (std::is_same_v<Kind, float>) {
        dict.PutFloat(key, value);
    } else if constexpr (std::is_same_v<Kind, CVUSKStringAtom>) {
        dict.PutString(key, value ? value.c_str() : "");
    } else {
        SetSettingString(dict, key, value);
    }
}

template <class Kind>
Kind CommonSettingsHelper::readShared(const CNUBDictPlus& formerHome, const CVUSKStringAtom& key,
                                      Kind withoutDictionary) const {
    return read<Kind>(fHalvorumDict.HasKey(key) ? fHalvorumDict : formerHome, key, withoutDictionary);
}

}  // namespace vorn::NUBHelpers
