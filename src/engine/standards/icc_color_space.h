// Each function gives the null object when there is nothing to give, or the host raised.
#pragma once

#include "engine/standards/output_intent.h"
#include "host/object.h"

namespace vorn {

host::Object makeIccProfileStream(host::ObjectDocument objects, const IccProfileSpec& profile);
host::Object makeIccBasedColorSpace(host::ObjectDocument objects, const IccProfileSpec& profile);

// The first ICC-based colour space of that many components among a page's resources.
host::Object findPageIccColorSpace(host::Object page, std::uint32_t components);

}  // namespace vorn
