#include <signal.h>
#include <unistd.h>

#include "platform/interruption.h"
#include "platform/interruption_state.h"

namespace vorn::platform {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

void onStopRequest(int signal) {
    if (gStopRequests.fetch_add(1) == 0) return;
    if (const Removal* removal = gRemovedIfEndedAtOnce.load()) removeFromFolder(*removal);
    // Ends the program as the signal would have, once this handler returns and the signal is no longer blocked.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigaction(signal, &standard, nullptr);
    raise(signal);
}

}  // namespace

void takeStopRequests() {
    struct sigaction handler {};
    handler.sa_handler = onStopRequest;
    // Without SA_RESTART, so that a wait in the system, say for the reader of a pipe, ends with the first request.
    handler.sa_flags = 0;
    sigemptyset(&handler.sa_mask);
    for (const int signal : kStopSignals) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        // As under nohup. Ctrl+C is taken even where a shell ignores it for the programs that it starts in the
        // background, so that it can still cancel them.
        if (signal == SIGINT || before.sa_handler != SIG_IGN) sigaction(signal, &handler, nullptr);
    }
}

}  // namespace vorn::platform
