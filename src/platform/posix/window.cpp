#include "platform/window.h"

namespace vorn::platform {

void pumpMessages(std::uint32_t) {}

void bringToFront(HWND) {}

}  // namespace vorn::platform
