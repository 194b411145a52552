// VariantChangeType. Every conversion goes by way of a double, which holds each of the smaller numbers exactly.
#include <vorn/automation.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/bstr.h"
#include "platform/text.h"

namespace {

std::optional<double> parseNumber(BSTR source) {
    std::string text = vorn::platform::toUtf8(vorn::platform::bstrView(source));
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    if (text.starts_with('+')) text.erase(0, 1);

    double number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<double> numberIn(const VARIANT& value) {
    switch (value.vt) {
        case VT_EMPTY: return 0;
        case VT_I2:
        case VT_BOOL: return value.iVal;
        case VT_UI2: return value.uiVal;
        case VT_I4:
        case VT_INT: return value.lVal;
        case VT_UI4:
        case VT_UINT: return value.ulVal;
        case VT_R4: return value.fltVal;
        case VT_R8:
        case VT_DATE: return value.dblVal;
        case VT_BSTR: return parseNumber(value.bstrVal);
        default: return std::nullopt;
    }
}

// A half goes to the even neighbour.
template <class Integer>
HRESULT storeRounded(double number, Integer& to) {
    const double rounded = std::nearbyint(number);
    const bool fits = rounded >= std::numeric_limits<Integer>::min() && rounded <= std::numeric_limits<Integer>::max();
    if (!fits) return DISP_E_OVERFLOW;
    to = static_cast<Integer>(rounded);
    return S_OK;
}

HRESULT storeText(double number, VARTYPE sourceType, BSTR& to) {
    if (sourceType == VT_DATE) return DISP_E_TYPEMISMATCH;
    char digits[32];
    char* end = digits;
    if (sourceType != VT_EMPTY) {
        const int significant = sourceType == VT_R4 ? 7 : 15;
        const double value = number == 0 ? 0 : number;  // No minus sign on a zero.
        end = std::to_chars(digits, std::end(digits), value, std::chars_format::general, significant).ptr;
        std::replace(digits, end, 'e', 'E');
    }
    const std::u16string text(digits, end);
    to = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return to ? S_OK : E_OUTOFMEMORY;
}

// `to` already has the type that is asked for.
HRESULT convert(const VARIANT& from, VARIANT& to) {
    const std::optional<double> number = numberIn(from);
    if (!number) return DISP_E_TYPEMISMATCH;
    switch (to.vt) {
        case VT_I2: return storeRounded(*number, to.iVal);
        case VT_UI2: return storeRounded(*number, to.uiVal);
        case VT_I4:
        case VT_INT: return storeRounded(*number, to.lVal);
        case VT_UI4:
        case VT_UINT: return storeRounded(*number, to.ulVal);
        case VT_BSTR: return storeText(*number, from.vt, to.bstrVal);
        case VT_BOOL: to.boolVal = *number != 0 ? VARIANT_TRUE : VARIANT_FALSE; return S_OK;
        case VT_R8:
        case VT_DATE: to.dblVal = *number; return S_OK;
        case VT_R4:
            if (std::abs(*number) > std::numeric_limits<float>::max()) return DISP_E_OVERFLOW;
            to.fltVal = static_cast<float>(*number);
            return S_OK;
        default: return DISP_E_TYPEMISMATCH;
    }
}

}  // namespace

HRESULT VariantChangeType(VARIANT* to, const VARIANT* from, WORD, VARTYPE type) {
    if (!to || !from) return E_INVALIDARG;
    if (from->vt == type) return VariantCopy(to, from);

    VARIANT converted{.vt = type};
    HRESULT result = convert(*from, converted);
    if (FAILED(result)) return result;
    result = VariantClear(to);
    if (SUCCEEDED(result)) {
        *to = converted;
    } else {
        VariantClear(&converted);
    }
    return result;
}
