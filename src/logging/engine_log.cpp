#include "logging/engine_log.h"

#include <fmt/format.h>

#include <memory>

#include "logging/engine_log_file.h"
#include "logging/log_manager.h"

namespace vorn {
namespace {

using LumbLogManager::LogManager;

std::unique_ptr<CEngineLog> gEngineLog;

// No fault of the log may cost a conversion anything.
void quietly(auto action) noexcept {
    try {
        action();
    } catch (...) {
    }
}

template <class... Values>
void EmitEngineLogMessage(int level, fmt::format_string<Values...> format, Values&&... values) {
    const LogManager& manager = LogManager::Instance();
    if (manager.GetLogger()) manager.Log(level, fmt::format(format, std::forward<Values>(values)...));
}

}  // namespace

CEngineLog* GetEngineLog() noexcept {
    if (gEngineLog) return gEngineLog.get();
    quietly([] {
        gEngineLog = std::make_unique<CEngineLog>();
        if (const std::uint32_t mask = LumbLogManager::ReadLoggingEnableValue()) LogManager::Enable(mask);
    });
    return gEngineLog.get();
}

void LogEngineMessage(CEngineLog*, std::string_view message) noexcept {
    quietly([&] {
        EmitEngineLogMessage(LumbLogManager::kInfo, "[Version:{}] [{}]{}[{}] {}", VORN_VERSION, "msg", "[FOLVANE] ",
                             "VornEngine", message);
    });
}

void LogEngineMessage(std::string_view message, std::int64_t number) noexcept {
    quietly([&] { LogEngineMessage(fmt::format("{}{} .", message, number)); });
}

void CloseEngineLog() noexcept { gEngineLog.reset(); }

void ShutDownLogging() noexcept {
    CloseEngineLog();
    quietly(LogManager::Shutdown);
}

}  // namespace vorn
