#pragma once

#include <optional>
#include <string>

namespace vorn::host {

// The bytes of the installed ICC profile with this description; none when it cannot be found or read.
std::optional<std::string> readIccProfile(const char* description);

}  // namespace vorn::host
