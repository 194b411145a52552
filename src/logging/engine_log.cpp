#include "logging/engine_log.h"

namespace vorn {

CEngineLog* GetEngineLog() noexcept { return nullptr; }
void LogEngineMessage(CEngineLog*, std::string_view) noexcept {}
void CloseEngineLog() noexcept {}
void ShutDownLogging() noexcept {}

}  // namespace vorn
