/*
 * Writes log lines through spdlog's asynchronous logger to a rotating file. The constructor builds
 * the message filter and calls start, which makes the sink, the thread pool and the logger in that
 * order, as each needs the one before. Log drops what the level range or the filter refuses and
 * queues the rest. The pool and the logger's registration belong to spdlog's global state, which
 * StopThreads takes down.
 */
#include "logging/spd_logger.h"

#include <spdlog/async.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/file.h"
#include "platform/text.h"

namespace vorn::LumbLogManager {
namespace {

constexpr char kLoggerName[] = "LumbLogger";
constexpr char kLinePattern[] = "%^[%Y.%m.%d] [%H:%M:%S.%F] [%n:%l] [ProcessID:%P] [ThreadId:%t] %v%$";
constexpr std::uint32_t kMebibyte = 1 << 20;

// Levels are passed on by a plain cast, so both scales must have the same numbers.
static_assert(kTrace == SPDLOG_LEVEL_TRACE && kCritical == SPDLOG_LEVEL_CRITICAL);

// No line reaches a level above the scale.
spdlog::level::level_enum toSpdlog(std::uint32_t level) {
    // Anything above "off" becomes "off", and so does a negative level, which is a huge number
    // once unsigned.
    return static_cast<spdlog::level::level_enum>(std::min<std::uint32_t>(level, spdlog::level::off));
}

}  // namespace

SPDLogger::SPDLogger(const std::string& path, std::shared_ptr<LumbLogConfig> config)
    : fConfig(std::move(config)), fFilter(BuildLogFilter(fConfig->LogFilteringStr)) {
    fConfig->MaxFileSize = 1;
    try {
        start(path);
    } catch (...) {
        // The destructor does not run when a constructor throws, so a pool or registration that
        // start already made is removed here.
        StopThreads();
        throw;
    }
}

void SPDLogger::start(const std::string& path) {
    // Wide on Windows, where a narrow name would be read in the ANSI code page.
    const spdlog::filename_t file = platform::toNativePath(platform::fromUtf8(path)).native();
    const auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, fConfig->MaxFileSize * kMebibyte,
                                                                             fConfig->RotatingFiles);
    sink->set_pattern(kLinePattern);

    spdlog::init_thread_pool(fConfig->QueueSize, fConfig->WorkerThreads);
    fLogger = std::make_shared<spdlog::async_logger>(kLoggerName, sink, spdlog::thread_pool(),
                                                     spdlog::async_overflow_policy::overrun_oldest);
    // The periodic flush below reaches only registered loggers. Registering throws if the name is
    // still taken.
    spdlog::register_logger(fLogger);
    fLogger->set_level(toSpdlog(fConfig->LogLevel));
    if (fConfig->FlushPolicy == LumbLogConfig::kFlushOnLevel) {
        fLogger->flush_on(toSpdlog(fConfig->FlushLogLevel));
    } else {
        spdlog::flush_every(std::chrono::seconds(fConfig->FlushTimeout));
    }
}

void SPDLogger::Log(int level, const std::string& message) {
    // The range test also stops "off", which is a threshold and not a level for a line. Without a
    // filter every message passes.
    if (level < kTrace || level > kCritical || (fFilter && !MatchLogFilter(*fFilter, message))) return;
    // Passed as a view, the message is not read as a format string, so braces in it are written as
    // they are.
    fLogger->log(toSpdlog(level), spdlog::string_view_t(message));
}

void SPDLogger::Flush() { fLogger->flush(); }

void SPDLogger::StopThreads() { spdlog::shutdown(); }

}  // namespace vorn::LumbLogManager
