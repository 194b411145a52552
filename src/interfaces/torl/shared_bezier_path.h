#pragma once

#include "interfaces/slot.h"

namespace vorn {

struct _t_TORLSharedBezierPathInterface : ByName<"TORLSharedBezierPathInterface"> {
    VORN_UNTYPED_SLOT(NewPath, "TORLNewSharedBezierPathProc");
    VORN_UNTYPED_SLOT(Realloc, "TORLSharedBezierPathReallocProc");
    VORN_UNTYPED_SLOT(ReallocGlyphs, "TORLSharedBezierPathReallocGlyphsProc");
    VORN_UNTYPED_SLOT(Reset, "TORLSharedBezierPathResetProc");
    VORN_UNTYPED_SLOT(GetState, "TORLSharedBezierPathGetStateProc");
};

}  // namespace vorn
