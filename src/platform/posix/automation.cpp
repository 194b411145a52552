// The lives of BSTRs, safe arrays and variants.
#include <vorn/automation.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/posix/live_count.h"

namespace {

// Zeroed. Null when there is no memory.
void* allocate(std::size_t size) {
    void* block = std::calloc(1, size);
    if (block) ++vorn::platform::gLiveObjects;
    return block;
}

void deallocate(void* block) {
    --vorn::platform::gLiveObjects;
    std::free(block);
}

std::uint32_t* byteCountOf(BSTR text) { return reinterpret_cast<std::uint32_t*>(text) - 1; }

ULONG sizeOfElement(VARTYPE type) {
    switch (type) {
        case VT_I2:
        case VT_UI2:
        case VT_BOOL: return 2;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT:
        case VT_R4:
        case VT_ERROR: return 4;
        case VT_I8:
        case VT_UI8:
        case VT_R8:
        case VT_DATE:
        case VT_INT_PTR:
        case VT_UINT_PTR: return 8;
        default: return 0;
    }
}

// The elements follow the descriptor in the same block.
SAFEARRAY* newArray(ULONG elementSize, SAFEARRAYBOUND bound) {
    auto* array = static_cast<SAFEARRAY*>(allocate(sizeof(SAFEARRAY) + std::size_t{elementSize} * bound.cElements));
    if (array) *array = {.cDims = 1, .cbElements = elementSize, .pvData = array + 1, .rgsabound = {bound}};
    return array;
}

bool ownsArray(const VARIANT& value) { return (value.vt & (VT_ARRAY | VT_BYREF)) == VT_ARRAY; }

IUnknown* objectIn(const VARIANT& value) {
    if (value.vt == VT_DISPATCH) return value.pdispVal;
    return value.vt == VT_UNKNOWN ? value.punkVal : nullptr;
}

}  // namespace

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    if (length >= std::numeric_limits<std::uint32_t>::max() / sizeof(OLECHAR)) return nullptr;
    const std::size_t size = length * sizeof(OLECHAR);
    auto* byteCount = static_cast<std::uint32_t*>(allocate(sizeof(std::uint32_t) + size + sizeof(OLECHAR)));
    if (!byteCount) return nullptr;
    *byteCount = static_cast<std::uint32_t>(size);
    const auto copy = reinterpret_cast<BSTR>(byteCount + 1);
    if (text) std::copy_n(text, length, copy);
    return copy;
}

UINT SysStringLen(BSTR text) { return text ? *byteCountOf(text) / sizeof(OLECHAR) : 0; }

void SysFreeString(BSTR text) {
    if (text) deallocate(byteCountOf(text));
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count) {
    const ULONG elementSize = sizeOfElement(type);
    return elementSize == 0 ? nullptr : newArray(elementSize, {count, lowerBound});
}

HRESULT SafeArrayCopy(SAFEARRAY* from, SAFEARRAY** to) {
    if (!to) return E_INVALIDARG;
    *to = nullptr;
    if (!from) return S_OK;
    *to = newArray(from->cbElements, from->rgsabound[0]);
    if (!*to) return E_OUTOFMEMORY;
    std::memcpy((*to)->pvData, from->pvData, std::size_t{from->cbElements} * from->rgsabound[0].cElements);
    return S_OK;
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
    if (!array) return S_OK;
    if (array->cLocks > 0) return DISP_E_ARRAYISLOCKED;
    deallocate(array);
    return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
    if (!array || !data) return E_INVALIDARG;
    ++array->cLocks;
    *data = array->pvData;
    return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
    if (!array) return E_INVALIDARG;
    if (array->cLocks == 0) return E_UNEXPECTED;
    --array->cLocks;
    return S_OK;
}

void VariantInit(VARIANT* value) { value->vt = VT_EMPTY; }

HRESULT VariantClear(VARIANT* value) {
    if (!value) return E_INVALIDARG;
    if (ownsArray(*value)) {
        if (const HRESULT result = SafeArrayDestroy(value->parray); FAILED(result)) return result;
    } else if (value->vt == VT_BSTR) {
        SysFreeString(value->bstrVal);
    } else if (IUnknown* object = objectIn(*value)) {
        object->Release();
    }
    value->vt = VT_EMPTY;
    return S_OK;
}

HRESULT VariantCopy(VARIANT* to, const VARIANT* from) {
    if (!to || !from) return E_INVALIDARG;
    if (to == from) return S_OK;
    if (const HRESULT result = VariantClear(to); FAILED(result)) return result;

    VARIANT copy = *from;
    if (ownsArray(copy)) {
        if (const HRESULT result = SafeArrayCopy(from->parray, &copy.parray); FAILED(result)) return result;
    } else if (copy.vt == VT_BSTR && copy.bstrVal) {
        copy.bstrVal = SysAllocStringLen(from->bstrVal, SysStringLen(from->bstrVal));
        if (!copy.bstrVal) return E_OUTOFMEMORY;
    } else if (IUnknown* object = objectIn(copy)) {
        object->AddRef();
    }
    *to = copy;
    return S_OK;
}
