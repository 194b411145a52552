// Requests that a console program stop: Ctrl+C, and what the system sends to the same end (SIGTERM and SIGHUP;
// under Windows Ctrl+Break and the console being closed).
#pragma once

#include <filesystem>
#include <memory>

#include "platform/file.h"

namespace vorn::platform {

struct Removal;

// From now on the first request is only noted, for `stopRequested`; where it comes as a signal, it also ends the wait
// of a call to the system, for a pipe to be opened at its other end, say, which then fails as interrupted. A second one
// ends the program at once, after it has removed the file that a `RemovedIfEndedAtOnce` names. A hang-up or a
// termination that the program was started to ignore stays ignored.
void takeStopRequests();
bool stopRequested();

// While it lives, a stop request that would end the program at once waits: what is done meanwhile, and named for
// removal, is done and named whole by then, and a name that turned out to be another's is named no more. The thread
// that holds them takes no stop request until then. Holds nest, and last only as long as a call to the system or two.
class StopRequestsHeld {
public:
    StopRequestsHeld();
    StopRequestsHeld(const StopRequestsHeld&) = delete;
    StopRequestsHeld& operator=(const StopRequestsHeld&) = delete;
    ~StopRequestsHeld();
};

// While it lives, ending the program at once removes the file of that name in `folder` first, if there is one. There is
// one at a time, and `folder` outlives it.
class RemovedIfEndedAtOnce {
public:
    RemovedIfEndedAtOnce(const Folder& folder, const std::filesystem::path& name);
    RemovedIfEndedAtOnce(const RemovedIfEndedAtOnce&) = delete;
    RemovedIfEndedAtOnce& operator=(const RemovedIfEndedAtOnce&) = delete;
    ~RemovedIfEndedAtOnce();

private:
    const std::filesystem::path fName;
    const std::unique_ptr<const Removal> fRemoval;
};

}  // namespace vorn::platform
