// Calls of an automation object's members by name.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <span>

#include "platform/variant.h"

namespace vorn {

// A value that a call borrows. VT_EMPTY stands for an argument that is left out.
struct NamedCallArgument {
    NamedCallArgument() = default;
    template <class Value>
    requires(sizeof(Value) <= sizeof(std::uint64_t)) NamedCallArgument(VARTYPE valueType, Value value)
        : type(valueType) {
        std::memcpy(&bits, &value, sizeof value);
    }

    VARTYPE type = VT_EMPTY;
    std::uint64_t bits = 0;
};
using NamedCallArguments = std::initializer_list<NamedCallArgument>;

// Objects differ in what they take a member for, so a call that fails is made once more with wider flags.
// Without an object each answers E_POINTER.
HRESULT GetPropertyByName(IDispatch* object, const char16_t* name, platform::Variant& result,
                          NamedCallArguments arguments = {});
HRESULT PutPropertyByName(IDispatch* object, const char16_t* name, const VARIANT& value,
                          NamedCallArguments arguments = {});
// `hasRun`, asked after a failure, keeps a method that did part of its work from doing it twice.
HRESULT CallMethodByName(IDispatch* object, const char16_t* name, platform::Variant& result,
                         NamedCallArguments arguments = {}, const std::function<bool()>& hasRun = {});

// Fills `packed`, last argument first. False for a type that cannot be passed.
bool PackVariantArgs(NamedCallArguments arguments, std::span<VARIANTARG> packed);

}  // namespace vorn
