// Requests that a console program stop: Ctrl+C, and what the system sends to the same end (SIGTERM and SIGHUP;
// under Windows Ctrl+Break and the console being closed).
#pragma once

#include <filesystem>
#include <string_view>

namespace vorn::platform {

// From now on the first request is only noted, for `stopRequested`. A second one ends the program at once, after it
// has removed the file that a `RemovedIfEndedAtOnce` names. A hang-up or a termination that the program was started to
// ignore stays ignored.
void takeStopRequests();
bool stopRequested();

// While it lives, ending the program at once removes this file first. There is one at a time.
class RemovedIfEndedAtOnce {
public:
    explicit RemovedIfEndedAtOnce(std::u16string_view path);
    RemovedIfEndedAtOnce(const RemovedIfEndedAtOnce&) = delete;
    RemovedIfEndedAtOnce& operator=(const RemovedIfEndedAtOnce&) = delete;
    ~RemovedIfEndedAtOnce();

private:
    const std::filesystem::path fFile;
};

}  // namespace vorn::platform
