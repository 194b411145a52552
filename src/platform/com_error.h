#pragma once

#include <vorn/system_types.h>

#include <exception>
#include <stdexcept>

namespace vorn::platform {

// A failed HRESULT, raised.
class ComError : public std::runtime_error {
public:
    explicit ComError(HRESULT result);

    HRESULT result() const { return fResult; }

private:
    HRESULT fResult;
};

inline void throwIfFailed(HRESULT result) {
    if (FAILED(result)) throw ComError(result);
}

// True for a std::bad_alloc, and for E_OUTOFMEMORY raised. Null is no shortage.
bool isOutOfMemory(const std::exception_ptr& exception) noexcept;

}  // namespace vorn::platform
