// The host's exception frames.
#pragma once

#include <cstdint>
#include <utility>

#include "host/tables.h"

namespace vorn {

// What a raise of the host arrives as.
struct _miExceptionInfo {
    std::uint64_t unused = 0;
};

[[noreturn]] inline void ThrowHostException(void* /*context*/) { throw _miExceptionInfo{}; }

}  // namespace vorn

namespace vorn::host {

// Runs `step` in a frame. False when the host raised; other exceptions pass through.
template <class Step>
bool guarded(Step&& step) {
    coreProcs().pushExceptionFrame(nullptr, ThrowHostException);
    try {
        std::forward<Step>(step)();
    } catch (const _miExceptionInfo&) {
        // The host has taken the frame off.
        return false;
    } catch (...) {
        coreProcs().popExceptionFrame();
        throw;
    }
    coreProcs().popExceptionFrame();
    return true;
}

// What `query` answers in a frame, or `failure` when the host raised.
template <class Value, class Query>
Value guardedOr(Value failure, Query&& query) {
    Value result = std::move(failure);
    guarded([&] { result = std::forward<Query>(query)(); });
    return result;
}

// Ends the innermost frame, as an error of the host would.
inline void raiseError(std::int32_t code) { coreProcs().raiseError(code); }

inline void endExceptionHandler() { coreProcs().endExceptionHandler(); }

}  // namespace vorn::host
