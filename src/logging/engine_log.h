// The engine's way into the log. Nothing here throws, and a message costs next to nothing while logging is off.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorn {

class CEngineLog;

// The log of the running conversion. Its first use reads the registry and switches logging on when that asks for it.
CEngineLog* GetEngineLog() noexcept;

// By custom a message reads "Class::method:Text.".
void LogEngineMessage(CEngineLog* log, std::string_view message) noexcept;
inline void LogEngineMessage(std::string_view message) noexcept { LogEngineMessage(GetEngineLog(), message); }

// A message that ends in a number, a blank and a full stop.
void LogEngineMessage(std::string_view message, std::int64_t number) noexcept;

// Ends the conversion's log, so that the next conversion reads the registry again.
void CloseEngineLog() noexcept;

// Closes the log, writes out every queued line and stops the logger's threads. Must precede unloading the library.
void ShutDownLogging() noexcept;

}  // namespace vorn
