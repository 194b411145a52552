/*
 * Reads, sets and calls members of an automation object that are known only by name. The three
 * public functions differ in the flags and extras they put in a NamedCall; invokeByName looks up
 * the member's id, packs the arguments and invokes it, a second time with other flags if the first
 * try fails. An unknown name or an argument that cannot be packed ends the call before anything is
 * invoked.
 */
#include "engine/exporters/by_name.h"

#include <vector>

namespace vorn {
namespace {

struct NamedCall {
    WORD flags;
    WORD widerFlags;
    VARIANT* result = nullptr;
    const VARIANT* putValue = nullptr;
    std::function<bool()> hasRun;
};

// 0 for a type that cannot be passed.
std::size_t valueSize(VARTYPE type) {
    // Sizes as in a 64-bit process, where pointers take 8 bytes.
    switch (type) {
        case VT_I2:
        case VT_BOOL:
        case VT_UI2: return 2;
        case VT_I4:
        case VT_R4:
        case VT_UI4: return 4;
        case VT_R8:
        case VT_DATE:
        case VT_BSTR:
        case VT_DISPATCH:
        case VT_VARIANT:
        case VT_UNKNOWN:
        case VT_ARRAY:
        case VT_ARRAY | VT_BYREF: return 8;
        default: return 0;
    }
}

HRESULT invokeByName(IDispatch* object, const char16_t* name, NamedCallArguments arguments, const NamedCall& call) {
    if (!object) return E_POINTER;

    auto* oleName = reinterpret_cast<LPOLESTR>(const_cast<char16_t*>(name));
    DISPID member = DISPID_UNKNOWN;
    const HRESULT found = object->GetIDsOfNames(IID_NULL, &oleName, 1, LOCALE_SYSTEM_DEFAULT, &member);
    if (FAILED(found)) return found;

    const UINT namedCount = call.putValue ? 1 : 0;
    // Slot 0 is kept for the value of a put, and the arguments follow it: a put with two arguments
    // gives value, second, first.
    std::vector<VARIANTARG> packed(namedCount + arguments.size());
    if (!PackVariantArgs(arguments, std::span(packed).subspan(namedCount))) return E_FAIL;
    // A plain copy that shares any string or object with the caller's value. Nothing here clears
    // it, so the caller stays the owner.
    if (call.putValue) packed.front() = *call.putValue;

    // Automation wants the new value of a property passed as a named argument with this id.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{packed.data(), call.putValue ? &named : nullptr, static_cast<UINT>(packed.size()),
                          namedCount};
    const auto invoke = [&](WORD flags) {
        return object->Invoke(member, IID_NULL, LOCALE_SYSTEM_DEFAULT, flags, &parameters, call.result, nullptr,
                              nullptr);
    };

    const HRESULT result = invoke(call.flags);
    return SUCCEEDED(result) || (call.hasRun && call.hasRun()) ? result : invoke(call.widerFlags);
}

}  // namespace

bool PackVariantArgs(NamedCallArguments arguments, std::span<VARIANTARG> packed) {
    auto slot = packed.rbegin();
    for (const NamedCallArgument& argument : arguments) {
        // Zeroed first, so a short value such as a 2-byte VT_I2 leaves no stray bytes behind it.
        VARIANTARG& out = *slot++ = VARIANTARG{};
        if (argument.type == VT_EMPTY) {
            out = platform::Variant::omitted().detach();
            continue;
        }
        const std::size_t size = valueSize(argument.type);
        if (size == 0) return false;
        out.vt = argument.type;
        std::memcpy(&out.llVal, &argument.bits, size);
    }
    return true;
}

HRESULT GetPropertyByName(IDispatch* object, const char16_t* name, platform::Variant& result,
                          NamedCallArguments arguments) {
    return invokeByName(object, name, arguments,
                        {DISPATCH_PROPERTYGET, DISPATCH_METHOD | DISPATCH_PROPERTYGET, result.put()});
}

HRESULT PutPropertyByName(IDispatch* object, const char16_t* name, const VARIANT& value, NamedCallArguments arguments) {
    // The second try replaces PROPERTYPUT by PROPERTYPUTREF, for members that are set by
    // reference.
    return invokeByName(object, name, arguments,
                        {DISPATCH_PROPERTYPUT, DISPATCH_METHOD | DISPATCH_PROPERTYPUTREF, nullptr, &value});
}

HRESULT CallMethodByName(IDispatch* object, const char16_t* name, platform::Variant& result,
                         NamedCallArguments arguments, const std::function<bool()>& hasRun) {
    return invokeByName(object, name, arguments,
                        {DISPATCH_METHOD, DISPATCH_METHOD | DISPATCH_PROPERTYGET, result.put(), nullptr, hasRun});
}

}  // namespace vorn
