#pragma once

#include <filesystem>

namespace vorn::test {

std::filesystem::path sourceDir();
std::filesystem::path buildDir();

// The sample documents beside the repository. Tests that read them skip themselves when the folder is not there.
std::filesystem::path sharedDir();

// An empty folder of the running test's own. It stays in the build tree, so that its files can be looked at.
std::filesystem::path scratchDir();

}  // namespace vorn::test
