#include "tests/support/patterns.h"

#include <regex>

namespace vorn::test {

bool hasMatch(const std::string& text, const std::string& pattern) {
    return std::regex_search(text, std::regex(pattern, std::regex::extended));
}

}  // namespace vorn::test
