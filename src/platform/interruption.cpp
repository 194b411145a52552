#include "platform/interruption.h"

#include "platform/interruption_state.h"

namespace vorn::platform {

std::atomic<int> gStopRequests{0};
std::atomic<const Removal*> gRemovedIfEndedAtOnce{nullptr};

bool stopRequested() { return gStopRequests.load() > 0; }

RemovedIfEndedAtOnce::RemovedIfEndedAtOnce(const Folder& folder, std::u16string_view name)
    : fName(toNativePath(name)), fRemoval(new Removal{folder.handle(), fName.c_str()}) {
    gRemovedIfEndedAtOnce.store(fRemoval.get());
}

RemovedIfEndedAtOnce::~RemovedIfEndedAtOnce() { gRemovedIfEndedAtOnce.store(nullptr); }

}  // namespace vorn::platform
