#pragma once

#include <gmock/gmock.h>

#include <string>

namespace vorn::test {

bool hasMatch(const std::string& text, const std::string& pattern);

// A POSIX extended expression. On Windows GoogleTest's own have no sets, groups or alternatives, and no dot that
// matches the end of a line. Slow on long texts.
MATCHER_P(ContainsPattern, pattern, "") { return hasMatch(arg, pattern); }

}  // namespace vorn::test
