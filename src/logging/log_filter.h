// The user's message filter: texts separated by '|', one of which must follow a message's first "] ".
#pragma once

#include <map>
#include <memory>
#include <string_view>

namespace vorn::LumbLogManager {

struct LogFilterNode {
    std::map<char, std::unique_ptr<LogFilterNode>> children;
    bool terminal = false;
};

// The root of a trie of the pieces. Null for an empty text, which filters nothing.
std::unique_ptr<LogFilterNode> BuildLogFilter(std::string_view text);

bool MatchLogFilter(const LogFilterNode& root, std::string_view message);

}  // namespace vorn::LumbLogManager
