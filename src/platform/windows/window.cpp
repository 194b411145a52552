/*
 * Dispatches the calling thread's waiting messages without blocking, and brings a window to the
 * front.
 */
#include "platform/window.h"

#include <windows.h>

namespace vorn::platform {

// `peekFlags` has to hold PM_REMOVE, or the loop would meet the same message again and again.
void pumpMessages(std::uint32_t peekFlags) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, peekFlags)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void bringToFront(HWND window) {
    if (window) SetForegroundWindow(window);
}

}  // namespace vorn::platform
