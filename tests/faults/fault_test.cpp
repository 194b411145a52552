// Each thing that can go wrong, at each point where it can. `Trial::run` says what must hold afterwards.
#include <gmock/gmock.h>

#include "standins/addin/pdf/testing.h"
#include "tests/faults/trial.h"

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>

#include <csignal>
#endif

namespace vorn::test {
namespace {

// Converts once to count the library's calls, then again with the fault at each call of the share in turn.
template <class Check>
void atEachCallOfTheLibrary(const Share& share, void (*fault)(std::size_t call), const Check& check) {
    Trial trial(share.job());
    // Taken after the Trial is built, because its constructor already converts once; the
    // difference leaves just the calls of one run.
    const std::size_t before = addin::pdf::callCount();
    trial.run();
    const std::size_t calls = addin::pdf::callCount() - before;
    // With a count near zero the loop below would pass without having tried anything.
    ASSERT_GT(calls, 100u);

    // Calls are numbered from 1. Share index 1 of 4 tries calls 2, 6, 10 and so on, so the shares
    // together cover each call once.
    for (std::size_t call = 1 + share.index; call <= calls; call += share.count) {
        SCOPED_TRACE("call " + std::to_string(call) + " of " + std::to_string(calls));
        fault(call);
        check(trial.run());
    }
    // No call has the number 0, so nothing is armed when ~Trial converts once more and expects the
    // sound file.
    addin::pdf::raiseAtCall(0);
}

const auto kLibraryShares = testing::ValuesIn(Share::of({{wordJob, 4}, {excelJob, 1}, {powerPointJob, 2}}));

using TheHostRaises = testing::TestWithParam<Share>;

TEST_P(TheHostRaises, AtEachCall) {
    atEachCallOfTheLibrary(GetParam(), addin::pdf::raiseAtCall, [](const addin::Outcome& outcome) {
        EXPECT_TRUE(outcome.failure || !outcome.warnings.empty());
    });
}

INSTANTIATE_TEST_SUITE_P(Faults, TheHostRaises, kLibraryShares, Share::nameOf);

// Wherever the engine goes on after the library raised, a document that lacks what memory was wanted for is not saved.
using TheHostRunsOutOfMemory = testing::TestWithParam<Share>;

TEST_P(TheHostRunsOutOfMemory, AtEachCallAndTheFailureSaysSo) {
    atEachCallOfTheLibrary(GetParam(), addin::pdf::runOutOfMemoryAtCall, [](const addin::Outcome& outcome) {
        EXPECT_THAT(outcome.failure.value_or(office::Problem()).cause, testing::HasSubstr(vusk::kOutOfMemory));
    });
}

INSTANTIATE_TEST_SUITE_P(Faults, TheHostRunsOutOfMemory, kLibraryShares, Share::nameOf);

using AProcIsMissing = testing::TestWithParam<Share>;

TEST_P(AProcIsMissing, EachInTurn) {
    Trial trial(GetParam().job());
    vusk::Controls& suite = addIn().suiteControls();
    // The result is dropped on purpose: the set taken after the run should hold what that run
    // asked for, not what came before it.
    suite.takeRequestedProcs();
    suite.moveUnregisterCount();
    trial.run();
    const std::set<std::string> procs = suite.takeRequestedProcs();
    ASSERT_GT(procs.size(), 100u);

    std::size_t index = 0;
    for (const std::string& proc : procs) {
        // The index must advance before a proc is skipped. The set is sorted, so separate tests
        // number the same procs alike and their shares do not overlap.
        if (index++ % GetParam().count != GetParam().index) continue;
        SCOPED_TRACE(proc);
        suite.hideProc(proc);
        const addin::Outcome outcome = trial.run();
        EXPECT_THAT(outcome.failure.value_or(office::Problem()).cause, testing::EndsWith(proc));
    }
    suite.hideProc({});
}

INSTANTIATE_TEST_SUITE_P(Faults, AProcIsMissing, testing::ValuesIn(Share::of({{wordJob, 4}, {powerPointJob, 4}})),
                         Share::nameOf);

TEST(Faults, TheUserCancelsAtEachProgressReport) {
    for (Job job : {wordJob(), excelJob(), powerPointJob()}) {
        int reports = 0, cancelAt = 0;
        // The Trial copies the job, but the callback refers to the counters here, so they can be
        // changed between runs. While cancelAt is 0 no report matches it, and the Trial's first
        // conversion runs through and counts the reports.
        job.request.onProgress = [&](const addin::Progress&) { return ++reports != cancelAt; };
        Trial trial(job);
        ASSERT_GT(reports, 5);

        // Counting down leaves cancelAt at 0 after the loop, so the conversion in ~Trial is not
        // cancelled.
        for (cancelAt = reports; cancelAt > 0; --cancelAt) {
            SCOPED_TRACE(job.name + ", report " + std::to_string(cancelAt));
            reports = 0;
            const addin::Outcome outcome = trial.run();
            EXPECT_EQ(outcome.code, Code::Cancelled);
            EXPECT_TRUE(outcome.failure);
        }
    }
}

#if __has_include(<sys/resource.h>)

// While it lives, no file can grow beyond this size.
class FullDisk {
public:
    explicit FullDisk(std::size_t room) {
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &fUsual);
        // The hard limit stays as it was, since an unprivileged process could not raise it again
        // afterwards.
        const rlimit limit{room, fUsual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &fUsual); }

private:
    rlimit fUsual{};
};

TEST(Faults, TheDiskIsFullAtTheStartTheMiddleOrTheLastByte) {
    Job linearised = wordJob();
    linearised.request = {.jobOptions = preset("smallest")};
    for (const Job& job : {wordJob(), linearised}) {
        Trial trial(job);
        // Even the smallest room, 100 bytes, holds the 13 bytes of the older file, which is
        // written under the same limit.
        for (const std::size_t room : {std::size_t{100}, trial.soundFileSize() / 2, trial.soundFileSize() - 1}) {
            // The temporary lives to the end of the whole statement, so the limit covers the run
            // and is lifted before the checks.
            const addin::Outcome outcome = (FullDisk(room), trial.run());
            ASSERT_TRUE(outcome.failure) << room;
            EXPECT_EQ(outcome.failure->file.filename(), "out.pdf");
            EXPECT_EQ(outcome.failure->cause, std::generic_category().message(EFBIG));
        }
    }
}

#endif

}  // namespace
}  // namespace vorn::test
