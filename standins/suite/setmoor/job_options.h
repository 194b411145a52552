#pragma once

#include "standins/suite/nub/text_form.h"

namespace setmoor {

// One dictionary in the object library's text form, with every "(text)" made a text setting. The value is a
// `nub::Dict`, or null.
nub::Parsed parseJobOptions(std::string_view text);

}  // namespace setmoor
