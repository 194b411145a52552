// Each function gives the null object when there is nothing to give.
#pragma once

#include "engine/standards/output_intent.h"
#include "host/object.h"

namespace vorn {

// A raise of the host is the caller's: an output intent must not pass for complete without its profile.
host::Object makeIccProfileStream(host::ObjectDocument objects, const IccProfileSpec& profile);

// These two also give it when the host raised.
host::Object makeIccBasedColorSpace(host::ObjectDocument objects, const IccProfileSpec& profile);

// The first ICC-based colour space of that many components among a page's resources.
host::Object findPageIccColorSpace(host::Object page, std::uint32_t components);

}  // namespace vorn
