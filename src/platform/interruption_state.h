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

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<const void*>::is_always_lock_free &&
              std::atomic<bool>::is_always_lock_free);

// Taken by a `StopRequestsHeld`, and by a stop request before it ends the program, which never gives it back. Waits for
// it in steps that allocate nothing.
void takeEndingLock() noexcept;
void giveEndingLockBack() noexcept;
// The system's side: the wait between two tries for the lock, and what keeps the handlers of stop requests from running
// on this thread until they are let through again, so that none waits for a lock that its own thread holds.
void pauseForEndingLock() noexcept;
void keepStopRequestsFromThisThread() noexcept;
void letStopRequestsReachThisThread() noexcept;

// Allocates nothing, and may be called from a signal handler. False, with errno set, on failure.
bool removeFromFolder(const Removal& removal) noexcept;

}  // namespace vorn::platform
