// What the stand-in binding library offers beyond the real one, to the program that plays the add-in and to tests.
// It is reached through one export, so that nobody has to link the library to use it.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace vusk {

enum class Severity {
    Note,     // The engine's own reports about settings that it read past.
    Warning,  // The conversion goes on, but the user should know.
    Failure,  // The document is not to be saved. The engine gives only a code for this, or does not notice.
};

// Begins a report that is about the job-options file. Any other is about the page that is being converted.
inline constexpr std::string_view kAboutJobOptions = "job options: ";

// The words of every report, error and complaint that memory ran out, and of the library's error for it. A report
// that holds them says that the document was made without memory that it needed.
inline constexpr std::string_view kOutOfMemory = "there is not enough memory";

inline bool tellsOfShortage(std::string_view message) { return message.find(kOutOfMemory) != message.npos; }

using Reporter = std::function<void(Severity, std::string_view message)>;

struct LiveCounts {
    long objects = 0;  // Containers, and whatever else derives from Tallied.
    long errors = 0;
    long buffers = 0;
    long atomReferences = 0;  // The engine's caches keep some of these two until it is unloaded.
    long memoryBlocks = 0;

    bool operator==(const LiveCounts&) const = default;
};

class Controls {
public:
    // Receives what the stand-ins report. Take it back, with an empty one, before its code is unloaded.
    virtual void setReporter(Reporter reporter) = 0;

    virtual LiveCounts liveCounts() const = 0;

    virtual void moveUnregisterCount() = 0;

    // Until another is hidden, the lookup and GetMethod do not find this proc name. Moves the unregister count.
    virtual void hideProc(std::string procName) = 0;

    // The proc names that the lookup and GetMethod were asked for since the last call.
    virtual std::set<std::string> takeRequestedProcs() = 0;

protected:
    ~Controls() = default;
};

inline constexpr char kControlsExport[] = "VUSKStandInControls";
using ControlsProc = Controls* (*)();

// For programs that link the library.
Controls& controls();

}  // namespace vusk
