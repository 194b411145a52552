// The build machine's shell, reached directly or from inside Wine.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vorn::test {

// The file's name as the machine's programs know it. An argument that is a whole path needs no such help.
std::string shellPath(const std::filesystem::path& file);

// Runs a command to its end with its two outputs sent to files, and gives its exit status.
int runInShell(const std::vector<std::string>& command, const std::filesystem::path& out,
               const std::filesystem::path& err);

}  // namespace vorn::test
