#pragma once

#include <cstdint>

namespace vorn::platform {

// Whether the locale's font signature asks for right-to-left layout (Unicode-subset bit 123). False for an unknown one.
bool isRightToLeftLocale(std::uint32_t lcid);

}  // namespace vorn::platform
