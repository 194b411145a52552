// The calling thread's windows. Where there are none, these do nothing.
#pragma once

#include <vorn/system_types.h>

#include <cstdint>

namespace vorn::platform {

// PM_REMOVE with PM_QS_INPUT: keyboard and mouse messages only.
inline constexpr std::uint32_t kRemoveInputMessages = 0x4070001;

// Dispatches the waiting messages that the flags select.
void pumpMessages(std::uint32_t peekFlags = kRemoveInputMessages);

void bringToFront(HWND window);

}  // namespace vorn::platform
