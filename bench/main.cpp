// vorn-bench [--big-page] [FOLDER]: generates long documents, converts them and holds the costs against the project's
// targets; with --big-page, only the page of some 100 MB. The exit status is 1 when a target is missed, and 2 when
// nothing could be measured.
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
// A standard makes the big page take some 20 s.
constexpr int kStandardRounds = 2;
constexpr double kUnmeasured = std::numeric_limits<double>::infinity();

// One kind of document at two sizes, `size` and ten times that.
struct Shape {
    const char* name;
    void (*write)(examples::Example, int);
    int size;
};

// The drawing of the report's second page this many times over is some 100 MB.
constexpr int kBigPageRepeats = 3000;
// The big page goes through each of them tagged, and through PDF/X, which needs no tags, bare as well.
constexpr const char* kStandards[] = {"a1a", "a1b", "a2a", "a2b", "a3a", "a3b", "x1a", "x3"};
constexpr const char* kBareStandards[] = {"x1a", "x3"};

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

    Document(const fs::path& root, std::string name, const std::function<void(const fs::path&)>& write,
             Conversion conversion = {})
        : fName(std::move(name)), fFolder(root / fName), fConversion(conversion) {
        fs::remove_all(fFolder);
        // A child's peak memory starts from its parent's, so this process must stay small.
        inChildProcess([&] { write(fFolder); });
    }

    // The same files, converted otherwise.
    Document(const Document& written, std::string name, Conversion conversion)
        : fName(std::move(name)), fFolder(written.fFolder), fConversion(conversion) {}

    void measure() {
        const Cost cost = convert(fFolder, fConversion);
        fCost = {std::min(fCost.milliseconds, cost.milliseconds), std::max(fCost.megabytes, cost.megabytes),
                 fCost.refused || cost.refused};
    }

    void measureFloor() { fFloor = std::min(fFloor, readAndDeflate(fFolder)); }

    void print() const {
        std::printf("%-18s %9.1f ms %7.0f MB", fName.c_str(), fCost.milliseconds, fCost.megabytes);
        if (fFloor != kUnmeasured) std::printf(" %9.1f ms", fFloor);
        std::printf(fCost.refused ? "  refused\n" : "\n");
    }

    const std::string& name() const { return fName; }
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
    Conversion fConversion;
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

// The peak memory of converting the big page, against its size, in each way that the targets name.
bool measureBigPage(const fs::path& root) {
    std::printf("%-18s %12s %10s\n", "best of five", "time", "memory");
    const auto writeBigPage = [](const fs::path& folder) { writeRepeatedPage(folder, kBigPageRepeats); };
    Document bigPage(root, "big page", writeBigPage, {.bare = true});
    Document bigTaggedPage(root, "big page, tagged", writeBigPage);
    for (int round = 0; round < kRounds; ++round) {
        for (Document* document : {&bigPage, &bigTaggedPage}) document->measure();
    }
    bigPage.print();
    bigTaggedPage.print();

    std::vector<Document> standards;
    for (const char* standard : kStandards)
        standards.emplace_back(bigTaggedPage, std::string("tagged, ") + standard, Conversion{.standard = standard});
    for (const char* standard : kBareStandards)
        standards.emplace_back(bigPage, std::string("bare, ") + standard,
                               Conversion{.bare = true, .standard = standard});
    for (int round = 0; round < kStandardRounds; ++round) {
        for (Document& document : standards) document.measure();
    }
    std::printf("%-18s\n", "best of two");
    for (const Document& document : standards) document.print();

    const double size = bigPage.metafileMegabytes();
    std::printf("\n%-36s %8s %8s\n", "target", "measured", "limit");
    bool met = holds("big page, peak memory / its size", bigPage.memory() / size, 4);
    met &= holds("big page tagged, peak / its size", bigTaggedPage.memory() / size, 4);
    for (const Document& document : standards)
        met &= holds(("big page " + document.name() + ", peak / size").c_str(), document.memory() / size, 4);
    return met;
}

bool measureAll(const fs::path& root) {
    std::printf("%-18s %12s %10s %12s\n", "best of five", "time", "memory", "floor");
    Document onePage(root, {"page", writeChapters}, 1);
    for (int round = 0; round < kRounds; ++round) onePage.measure();
    onePage.print();
    const Pair pages(root, kPages, true);
    const Pair cells(root, kCells);
    for (const Shape& shape : kOtherShapes) Pair(root, shape);
    std::printf("\n%-36s %8s %8s\n", "target", "measured", "limit");
    bool met = holds("200 pages / their floor", pages.small.time() / pages.small.floor(), 7);
    met &= holds("2,000 pages / 200 pages", pages.growth(), 11);
    met &= holds("2,000 pages, peak memory in MB", pages.large.memory(), 400);
    met &= holds("one page, time in ms", onePage.time(), 50);
    met &= holds("20,000 cells / 2,000 cells", cells.growth(), 12);
    std::printf("\n");
    return measureBigPage(root) && met;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const bool bigPageOnly = argc > 1 && argv[1] == std::string_view("--big-page");
    const int folders = argc - 1 - bigPageOnly;
    if (folders > 1) {
        std::fprintf(stderr, "usage: vorn-bench [--big-page] [FOLDER]\n");
        return 2;
    }
    const bool keep = folders == 1;
    const fs::path root =
        keep ? argv[argc - 1] : fs::temp_directory_path() / ("vorn-bench-" + std::to_string(getpid()));
    int status = 2;
    try {
        status = (bigPageOnly ? bench::measureBigPage(root) : bench::measureAll(root)) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vorn-bench: %s\n", error.what());
    }
    if (!keep) fs::remove_all(root);
    return status;
}
