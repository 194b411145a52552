#include "tests/support/folders.h"

#include <gtest/gtest.h>

namespace vorn::test {

std::filesystem::path sourceDir() { return std::filesystem::absolute(VORN_SOURCE_DIR); }
std::filesystem::path buildDir() { return std::filesystem::absolute(VORN_BUILD_DIR); }
std::filesystem::path sharedDir() { return sourceDir().parent_path() / "shared"; }

std::filesystem::path scratchDir() {
    static const testing::TestInfo* emptiedFor = nullptr;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const auto folder = buildDir() / "scratch" / test->test_suite_name() / test->name();
    if (emptiedFor != test) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        emptiedFor = test;
    }
    return folder;
}

}  // namespace vorn::test
