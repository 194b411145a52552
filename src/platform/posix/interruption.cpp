#include <signal.h>
#include <time.h>
#include <unistd.h>

#include "platform/interruption.h"
#include "platform/interruption_state.h"

namespace vorn::platform {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

sigset_t stopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : kStopSignals) sigaddset(&signals, signal);
    return signals;
}

// What the thread blocked before its hold.
thread_local sigset_t tBlockedBefore;

void onStopRequest(int signal) {
    if (gStopRequests.fetch_add(1) == 0) return;
    takeEndingLock();
    if (const Removal* removal = gRemovedIfEndedAtOnce.load()) removeFromFolder(*removal);
    // Ends the program as the signal would have, once this handler returns and the signal is no longer blocked.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigaction(signal, &standard, nullptr);
    raise(signal);
}

}  // namespace

void pauseForEndingLock() noexcept {
    constexpr timespec kPause{0, 1'000'000};
    nanosleep(&kPause, nullptr);
}

// A signal that comes meanwhile waits, and is handled as soon as it is let through.
void keepStopRequestsFromThisThread() noexcept {
    const sigset_t signals = stopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, &tBlockedBefore);
}

void letStopRequestsReachThisThread() noexcept { pthread_sigmask(SIG_SETMASK, &tBlockedBefore, nullptr); }

void takeStopRequests() {
    struct sigaction handler {};
    handler.sa_handler = onStopRequest;
    // Without SA_RESTART, so that a wait in the system, say for the reader of a pipe, ends with the first request.
    handler.sa_flags = 0;
    // Nor does one handler interrupt another, which might hold the lock that it waits for.
    handler.sa_mask = stopSignals();
    for (const int signal : kStopSignals) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        // As under nohup. Ctrl+C is taken even where a shell ignores it for the programs that it starts in the
        // background, so that it can still cancel them.
        if (signal == SIGINT || before.sa_handler != SIG_IGN) sigaction(signal, &handler, nullptr);
    }
}

}  // namespace vorn::platform
