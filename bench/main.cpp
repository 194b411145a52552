// vorn-bench [FOLDER]: generates long documents, converts them and holds the costs against the project's targets.
// The exit status is 1 when a target is missed, and 2 when nothing could be measured.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "bench/documents.h"
#include "bench/measure.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 5;
constexpr double kUnmeasured = std::numeric_limits<double>::infinity();

// One kind of document at two sizes, `size` and ten times that.
struct Shape {
    const char* name;
    void (*write)(examples::Example, int);
    int size;
};

// The drawing of the report's second page this many times over is some 100 MB.
constexpr int kBigPageRepeats = 3000;

constexpr Shape kPages{"pages", writeChapters, 200};
constexpr Shape kCells{"cells", writeTableCells, 2000};
constexpr Shape kOtherShapes[] = {{"list items", writeListItems, 2000},
                                  {"links", writeLinks, 2000},
                                  {"bold runs", writeBoldRuns, 2000},
                                  {"bookmarks", writeBookmarks, 2000},
                                  {"sheets", writeSheets, 200}};

// A generated document, with the best time and the worst memory that it has shown.
class Document {
public:
    Document(const fs::path& root, const Shape& shape, int size)
        : Document(root, std::to_string(size) + " " + shape.name,
                   [&](const fs::path& folder) { shape.write(examples::Example(folder), size); }) {}

    // A bare document is converted from its metafiles alone, as untagged pages.
    Document(const fs::path& root, std::string name, const std::function<void(const fs::path&)>& write,
             bool bare = false)
        : fName(std::move(name)), fFolder(root / fName), fBare(bare) {
        fs::remove_all(fFolder);
        // A child's peak memory starts from its parent's, so this process must stay small.
        inChildProcess([&] { write(fFolder); });
    }

    void measure() {
        const Cost cost = convert(fFolder, fBare);
        fCost = {std::min(fCost.milliseconds, cost.milliseconds), std::max(fCost.megabytes, cost.megabytes)};
    }

    void measureFloor() { fFloor = std::min(fFloor, readAndDeflate(fFolder)); }

    void print() const {
        std::printf("%-18s %9.1f ms %7.0f MB", fName.c_str(), fCost.milliseconds, fCost.megabytes);
        if (fFloor != kUnmeasured) std::printf(" %9.1f ms", fFloor);
        std::printf("\n");
    }

    double time() const { return fCost.milliseconds; }
    double memory() const { return fCost.megabytes; }
    double floor() const { return fFloor; }
    double metafileMegabytes() const {
        std::uintmax_t bytes = 0;
        for (const auto& entry : fs::directory_iterator(fFolder)) {
            if (entry.path().extension() == ".emf") bytes += entry.file_size();
        }
        return bytes / 1e6;
    }

private:
    std::string fName;
    fs::path fFolder;
    bool fBare = false;
    Cost fCost{kUnmeasured, 0};
    double fFloor = kUnmeasured;
};

// The sizes take turns, so that a busy spell of the machine falls on both.
struct Pair {
    Pair(const fs::path& root, const Shape& shape, bool withFloor = false)
        : small(root, shape, shape.size), large(root, shape, 10 * shape.size) {
        for (int round = 0; round < kRounds; ++round) {
            for (Document* document : {&small, &large}) {
                document->measure();
                if (withFloor) document->measureFloor();
            }
        }
        small.print();
        large.print();
    }

    double growth() const { return large.time() / small.time(); }

    Document small, large;
};

bool holds(const char* what, double measured, double limit) {
    std::printf("%-36s %8.1f %8.0f   %s\n", what, measured, limit, measured <= limit ? "met" : "MISSED");
    return measured <= limit;
}

bool measureAll(const fs::path& root) {
    std::printf("%-18s %12s %10s %12s\n", "best of five", "time", "memory", "floor");
    Document onePage(root, {"page", writeChapters}, 1);
    for (int round = 0; round < kRounds; ++round) onePage.measure();
    onePage.print();
    const Pair pages(root, kPages, true);
    const Pair cells(root, kCells);
    for (const Shape& shape : kOtherShapes) Pair(root, shape);
    const auto writeBigPage = [](const fs::path& folder) { writeRepeatedPage(folder, kBigPageRepeats); };
    Document bigPage(root, "big page", writeBigPage, true);
    Document bigTaggedPage(root, "big page, tagged", writeBigPage);
    for (int round = 0; round < kRounds; ++round) {
        for (Document* document : {&bigPage, &bigTaggedPage}) document->measure();
    }
    bigPage.print();
    bigTaggedPage.print();

    std::printf("\n%-36s %8s %8s\n", "target", "measured", "limit");
    bool met = holds("200 pages / their floor", pages.small.time() / pages.small.floor(), 7);
    met &= holds("2,000 pages / 200 pages", pages.growth(), 11);
    met &= holds("2,000 pages, peak memory in MB", pages.large.memory(), 400);
    met &= holds("one page, time in ms", onePage.time(), 50);
    met &= holds("20,000 cells / 2,000 cells", cells.growth(), 12);
    met &= holds("big page, peak memory / its size", bigPage.memory() / bigPage.metafileMegabytes(), 4);
    met &= holds("big page tagged, peak / its size", bigTaggedPage.memory() / bigTaggedPage.metafileMegabytes(), 4);
    return met;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const bool keep = argc > 1;
    const fs::path root = keep ? argv[1] : fs::temp_directory_path() / ("vorn-bench-" + std::to_string(getpid()));
    int status = 2;
    try {
        status = bench::measureAll(root) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vorn-bench: %s\n", error.what());
    }
    if (!keep) fs::remove_all(root);
    return status;
}
