#include "platform/com_error.h"

#include <cstdio>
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

}  // namespace vorn::platform
