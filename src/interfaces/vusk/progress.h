// Progress objects, through which a library tells how far it is and learns whether to go on.
#pragma once

#include "interfaces/vusk/core.h"

namespace vorn {

using VUSKProgress = struct VUSKProgressRecord*;
using VUSKProgressUpdateProc = bool (*)(void* client, float fraction);

// A new progress object starts at 1.
struct _t_VUSKProgressInterface : ByName<"VUSKProgressInterface"> {
    VORN_UNTYPED_SLOT(NewNullProgress, "VUSKProgressNewNullProgressProc");
    VORN_SLOT(NewClientProgress, "VUSKProgressNewClientProgressProc",
              VUSKProgress(void* client, VUSKProgressUpdateProc, VUSKReleaseProc));
    VORN_SLOT(AddRef, "VUSKProgressAddRefProc", std::uint32_t(VUSKProgress));
    VORN_SLOT(Release, "VUSKProgressReleaseProc", void(VUSKProgress));
    VORN_UNTYPED_SLOT(Update, "VUSKProgressUpdateProc");
};

}  // namespace vorn
