#pragma once

#include "interfaces/torl/common.h"

namespace vorn {

// New ports start at 1.
struct _t_TORLNewResourcePortInterface : ByName<"TORLNewResourcePortInterface"> {
    VORN_SLOT(NewPort, "TORLNewResourcePortProc", VUSKErrorRef(VUSKContainer* port, TORLFlag));
};

struct _t_TORLResourcePortInterface : ByName<"TORLResourcePortInterface"> {
    VORN_UNTYPED_SLOT(HasTransparency, "TORLResourcePortHasTransparencyProc");
    VORN_UNTYPED_SLOT(HasNonNormalBlendModes, "TORLResourcePortHasNonNormalBlendModesProc");
    VORN_UNTYPED_SLOT(HasNonIsolatedBlends, "TORLResourcePortHasNonIsolatedBlendsProc");
    VORN_UNTYPED_SLOT(HasNonInkPreservingBlendModes, "TORLResourcePortHasNonInkPreservingBlendModesProc");
    VORN_UNTYPED_SLOT(HasOverPrint, "TORLResourcePortHasOverPrintProc");
    VORN_UNTYPED_SLOT(HasText, "TORLResourcePortHasTextProc");
    VORN_UNTYPED_SLOT(HasGradient, "TORLResourcePortHasGradientProc");
    VORN_UNTYPED_SLOT(HasGradientMesh, "TORLResourcePortHasGradientMeshProc");
    VORN_UNTYPED_SLOT(MarksProcessPlates, "TORLResourcePortMarksProcessPlatesProc");
    VORN_UNTYPED_SLOT(MarksProcessPlatesNonWhite, "TORLResourcePortMarksProcessPlatesNonWhiteProc");
    VORN_UNTYPED_SLOT(Has16BPCImage, "TORLResourcePortHas16BPCImageProc");
    VORN_UNTYPED_SLOT(Allow16BPCRasterPort, "TORLResourcePortAllow16BPCRasterPortProc");
    VORN_UNTYPED_SLOT(GetNthSpotColor, "TORLResourcePortGetNthSpotColorProcV2");
};

}  // namespace vorn
