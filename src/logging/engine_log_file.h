#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "platform/file.h"

namespace vorn {

// VornLogLevel, when the registry has it.
std::uint32_t ReadEngineLogLevel(std::uint32_t whenUnset);

// VornLogPath, or else the temporary folder.
std::u16string GetEngineLogDirectory();

// Holds VornEngine.log open for one conversion when the engine's log level is not 0.
// The engine's messages do not go there: LogEngineMessage hands them to the logging library.
class CEngineLog {
public:
    CEngineLog();

    bool enabled() const { return fLevel != 0; }
    std::uint32_t getLevel() const { return fLevel; }
    void setLevel(std::uint32_t level) { fLevel = level; }

    void lock() { fLock.lock(); }
    void unlock() { fLock.unlock(); }

    // The local time, as in "Fri Mar  1 14:05:09 2024".
    static std::string timestamp();
    void writeLine(const std::string& message);

private:
    platform::File fFile;
    std::recursive_mutex fLock;
    std::uint32_t fLevel;
};

}  // namespace vorn
