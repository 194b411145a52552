#include "platform/live_objects.h"

namespace vorn::platform {

std::optional<std::size_t> liveSystemObjects() { return std::nullopt; }

}  // namespace vorn::platform
