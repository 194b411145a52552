// Asks the colour engine about a profile name.
#include <algorithm>

#include "settings/accessor/common_settings_helper.h"

namespace vorn::NUBHelpers {
namespace {

// Opens the lists one after another and stops at the first that has the name.
bool isInLists(std::initializer_list<ZYNListCode> codes, const CNUBObject& name) {
    return std::ranges::any_of(codes, [&](ZYNListCode code) {
        return CommonSettingsHelper::ProfileListContains(CZYNProfileList(code), name);
    });
}

}  // namespace

bool CommonSettingsHelper::ProfileListContains(const CZYNProfileList& list, const CNUBObject& name) {
    for (std::uint32_t i = 0, count = list.Count(); i < count; ++i) {
        // The whole description has to equal the name; a part of it does not match.
        if (CNUBString(list.Description(i).c_str()).IsEqual(name)) return true;
    }
    return false;
}

// The CMYK lists are asked only when neither RGB list has the name.
bool CommonSettingsHelper::IsKnownProfile(const CNUBObject& name) {
    return isInLists({ZYNListCode::RGBStandard, ZYNListCode::RGBOutput}, name) || IsKnownCMYKProfile(name);
}

bool CommonSettingsHelper::IsKnownCMYKProfile(const CNUBObject& name) {
    return isInLists({ZYNListCode::CMYKStandard, ZYNListCode::CMYKOutput}, name);
}

// Takes a name of either string kind. The name has to lead to a profile and the profile to a
// header; where a step yields nothing, the answer is false, as it is for a profile of another
// device class.
bool CommonSettingsHelper::IsOutputProfileName(const CNUBObject& name) {
    CZYNString description;
    if (const CNUBString bytes(name, kNoError); bytes) description = MakeZYNString(bytes.Get());
    if (const CNUBUnicodeString unicode(name, kNoError); unicode) description = MakeZYNString(unicode.Get());

    const CZYNProfile profile = description ? ZYNProfileFromDescription(description) : nullptr;
    const auto header = profile ? ZYNHeaderOf(profile) : std::nullopt;
    return header && header->deviceClass == kZYNOutputDeviceClass;
}

}  // namespace vorn::NUBHelpers
