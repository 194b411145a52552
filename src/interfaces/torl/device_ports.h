#pragma once

#include "interfaces/slot.h"

namespace vorn {

struct _t_TORLGDIPortInterface : ByName<"TORLGDIPortInterface"> {
    VORN_UNTYPED_SLOT(NewColorSpaceWinGDIPort, "TORLGDIPortNewColorSpaceWinGDIPortProc");
    VORN_UNTYPED_SLOT(IsWinGDIPort, "TORLGDIPortIsWinGDIPortProc");
    VORN_UNTYPED_SLOT(SetHDC, "TORLGDIPortSetHDCProc");
    VORN_UNTYPED_SLOT(SetColorSpace, "TORLGDIPortSetColorSpaceProc");
    VORN_UNTYPED_SLOT(SetSmoothShadeResolution, "TORLGDIPortSetSmoothShadeResolutionProc");
    VORN_UNTYPED_SLOT(SetProgress, "TORLGDIPortSetProgressProc");
};

struct _t_TORLTrapRecorderPortInterface : ByName<"TORLTrapRecorderPortInterface"> {
    VORN_UNTYPED_SLOT(NewPort, "TORLTrapRecorderPortNewPortProcV4");
    VORN_UNTYPED_SLOT(GetTrapDisplayList, "TORLTrapRecorderPortGetTrapDisplayListProc");
    VORN_UNTYPED_SLOT(GetVKETransParencyTrappingData, "TORLTrapRecorderPortGetVKETransParencyTrappingDataProc");
};

struct _t_TORLMultiPlexPortInterface : ByName<"TORLMultiPlexPortInterface"> {
    VORN_UNTYPED_SLOT(NullPort, "TORLMultiPlexPortNullPortV2Proc");
    VORN_UNTYPED_SLOT(NewPort, "TORLMultiPlexPortNewPortV2Proc");
    VORN_UNTYPED_SLOT(AppendPort, "TORLMultiPlexPortAppendPortProc");
    VORN_UNTYPED_SLOT(RemovePort, "TORLMultiPlexPortRemovePortProc");
};

}  // namespace vorn
