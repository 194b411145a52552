#include <windows.h>

#include "platform/interruption.h"
#include "platform/interruption_state.h"

namespace vorn::platform {
namespace {

// The status of a program that Ctrl+C ended.
constexpr UINT kEndedByControlC = 0xC000013A;
// The system ends the program this long after the console was closed, or as soon as the handler returns.
constexpr DWORD kClosingGrace = 4000;

[[noreturn]] void endAtOnce() {
    takeEndingLock();
    if (const Removal* removal = gRemovedIfEndedAtOnce.load()) removeFromFolder(*removal);
    ExitProcess(kEndedByControlC);
}

// Runs on a thread of its own, which the system starts for each event.
BOOL WINAPI onConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) return FALSE;
    if (gStopRequests.fetch_add(1) > 0) endAtOnce();
    // The program has until then to cancel and clean up; ending normally ends this thread too.
    if (event == CTRL_CLOSE_EVENT) {
        Sleep(kClosingGrace);
        endAtOnce();
    }
    return TRUE;
}

}  // namespace

void pauseForEndingLock() noexcept { Sleep(1); }

// The handler runs on a thread of its own, which waits for the lock.
void keepStopRequestsFromThisThread() noexcept {}
void letStopRequestsReachThisThread() noexcept {}

// The system itself keeps Ctrl+C from a program that was started to ignore it.
void takeStopRequests() { SetConsoleCtrlHandler(onConsoleEvent, TRUE); }

}  // namespace vorn::platform
