#pragma once

#include <gmock/gmock.h>

#include <string>

namespace vorn::test {

bool hasMatch(const std::string& text, const std::string& pattern);

// For a regular expression with sets, groups or alternatives, which GoogleTest's own lack on Windows.
MATCHER_P(ContainsPattern, pattern, "") { return hasMatch(arg, pattern); }

}  // namespace vorn::test
