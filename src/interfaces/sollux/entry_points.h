// The two functions that Sollux.dll exports. Everything else of it is reached by name through the binding.
#pragma once

#include <vorn/host_tables.h>

#include <cstdint>

#include "interfaces/slot.h"

namespace vorn {

// Not zero when it started. The record lives only for the call; the tables that it names stay.
using SolluxInitializeProc = std::int32_t(VUSKGetProcAddress lookup, const SolluxHostTables* host);
using SolluxTerminateProc = void();

inline constexpr char kSolluxInitialize[] = "SolluxInitialize";
inline constexpr char kSolluxTerminate[] = "SolluxTerminate";

}  // namespace vorn
