// Plain values read from and written to object-library values. What cannot be read is reported and gives zero.
#pragma once

#include "binding/objects/nub_dict.h"

namespace vorn::NUBHelpers {

// Hands the message to the binding library's error reporter.
void RaiseError(const char* message);

float makeFloat(const CNUBObject& object);
std::int32_t makeInt(const CNUBObject& object);
bool makeBool(const CNUBObject& object);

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
    // Null when the value is no string. The text lives as long as the value stays in the dictionary.
    const char* GetCString(Key key) const { return GetString(key).Get(); }

    void PutString(Key key, const char* text) const { Put(key, CNUBString(text)); }
    void PutFloat(Key key, float value) const { Put(key, CNUBNumber(value)); }
    void PutInt(Key key, std::int32_t value) const { Put(key, CNUBNumber(value)); }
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
