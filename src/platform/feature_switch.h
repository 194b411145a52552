#pragma once

#include <string_view>

namespace vorn {

enum class FeatureDefault { On, Off };

// Reads a machine-wide switch from the registry, anew at every call.
bool IsFeatureEnabled(std::u16string_view name, FeatureDefault whenUnset);

}  // namespace vorn
