// What the handlers of stop requests share with the rest of the program. Both are free of locks, so that a signal
// handler may use them.
#pragma once

#include <atomic>
#include <filesystem>

namespace vorn::platform {

extern std::atomic<int> gStopRequests;
extern std::atomic<const std::filesystem::path::value_type*> gRemovedIfEndedAtOnce;

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<const void*>::is_always_lock_free);

}  // namespace vorn::platform
