// Plain values read from and written to object-library values. What cannot be read is reported and gives zero.
#pragma once

#include <variant>

#include "binding/objects/geometry.h"
#include "binding/objects/nub_dict.h"

namespace vorn::NUBHelpers {

// Hands the message to the binding library's error reporter.
void RaiseError(const char* message);

float makeFloat(const CNUBObject& object);
std::int32_t makeInt(const CNUBObject& object);
bool makeBool(const CNUBObject& object);

// The text of a string of either kind, or neither when the object is no string. It lives as long as the object.
using UserString = std::variant<std::monostate, const char*, const char16_t*>;
UserString makeUserString(const CNUBObject& object);

// Null when the object is no 8-bit string. The text lives as long as the object.
inline const char* makeCString(const CNUBObject& object) { return CNUBString(object).Get(); }

// Removes the key from every dictionary in a tree of dictionaries and arrays, and answers from how many.
std::uint32_t RemoveKeyRecursively(const CNUBObject& object, const CVUSKStringAtom& key);

class CNUBDictPlus : public CNUBDict {
public:
    // A new, empty dictionary.
    CNUBDictPlus() : CNUBDict(New()) {}
    explicit CNUBDictPlus(const CNUBObject& source, bool noError = false) : CNUBDict(source, noError) {}
    CNUBDictPlus(const CNUBDictPlus&) = default;
    CNUBDictPlus& operator=(const CNUBDictPlus&) = default;
    virtual ~CNUBDictPlus() = default;

    bool GetBool(Key key) const { return makeBool(Get(key)); }
    std::int32_t GetInt(Key key) const { return makeInt(Get(key)); }
    float GetFloat(Key key) const { return makeFloat(Get(key)); }
    // Null when the value is no string. The text lives as long as the value stays in the dictionary.
    const char* GetCString(Key key) const { return GetString(key).Get(); }

    void PutString(Key key, const char* text) const { Put(key, CNUBString(text)); }
    void PutFloat(Key key, float value) const { Put(key, CNUBNumber(value)); }
    void PutInt(Key key, std::int32_t value) const { Put(key, CNUBNumber(value)); }

    void PutPoint(Key key, const FloatPoint& point, bool asDictionary) const;
    void PutRect(Key key, const FloatRect& rect, bool asDictionary) const;
    void PutMatrix(Key key, const FloatMatrix& matrix, bool asDictionary) const;
};

class CNUBArrayPlus : public CNUBArray {
public:
    // A new, empty array.
    CNUBArrayPlus() : CNUBArray(New()) {}
    explicit CNUBArrayPlus(const CNUBObject& source, bool noError = false) : CNUBArray(source, noError) {}
    CNUBArrayPlus(const CNUBArrayPlus&) = default;
    CNUBArrayPlus& operator=(const CNUBArrayPlus&) = default;
    virtual ~CNUBArrayPlus() = default;
};

}  // namespace vorn::NUBHelpers
