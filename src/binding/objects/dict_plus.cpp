#include "binding/objects/dict_plus.h"

#include "platform/numbers.h"

namespace vorn::NUBHelpers {

void RaiseError(const char* message) { ReportError(message, "NUBHelpers"); }

float makeFloat(const CNUBObject& object) { return static_cast<float>(CNUBNumber(object).Get()); }

std::int32_t makeInt(const CNUBObject& object) {
    const float number = makeFloat(object);
    const std::int32_t truncated = truncateToInt32(number);
    if (static_cast<float>(truncated) != number) RaiseError("Number was not an integer");
    return truncated;
}

bool makeBool(const CNUBObject& object) {
    if (CNUBNumber(object, kNoError)) {
        const std::int32_t number = makeInt(object);
        if (number != 0 && number != 1) RaiseError("Number was not a bool (0.0 or 1.0)");
        return number == 1;
    }
    if (const char* text = CNUBString(object, kNoError).Get()) {
        const std::string_view word = text;
        if (word == "True" || word == "true") return true;
        if (word != "False" && word != "false") RaiseError("String was not a bool (True or False)");
        return false;
    }
    RaiseError("NUBObject was not a bool (bad type)");
    return false;
}

UserString makeUserString(const CNUBObject& object) {
    if (const CNUBString bytes(object, kNoError); bytes) return bytes.Get();
    if (const CNUBUnicodeString unicode(object, kNoError); unicode) return unicode.Get();
    RaiseError("NUBObject in  makeUserString was not a string (bad type)");
    return {};
}

std::uint32_t RemoveKeyRecursively(const CNUBObject& object, const CVUSKStringAtom& key) {
    std::uint32_t removed = 0;
    if (const CNUBDict dict(object, kNoError); dict) {
        if (dict.HasKey(key)) {
            dict.Remove(key);
            ++removed;
        }
        for (const CVUSKStringAtom& other : dict.Keys()) removed += RemoveKeyRecursively(dict.Get(other), key);
    }
    for (const CNUBObject& element : CNUBArray(object, kNoError).Elements())
        removed += RemoveKeyRecursively(element, key);
    return removed;
}

}  // namespace vorn::NUBHelpers
