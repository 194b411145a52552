#pragma once

#include "binding/objects/nub_dict.h"
#include "settings/client_codes.h"

namespace vorn::NUBHelpers {

// A new dictionary with a value for every setting; empty when the object library cannot be had.
CNUBDict BuildDefaultJobOptions(std::int32_t clientCode);

}  // namespace vorn::NUBHelpers
