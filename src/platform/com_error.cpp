/*
 * Gives COM failures their message and recognises a shortage of memory in a stored exception.
 */
#include "platform/com_error.h"

#include <cstdio>
#include <new>
#include <string>

namespace vorn::platform {
namespace {

std::string describe(HRESULT result) {
    char text[32];
    std::snprintf(text, sizeof text, "COM error 0x%08X", static_cast<unsigned>(result));
    return text;
}

}  // namespace

ComError::ComError(HRESULT result) : std::runtime_error(describe(result)), fResult(result) {}

bool isOutOfMemory(const std::exception_ptr& exception) noexcept {
    // Rethrowing a null pointer is undefined, so it is answered first.
    if (!exception) return false;
    try {
        // The type of a stored exception can only be learnt by throwing and catching it.
        std::rethrow_exception(exception);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (const ComError& error) {
        return error.result() == E_OUTOFMEMORY;
    } catch (...) {
        return false;
    }
}

}  // namespace vorn::platform
