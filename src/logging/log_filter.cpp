#include "logging/log_filter.h"

namespace vorn::LumbLogManager {

std::unique_ptr<LogFilterNode> BuildLogFilter(std::string_view text) {
    if (text.empty()) return nullptr;
    auto root = std::make_unique<LogFilterNode>();
    LogFilterNode* node = root.get();
    for (const char byte : text) {
        if (byte == '|') {
            node->terminal = true;
            node = root.get();
            continue;
        }
        auto& child = node->children[byte];
        if (!child) child = std::make_unique<LogFilterNode>();
        node = child.get();
    }
    node->terminal = true;
    return root;
}

bool MatchLogFilter(const LogFilterNode& root, std::string_view message) {
    const std::size_t bracket = message.find(']');
    if (bracket == message.npos || bracket + 2 > message.size()) return false;

    const LogFilterNode* node = &root;
    for (const char byte : message.substr(bracket + 2)) {
        const auto child = node->children.find(byte);
        if (child == node->children.end()) return false;
        node = child->second.get();
        if (node->terminal) return true;
    }
    return false;
}

}  // namespace vorn::LumbLogManager
