// Memory that runs out inside one of the libraries that the stand-ins rest on: the conversion fails and says so, or
// makes the same file, and the next one is not the worse for it.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "standins/suite/vusk/controls.h"
#include "tests/faults/allocations.h"
#include "tests/faults/trial.h"
#include "tests/support/folders.h"

#ifndef _WIN32
#include <hb.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#endif

namespace vorn::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

#define SKIP_UNLESS_ALLOCATIONS_CAN_FAIL() \
    if (!canFailAllocations()) GTEST_SKIP() << "the allocator of this build cannot be stood in front of"

const std::vector<std::string> kHarfBuzz = {"libharfbuzz.so.0", "libharfbuzz-subset.so.0"};

// Shaping, the character map and the subset allocate anew for each conversion, once the faces are loaded.
TEST(Faults, HarfBuzzRunsOutOfMemoryAtEachAllocationOfAConversion) {
    SKIP_UNLESS_ALLOCATIONS_CAN_FAIL();
    FailingAllocations allocations(kHarfBuzz);
    Trial trial(pressJob());
    allocations.failFrom(0, false);
    trial.run();
    const std::size_t count = allocations.count();
    ASSERT_GT(count, 20u);

    for (std::size_t n = 1; n <= count; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(count));
        allocations.failFrom(n, false);
        const addin::Outcome outcome = trial.run();
        if (outcome.failure) {
            EXPECT_THAT(outcome.failure->cause, HasSubstr(vusk::kOutOfMemory));
        }
    }
    allocations.failFrom(0, false);
}

#ifndef _WIN32

std::string bytesOf(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

struct ChildEnd {
    bool passed = false;
    std::string report;
};

// Runs `body` in a copy of this process, which has loaded none of the libraries yet: what they keep is as new.
template <class Body>
ChildEnd inChild(const Body& body) {
    constexpr auto kDeadline = std::chrono::seconds(60);
    int ends[2];
    if (pipe(ends) != 0) return {false, "no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::string report;
        bool passed = false;
        try {
            passed = body(report);
        } catch (const std::exception& failure) {
            report = failure.what();
        }
        const ssize_t written = write(ends[1], report.data(), report.size());
        _exit(passed && written == std::ssize(report) ? 0 : 1);
    }
    close(ends[1]);
    ChildEnd end;
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    for (char block[4096];;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{.fd = ends[0], .events = POLLIN};
        const int ready = left.count() > 0 ? poll(&readable, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            kill(child, SIGKILL);
            end.report += " (it did not end within a minute)";
            break;
        }
        const ssize_t got = read(ends[0], block, sizeof block);
        if (got <= 0) break;
        end.report.append(block, static_cast<std::size_t>(got));
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    end.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (WIFSIGNALED(status)) end.report += " (it ended by signal " + std::to_string(WTERMSIG(status)) + ")";
    return end;
}

addin::Outcome convert(const Job& job, const fs::path& output) {
    return addIn().convert(*office::Application::open(job.description), job.request, output);
}

struct Library {
    const char* what;
    std::vector<std::string> files;
    // Whether one allocation may fail alone, the next succeeding, as where a large one finds no room.
    bool aloneToo;
};

// Little CMS itself crashes where some single allocations fail while making a transform, so memory stays short there.
const Library kLittleCms{"ColourProfilesAndTransforms", {"liblcms2.so.2"}, false};
const Library kHarfBuzzLibraries{"FacesShapingAndSubsets", kHarfBuzz, true};
// Fontconfig is left out: it ends the program where some of its allocations fail, and is therefore entered only with
// room to spare, which a shortage of its own alone would not respect.

// A sweep is dealt out to several tests, so that they can run side by side.
struct LibraryShare {
    const Library* library;
    std::size_t index, count;
};

void PrintTo(const LibraryShare& share, std::ostream* out) { *out << share.index + 1 << " of " << share.count; }

std::vector<LibraryShare> sharesOf(std::initializer_list<std::pair<const Library*, std::size_t>> countForEach) {
    std::vector<LibraryShare> shares;
    for (const auto& [library, count] : countForEach) {
        for (std::size_t index = 0; index < count; ++index) shares.push_back({library, index, count});
    }
    return shares;
}

using AShortageIsNotRemembered = testing::TestWithParam<LibraryShare>;

// The n-th allocation fails in the process's first conversion, which fills what the libraries keep, and each after it
// too or none; the next conversion of the same process makes the file that a process of its own does.
TEST_P(AShortageIsNotRemembered, ByTheNextConversion) {
    SKIP_UNLESS_ALLOCATIONS_CAN_FAIL();
    static char fixedTime[] = "SOURCE_DATE_EPOCH=1700000000";
    putenv(fixedTime);
    const Job job = pressJob();
    const fs::path sound = scratchDir() / "sound.pdf", output = scratchDir() / "out.pdf";

    // HarfBuzz makes its function tables at its first font and buffer, and keeps for the process the empty ones that it
    // makes when memory runs out; that no library above it can undo.
    const auto prepareHarfBuzz = [] {
        hb_buffer_destroy(hb_buffer_create());
        hb_font_destroy(hb_font_create(hb_face_get_empty()));
    };

    const ChildEnd first = inChild([&](std::string& report) {
        prepareHarfBuzz();
        FailingAllocations allocations(GetParam().library->files);
        const addin::Outcome outcome = convert(job, sound);
        report = outcome.failure ? outcome.failure->cause : std::to_string(allocations.count());
        return !outcome.failure;
    });
    ASSERT_TRUE(first.passed) << first.report;
    const std::size_t count = std::stoul(first.report);
    ASSERT_GT(count, 10u);

    const std::string wanted = bytesOf(sound);
    const std::vector<bool> modes = GetParam().library->aloneToo ? std::vector{true, false} : std::vector{true};
    for (std::size_t n = 1 + GetParam().index; n <= count; n += GetParam().count) {
        for (const bool lasting : modes) {
            const ChildEnd end = inChild([&](std::string& report) {
                prepareHarfBuzz();
                FailingAllocations allocations(GetParam().library->files);
                allocations.failFrom(n, lasting);
                const addin::Outcome starved = convert(job, output);
                allocations.failFrom(0, false);
                if (starved.failure && !vusk::tellsOfShortage(starved.failure->cause)) {
                    report = "the shortage was told as: " + starved.failure->cause;
                } else if (!starved.failure && bytesOf(output) != wanted) {
                    report = "the file was made otherwise";
                } else if (const addin::Outcome next = convert(job, output); next.failure) {
                    report = "the next conversion failed: " + next.failure->cause;
                } else if (bytesOf(output) != wanted) {
                    report = "the next conversion made the file otherwise";
                }
                return report.empty();
            });
            EXPECT_TRUE(end.passed) << "allocation " << n << " of " << count << (lasting ? " on" : " alone") << ": "
                                    << end.report;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, AShortageIsNotRemembered,
                         testing::ValuesIn(sharesOf({{&kLittleCms, 4}, {&kHarfBuzzLibraries, 2}})),
                         [](const testing::TestParamInfo<LibraryShare>& share) {
                             return share.param.library->what + std::to_string(share.param.index + 1);
                         });

#endif

}  // namespace
}  // namespace vorn::test
