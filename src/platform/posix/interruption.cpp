#include <signal.h>
#include <unistd.h>

#include "platform/interruption.h"
#include "platform/interruption_state.h"

namespace vorn::platform {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

void onStopRequest(int signal) {
    if (gStopRequests.fetch_add(1) == 0) return;
    if (const char* file = gRemovedIfEndedAtOnce.load()) unlink(file);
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
    handler.sa_flags = SA_RESTART;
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
