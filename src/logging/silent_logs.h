// Messages held back, by kind, until LogManager::FlushSilentLogs writes them out.
#pragma once

#include <map>
#include <queue>
#include <string>
#include <string_view>

namespace vorn::LumbLogManager {

inline constexpr int kCefLogKind = 1;

struct SilentLog {
    int level;
    std::string message;
};
using SilentLogQueue = std::queue<SilentLog>;

// A static inside an inline function is one object for the whole program, so each file that
// includes this sees the same queues.
inline std::map<int, SilentLogQueue>& SilentLogQueues() {
    static std::map<int, SilentLogQueue> queues;
    return queues;
}

// An unseen kind gets an empty queue here. The reference stays valid while other kinds are added.
inline SilentLogQueue& GetSilentLogQueue(int kind) { return SilentLogQueues()[kind]; }

constexpr std::string_view SilentLogKindName(int kind) { return kind == kCefLogKind ? "CEF" : "None"; }
constexpr bool IsCefKindName(std::string_view name) { return name == SilentLogKindName(kCefLogKind); }

}  // namespace vorn::LumbLogManager
