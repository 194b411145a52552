// The build machine's shell, reached directly or from inside Wine.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vorn::test {

// Runs a command to its end with its two outputs sent to files, and gives its exit status.
int runInShell(const std::vector<std::string>& command, const std::filesystem::path& out,
               const std::filesystem::path& err);

}  // namespace vorn::test
