#pragma once

#include "standins/suite/nub/value.h"

namespace sollux {

// Reports and throws when the settings convert colours to a profile that cannot be had. The engine would go on without
// it, and leave every colour as it is.
void requireTargetProfile(const nub::Dict& settings);

}  // namespace sollux
