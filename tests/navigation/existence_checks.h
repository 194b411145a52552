// The paths that the engine asks the platform about, to learn whether a file is there.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorn::test {

// In UTF-8, since the last call. Nothing where the questions cannot be seen: a Windows engine holds a platform of its
// own.
std::optional<std::vector<std::string>> takeExistenceChecks();

}  // namespace vorn::test
