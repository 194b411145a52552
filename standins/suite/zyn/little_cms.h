// The colour engine's own context of Little CMS, for every profile and transform that the stand-ins make.
#pragma once

#include <lcms2.h>

namespace zyn {

// Lives as long as the library. Little CMS left to itself crashes where it cannot allocate the lock of a new profile;
// in this context such a profile has none, and none is shared between threads.
cmsContext littleCms();

}  // namespace zyn
