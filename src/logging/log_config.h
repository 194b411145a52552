// The logging library's settings, which each user keeps in the registry.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vorn::LumbLogManager {

enum LogLevel : int { kTrace, kDebug, kInfo, kWarning, kError, kCritical };

// The fields bear the names of their registry values.
struct LumbLogConfig {
    // With any other policy, the file is flushed every FlushTimeout.
    static constexpr std::uint32_t kFlushOnLevel = 2;

    bool operator==(const LumbLogConfig&) const = default;

    std::uint32_t uEnableLumbLogging = 0;  // A bit for each kind of process that logs.
    std::uint32_t LogLevel = kInfo;
    std::uint32_t MaxFileSize = 5;  // MiB.
    std::uint32_t FlushPolicy = 1;
    std::uint32_t FlushLogLevel = kWarning;
    std::uint32_t FlushTimeout = 5;  // Seconds; 0 for never.
    std::uint32_t RotatingFiles = 3;
    std::uint32_t QueueSize = 8192;   // Not in the registry.
    std::uint32_t WorkerThreads = 1;  // Nor is this.
    std::string LogFilteringStr;
};

// What cannot be read keeps its default.
std::shared_ptr<LumbLogConfig> ReadLogConfig();

// uEnableLumbLogging alone. Writing does nothing when the key cannot be had, and throws a std::string when the value is
// refused.
std::uint32_t ReadLoggingEnableValue();
void WriteLoggingEnableValue(std::uint32_t mask);
void DeleteLoggingEnableValue();

// The user's consent to logging. Both create the key when it is missing, and throw a std::string when they cannot
// write.
inline constexpr std::uint32_t kConsentForThisProcess = 3;  // Is never stored, and holds until the process ends.
std::uint32_t GetLoggingConsent();
void SetLoggingConsent(std::uint32_t consent);

}  // namespace vorn::LumbLogManager
