// The host's exception frames.
#pragma once

#include <cstdint>
#include <stdexcept>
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

// For a change that would leave a page with content doubled or lost if it stopped half-way. A raise inside it is not
// for an enclosing frame to pass over: it fails the conversion.
template <class Change>
void indivisibly(Change&& change) {
    if (!guarded(std::forward<Change>(change))) throw std::runtime_error("The host raised while content was moved");
}

// Ends the innermost frame, as an error of the host would.
inline void raiseError(std::int32_t code) { coreProcs().raiseError(code); }

inline void endExceptionHandler() { coreProcs().endExceptionHandler(); }

}  // namespace vorn::host
