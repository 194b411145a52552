// What the handlers of stop requests share with the rest of the program. All of it is free of locks, so that a signal
// handler may use it.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>

namespace vorn::platform {

// A file to remove before the program ends at once: its name in the folder of that handle.
struct Removal {
    std::intptr_t folder;
    const std::filesystem::path::value_type* name;
};

extern std::atomic<int> gStopRequests;
extern std::atomic<const Removal*> gRemovedIfEndedAtOnce;

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<const void*>::is_always_lock_free);

// Allocates nothing, and may be called from a signal handler. False, with errno set, on failure.
bool removeFromFolder(const Removal& removal) noexcept;

}  // namespace vorn::platform
