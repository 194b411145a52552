#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standins/suite/nub/value.h"

namespace setmoor {

// One line for each violation of the schema's type "Setmoor", beginning with the path of the setting. A key that its
// dictionary's type does not name is a violation.
std::vector<std::string> findViolations(const nub::Value& settings, std::string_view schemaText);

}  // namespace setmoor
