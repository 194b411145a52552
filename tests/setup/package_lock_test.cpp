// The set-up that ./run, ./test and CI share, against the machine's own apt-get.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "tests/pdf_support/readers.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

using testing::HasSubstr;

// The lock that apt-get takes for the package lists, as another package manager would hold it: a record lock.
class HeldLock {
public:
    explicit HeldLock(const std::filesystem::path& file) : fFile(open(file.c_str(), O_RDWR | O_CREAT, 0640)) {
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        EXPECT_EQ(fcntl(fFile, F_SETLK, &whole), 0);
    }
    ~HeldLock() { release(); }

    void release() {
        if (fFile >= 0) close(fFile);
        fFile = -1;
    }

private:
    int fFile;
};

TEST(Setup, WaitsWhileAnotherPackageManagerHoldsTheListsLock) {
    if (geteuid() != 0) GTEST_SKIP() << "apt-get would be run through sudo, which forgets the test's configuration";
    if (runCommand({"apt-get", "--version"}).status != 0) GTEST_SKIP() << "not a machine with apt-get";

    // Lists and a cache of their own, no sources and none of the machine's hooks: nothing is downloaded or run, and
    // the machine's own state is not touched.
    const std::filesystem::path lists = scratchDir() / "lists", configuration = scratchDir() / "apt.conf";
    std::filesystem::create_directories(lists / "partial");
    std::ofstream(scratchDir() / "sources.list");
    std::ofstream settings(configuration);
    settings << "Dir::State::Lists \"" << lists.string() << "\";\n";
    for (const auto& [setting, name] : {std::pair{"Dir::Cache", "cache"},
                                        {"Dir::Etc::SourceParts", "sources.list.d"},
                                        {"Dir::Etc::Parts", "conf.d"}}) {
        const std::filesystem::path folder = scratchDir() / name;
        std::filesystem::create_directories(folder);
        settings << setting << " \"" << folder.string() << "\";\n";
    }
    settings << "Dir::Etc::SourceList \"" << (scratchDir() / "sources.list").string() << "\";\n";
    settings.close();

    HeldLock lock(lists / "lock");
    std::jthread otherManager([&lock] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        lock.release();
    });
    const CommandResult updated =
        runCommand({"env", "APT_CONFIG=" + configuration.string(), "root=" + sourceDir().string(), "bash", "-c",
                    "source \"$root/cmake/setup.sh\" && apt_get update -qq"});
    EXPECT_EQ(updated.status, 0) << updated.err;
    EXPECT_THAT(updated.err, HasSubstr("Waiting for another package manager to finish"));
}

}  // namespace
}  // namespace vorn::test
