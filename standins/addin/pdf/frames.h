// Exception frames: how an error leaves an entry.
#pragma once

#include <vorn/host/types.h>

#include <string>
#include <string_view>

namespace addin::pdf {

void pushFrame(void* context, HostRestoreProc restore) noexcept;
void popFrame() noexcept;

// Takes the innermost frame off and lets its restore procedure throw. Without a frame it throws `Error`.
[[noreturn]] void raiseInFrame(std::string_view complaint);

// Throws `Error` at the call that a test has chosen.
void countCall();

}  // namespace addin::pdf
