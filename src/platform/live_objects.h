#pragma once

#include <cstddef>
#include <optional>

namespace vorn::platform {

// How many BSTRs, safe arrays and metafiles the process holds, for finding leaks. Windows does not tell.
std::optional<std::size_t> liveSystemObjects();

}  // namespace vorn::platform
