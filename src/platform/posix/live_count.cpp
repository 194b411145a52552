#include "platform/posix/live_count.h"

#include "platform/live_objects.h"

namespace vorn::platform {

std::atomic<std::size_t> gLiveObjects = 0;

std::optional<std::size_t> liveSystemObjects() { return gLiveObjects.load(); }

}  // namespace vorn::platform
