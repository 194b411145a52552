// One conversion, run again and again while something goes wrong, each time over an older output file.
#pragma once

#include <gtest/gtest.h>

#include "tests/conversion_support/conversion.h"

namespace vorn::test {

struct Job {
    std::string name;
    office::Description description;
    addin::Request request;
};

// Small, but between them they reach tags, refinement, a list label, links, bookmarks, a note, pictures, a second
// attempt at a page, several passes, an empty last page, colour conversion and both kinds of standard.
Job wordJob();
Job excelJob();
Job powerPointJob();
// For print, in CMYK by an installed profile, with a word that is shaped.
Job pressJob();

// A sweep is dealt out to several tests, so that they can run side by side.
struct Share {
    Job (*job)();
    std::size_t index, count;

    static std::vector<Share> of(std::initializer_list<std::pair<Job (*)(), std::size_t>> countForEachJob);
    static std::string nameOf(const testing::TestParamInfo<Share>& share);
};

inline void PrintTo(const Share& share, std::ostream* out) { *out << share.index + 1 << " of " << share.count; }

class Trial {
public:
    // Converts once without a fault, to know what the file should be.
    explicit Trial(Job job);
    // Converts once more, and fails the test unless the file is the same again.
    ~Trial();

    addin::Request& request() { return fJob.request; }

    // Fails the test unless the code is a documented one, nothing is left alive, and either there is a failure and the
    // older file is untouched, or the new file draws exactly what it should and has what its standard demands.
    addin::Outcome run();

    std::size_t soundFileSize() const { return fSoundFile.size(); }

private:
    addin::Outcome convertOverOlderFile();

    Job fJob;
    std::filesystem::path fOutput;
    std::string fSoundFile;
    std::string fSoundEssentials;
};

}  // namespace vorn::test
