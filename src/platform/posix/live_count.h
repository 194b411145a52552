#pragma once

#include <atomic>
#include <cstddef>

namespace vorn::platform {

// What liveSystemObjects() reports.
extern std::atomic<std::size_t> gLiveObjects;

}  // namespace vorn::platform
