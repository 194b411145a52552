#pragma once

#include <vorn/automation.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>

#include "platform/com_error.h"

namespace vorn::platform {

struct DestroySafeArray {
    void operator()(SAFEARRAY* array) const { SafeArrayDestroy(array); }
};
using SafeArray = std::unique_ptr<SAFEARRAY, DestroySafeArray>;

// Keeps an array locked and shows the elements of its first dimension.
template <class Element>
class SafeArrayLock {
public:
    explicit SafeArrayLock(SAFEARRAY* array) {
        if (!array || array->cDims == 0 || array->cbElements != sizeof(Element)) return;
        void* data = nullptr;
        fResult = SafeArrayAccessData(array, &data);
        if (FAILED(fResult)) return;
        fArray = array;
        fElements = {static_cast<Element*>(data), array->rgsabound[0].cElements};
    }
    SafeArrayLock(const SafeArrayLock&) = delete;
    SafeArrayLock& operator=(const SafeArrayLock&) = delete;
    ~SafeArrayLock() {
        if (fArray) SafeArrayUnaccessData(fArray);
    }

    // E_INVALIDARG for a null array or elements of another size. After a failure there are no elements.
    HRESULT result() const { return fResult; }
    std::span<Element> elements() const { return fElements; }

private:
    SAFEARRAY* fArray = nullptr;
    std::span<Element> fElements;
    HRESULT fResult = E_INVALIDARG;
};

// One dimension, counted from 0. Raises E_OUTOFMEMORY, or E_INVALIDARG when the type is not the element's.
template <class Element>
SafeArray makeSafeArray(VARTYPE type, std::span<const Element> elements) {
    SafeArray array(SafeArrayCreateVector(type, 0, static_cast<ULONG>(elements.size())));
    if (!array) throw ComError(E_OUTOFMEMORY);
    const SafeArrayLock<Element> lock(array.get());
    throwIfFailed(lock.result());
    std::ranges::copy(elements, lock.elements().begin());
    return array;
}

}  // namespace vorn::platform
