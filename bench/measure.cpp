/*
 * Takes the time and peak memory of work by running it in a forked child and waiting for it.
 * Conversions replace that child with the converter, so its memory is counted apart from this
 * process. The floor is measured differently: it reads and deflates the metafiles in this process
 * and takes the time alone.
 */
#include "bench/measure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// _exit skips the exit handlers and the stdio buffers that the child inherited, which could
// otherwise be written out a second time. An exception becomes a message and a failing status,
// since it cannot cross to the parent.
[[noreturn]] void runAndExit(const std::function<void()>& work) {
    try {
        work();
        _exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        _exit(EXIT_FAILURE);
    }
}

// One for all files, so that the floor is not raised by setting zlib up for each.
class Deflater {
public:
    Deflater() { deflateInit(&fStream, Z_BEST_SPEED); }
    // A copy would share zlib's internal state, and both destructors would end it.
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    ~Deflater() { deflateEnd(&fStream); }

    // The reset keeps zlib's memory from the file before. deflateBound gives room for the worst
    // case, so one call with Z_FINISH can reach the end of the stream. The output is overwritten
    // by the next file.
    bool compress(std::vector<Bytef>& data) {
        deflateReset(&fStream);
        fOutput.resize(deflateBound(&fStream, data.size()));
        fStream.next_in = data.data();
        fStream.avail_in = static_cast<uInt>(data.size());
        fStream.next_out = fOutput.data();
        fStream.avail_out = static_cast<uInt>(fOutput.size());
        return deflate(&fStream, Z_FINISH) == Z_STREAM_END;
    }

private:
    z_stream fStream{};
    std::vector<Bytef> fOutput;
};

// vorn-convert's exit status when the engine fails a conversion.
constexpr int kEngineFailed = 3;

Cost costOfChild(const std::function<void()>& work, bool mayBeRefused) {
    const auto start = Clock::now();
    const pid_t child = fork();
    // The child never returns from here; everything below runs in the parent.
    if (child == 0) runAndExit(work);

    int status = 0;
    rusage usage{};
    // A child that a signal ended has no exit status and counts as failed, even where a refusal is
    // allowed.
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status))
        throw std::runtime_error("a child process failed");
    const bool refused = mayBeRefused && WEXITSTATUS(status) == kEngineFailed;
    if (WEXITSTATUS(status) != EXIT_SUCCESS && !refused) throw std::runtime_error("a child process failed");
    // Linux gives ru_maxrss in units of 1,024 bytes, and the result is in millions of bytes:
    // 250,000 becomes 256 MB.
    return {millisecondsSince(start), usage.ru_maxrss * 1024 / 1e6, refused};
}

}  // namespace

Cost inChildProcess(const std::function<void()>& work) { return costOfChild(work, false); }

Cost convert(const std::filesystem::path& folder, Conversion conversion) {
    const std::filesystem::path pdf = folder / "converted.pdf";
    std::filesystem::remove(pdf);
    std::vector<std::string> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".emf") inputs.push_back(entry.path());
    }
    // A directory is listed in no set order; sorting gives the converter the same order of pages
    // on each run.
    std::ranges::sort(inputs);
    if (!conversion.bare) inputs = {folder / "export.json"};

    // The array holds bare pointers into `pdf`, `inputs` and `conversion`, which must stay
    // unchanged until the child has started.
    std::vector<const char*> arguments{VORN_CONVERT, "--quiet", "-o", pdf.c_str()};
    if (conversion.standard) arguments.insert(arguments.end(), {"--standard", conversion.standard});
    for (const std::string& input : inputs) arguments.push_back(input.c_str());
    arguments.push_back(nullptr);
    return costOfChild(
        [&] {
            // execv returns only when it fails. The exception then ends the child with
            // EXIT_FAILURE, which differs from kEngineFailed and so is not taken for a refusal.
            execv(VORN_CONVERT, const_cast<char* const*>(arguments.data()));
            throw std::runtime_error("cannot start " VORN_CONVERT);
        },
        conversion.standard != nullptr);
}

double readAndDeflate(const std::filesystem::path& folder) {
    const auto start = Clock::now();
    Deflater deflater;
    std::vector<Bytef> metafile;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".emf") continue;
        metafile.resize(entry.file_size());
        std::ifstream file(entry.path(), std::ios::binary);
        if (!file.read(reinterpret_cast<char*>(metafile.data()), std::ssize(metafile)) || !deflater.compress(metafile))
            throw std::runtime_error("cannot deflate " + entry.path().string());
    }
    return millisecondsSince(start);
}

}  // namespace bench
