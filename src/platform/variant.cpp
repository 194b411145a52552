#include "platform/variant.h"

#include <utility>

#include "platform/bstr.h"

namespace vorn::platform {

Variant::Variant(const VARIANT& value) : VARIANT{} { throwIfFailed(VariantCopy(this, const_cast<VARIANT*>(&value))); }

Variant Variant::ofBool(bool value) {
    Variant result;
    result.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    result.vt = VT_BOOL;
    return result;
}

Variant Variant::ofInt32(std::int32_t value, VARTYPE type) {
    Variant result;
    result.lVal = value;
    result.vt = type;
    return result;
}

Variant Variant::ofFloat(float value) {
    Variant result;
    result.fltVal = value;
    result.vt = VT_R4;
    return result;
}

Variant Variant::ofDouble(double value, VARTYPE type) {
    Variant result;
    result.dblVal = value;
    result.vt = type;
    return result;
}

Variant Variant::ofText(std::u16string_view text) {
    Variant result;
    result.bstrVal = allocateBstr(text);
    result.vt = VT_BSTR;
    return result;
}

Variant Variant::ofUnknown(IUnknown* object) {
    if (object) object->AddRef();
    Variant result;
    result.punkVal = object;
    result.vt = VT_UNKNOWN;
    return result;
}

Variant Variant::ofDispatch(IDispatch* object) {
    if (object) object->AddRef();
    Variant result;
    result.pdispVal = object;
    result.vt = VT_DISPATCH;
    return result;
}

Variant Variant::ofArray(VARTYPE elementType, SafeArray array) {
    Variant result;
    result.parray = array.release();
    result.vt = static_cast<VARTYPE>(VT_ARRAY | elementType);
    return result;
}

Variant Variant::omitted() {
    Variant result;
    result.scode = DISP_E_PARAMNOTFOUND;
    result.vt = VT_ERROR;
    return result;
}

Variant& Variant::operator=(Variant other) noexcept {
    std::swap<VARIANT>(*this, other);
    return *this;
}

VARIANT* Variant::put() {
    *this = Variant();
    return this;
}

VARIANT Variant::detach() noexcept { return std::exchange<VARIANT>(*this, {}); }

std::u16string_view Variant::text() const { return bstrView(vt == VT_BSTR ? bstrVal : nullptr); }

Variant Variant::changedTo(VARTYPE type) const {
    Variant result;
    throwIfFailed(VariantChangeType(&result, const_cast<Variant*>(this), 0, type));
    return result;
}

std::optional<Variant> Variant::tryChangeTo(VARTYPE type) const {
    Variant result;
    if (FAILED(VariantChangeType(&result, const_cast<Variant*>(this), 0, type))) return std::nullopt;
    return result;
}

}  // namespace vorn::platform
