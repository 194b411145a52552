#include "logging/log_manager.h"

#include "logging/process_identity.h"
#include "logging/silent_logs.h"
#include "logging/spd_logger.h"

namespace vorn::LumbLogManager {

LogManager& LogManager::storage() {
    static LogManager manager;
    return manager;
}

LogManager& LogManager::Instance() {
    LogManager& manager = storage();
    if (!manager.fInitialised) {
        manager.Initialize();
        manager.fInitialised = true;
    }
    return manager;
}

void LogManager::Enable(std::uint32_t mask) {
    WriteLoggingEnableValue(mask);
    Instance().Initialize();
}

void LogManager::Disable() {
    DeleteLoggingEnableValue();
    Instance().Initialize();
}

void LogManager::Shutdown() {
    storage().dropLogger();
    storage().fInitialised = false;
}

void LogManager::Initialize() noexcept {
    try {
        reconfigure();
    } catch (...) {
        // The process goes on without a log, and the next call tries again.
    }
}

void LogManager::reconfigure() {
    const std::shared_ptr<LumbLogConfig> config = ReadLogConfig();
    if (fConfig && *fConfig == *config) return;
    dropLogger();

    if (config->uEnableLumbLogging != 0) {
        static const std::string processName = GetProcessLogName();
        if (!LumbLogProcessTable(processName, config->uEnableLumbLogging)) return;
        const std::string path = BuildLogFilePath(processName);
        if (!path.empty()) fLogger = std::make_shared<SPDLogger>(path, config);
    }
    fConfig = config;
}

// The configuration goes with its logger: kept, it would make the same settings look like no change later.
void LogManager::dropLogger() {
    if (fLogger) SPDLogger::StopThreads();
    fLogger.reset();
    fConfig.reset();
}

void LogManager::Log(int level, const std::string& message) const {
    if (fLogger) fLogger->Log(level, message);
}

void LogManager::Flush() const {
    if (fLogger) fLogger->Flush();
}

void LogManager::FlushSilentLogs() const {
    for (auto& [kind, queue] : SilentLogQueues()) {
        const std::string heading = std::string("<<<<<<<<< Silent Logs for ").append(SilentLogKindName(kind));
        Log(kInfo, heading + " start >>>>>>>>>");
        for (; !queue.empty(); queue.pop()) Log(queue.front().level, queue.front().message);
        Log(kInfo, heading + " end >>>>>>>>>");
        Flush();
    }
    SilentLogQueues().clear();
}

}  // namespace vorn::LumbLogManager
