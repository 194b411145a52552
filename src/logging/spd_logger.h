#pragma once

#include <memory>
#include <string>

#include "logging/log_filter.h"
#include "logging/log_manager.h"

namespace spdlog {
class logger;
}

namespace vorn::LumbLogManager {

// Queues lines for a worker thread, which appends them to a file that rotates at 1 MiB. The caller never waits for the
// disk: a full queue loses its oldest line. There is one at a time.
class SPDLogger final : public LogManager::Logger {
public:
    // The path is UTF-8. Sets the configuration's MaxFileSize to 1. Throws spdlog's exceptions, leaving no thread.
    SPDLogger(const std::string& path, std::shared_ptr<LumbLogConfig> config);

    void Log(int level, const std::string& message) override;
    void Flush() override;

    // Returns when the worker has written all that is queued. The file closes with its logger.
    static void StopThreads();

private:
    void start(const std::string& path);

    std::shared_ptr<LumbLogConfig> fConfig;
    std::unique_ptr<LogFilterNode> fFilter;
    std::shared_ptr<spdlog::logger> fLogger;
};

}  // namespace vorn::LumbLogManager
