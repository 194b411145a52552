#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "logging/log_config.h"

namespace vorn::LumbLogManager {

// Decides from the registry whether this process has a logger, and passes messages to it.
// Log may be called from any thread, but not while the logger is being replaced.
class LogManager {
public:
    class Logger {
    public:
        virtual ~Logger() = default;
        virtual void Log(int level, const std::string& message) = 0;
        virtual void Flush() = 0;
    };

    // Initializes the manager at its first use, and at the first after a shutdown.
    static LogManager& Instance();

    // These change uEnableLumbLogging and initialize anew. Enable throws a std::string when the value is refused.
    static void Enable(std::uint32_t mask);
    static void Disable();

    // Writes out what is queued and stops the logger's threads. Starts nothing when the manager was never used.
    static void Shutdown();

    // Reads the configuration and, when it has changed, replaces or drops the logger.
    void Initialize() noexcept;

    // Null while this process does not log; the other three then do nothing.
    std::shared_ptr<Logger> GetLogger() const { return fLogger; }
    void Log(int level, const std::string& message) const;
    void Flush() const;
    // Logs and empties the queues of silent_logs.h.
    void FlushSilentLogs() const;

private:
    LogManager() = default;
    static LogManager& storage();

    void reconfigure();
    void dropLogger();

    std::shared_ptr<Logger> fLogger;
    std::shared_ptr<LumbLogConfig> fConfig;
    bool fInitialised = false;
};

}  // namespace vorn::LumbLogManager
