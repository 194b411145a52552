#include "platform/interruption.h"

#include "platform/file.h"
#include "platform/interruption_state.h"

namespace vorn::platform {

std::atomic<int> gStopRequests{0};
std::atomic<const std::filesystem::path::value_type*> gRemovedIfEndedAtOnce{nullptr};

bool stopRequested() { return gStopRequests.load() > 0; }

RemovedIfEndedAtOnce::RemovedIfEndedAtOnce(std::u16string_view path) : fFile(toNativePath(path)) {
    gRemovedIfEndedAtOnce.store(fFile.c_str());
}

RemovedIfEndedAtOnce::~RemovedIfEndedAtOnce() { gRemovedIfEndedAtOnce.store(nullptr); }

}  // namespace vorn::platform
