#include "platform/interruption.h"

#include "platform/interruption_state.h"

namespace vorn::platform {

std::atomic<int> gStopRequests{0};
std::atomic<const Removal*> gRemovedIfEndedAtOnce{nullptr};

namespace {

std::atomic<bool> gEndingLocked{false};
thread_local int tHolds = 0;

}  // namespace

void takeEndingLock() noexcept {
    while (gEndingLocked.exchange(true)) pauseForEndingLock();
}

void giveEndingLockBack() noexcept { gEndingLocked.store(false); }

StopRequestsHeld::StopRequestsHeld() {
    if (tHolds++ > 0) return;
    keepStopRequestsFromThisThread();
    takeEndingLock();
}

StopRequestsHeld::~StopRequestsHeld() {
    if (--tHolds > 0) return;
    giveEndingLockBack();
    letStopRequestsReachThisThread();
}

bool stopRequested() { return gStopRequests.load() > 0; }

// Under a hold, so that a stop request on another thread never removes by a removal that is gone.
RemovedIfEndedAtOnce::RemovedIfEndedAtOnce(const Folder& folder, const std::filesystem::path& name)
    : fName(name), fRemoval(new Removal{folder.handle(), fName.c_str()}) {
    const StopRequestsHeld held;
    gRemovedIfEndedAtOnce.store(fRemoval.get());
}

RemovedIfEndedAtOnce::~RemovedIfEndedAtOnce() {
    const StopRequestsHeld held;
    gRemovedIfEndedAtOnce.store(nullptr);
}

}  // namespace vorn::platform
