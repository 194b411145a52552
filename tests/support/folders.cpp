#include "tests/support/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace vorn::test {

std::filesystem::path sourceDir() { return std::filesystem::absolute(VORN_SOURCE_DIR); }
std::filesystem::path buildDir() { return std::filesystem::absolute(VORN_BUILD_DIR); }
std::filesystem::path sharedDir() { return sourceDir().parent_path() / "shared"; }

std::filesystem::path scratchDir() {
    static const testing::TestInfo* emptiedFor = nullptr;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    auto folder = buildDir() / "scratch" / test->test_suite_name() / test->name();
    // The same test may run at once in another code page.
    if (const char* codePage = std::getenv("VORN_CODE_PAGE")) folder += std::string(".InCodePage") + codePage;
    if (emptiedFor != test) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        emptiedFor = test;
    }
    return folder;
}

}  // namespace vorn::test
