#pragma once

#include "interfaces/torl/common.h"

namespace vorn {

// New objects start at 1.
struct _t_TORLNewHalftoneInterface : ByName<"TORLNewHalftoneInterface"> {
    VORN_SLOT(NewHalftoneType1, "TORLNewHalftoneType1ProcV2",
              VUSKErrorRef(VUSKContainer* halftone, float frequency, float angle, VUSKContainer spotFunction,
                           std::uint8_t accurateScreens, VUSKContainer transferFunction, std::uint64_t));
    VORN_SLOT(NewHalftoneType5, "TORLNewHalftoneType5ProcV2",
              VUSKErrorRef(VUSKContainer* halftone, VUSKContainer, VUSKContainer, std::uint64_t));
    VORN_SLOT(NewHalftoneType6, "TORLNewHalftoneType6ProcV2",
              VUSKErrorRef(VUSKContainer* halftone, std::uint32_t, std::uint32_t, VUSKContainer thresholds,
                           VUSKContainer transferFunction, std::uint64_t));
    VORN_SLOT(NewHalftoneType10, "TORLNewHalftoneType10ProcV2",
              VUSKErrorRef(VUSKContainer* halftone, std::uint32_t, std::uint32_t, VUSKContainer thresholds,
                           VUSKContainer transferFunction, std::uint64_t));
    VORN_SLOT(NewHalftoneType16, "TORLNewHalftoneType16ProcV2",
              VUSKErrorRef(VUSKContainer* halftone, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                           VUSKContainer thresholds, VUSKContainer transferFunction, std::uint64_t));
};

// Results are lent.
struct _t_TORLHalftoneInterface : ByName<"TORLHalftoneInterface"> {
    VORN_UNTYPED_SLOT(GetType, "TORLHalftoneGetTypeProc");
    VORN_UNTYPED_SLOT(GetUniqueID, "TORLHalftoneGetUniqueIDProc");
    VORN_SLOT(GetParametersType1, "TORLHalftoneGetParametersType1Proc",
              VUSKErrorRef(VUSKContainer halftone, std::uint64_t, std::uint64_t, VUSKContainer* spotFunction,
                           TORLFlag* accurateScreens, VUSKContainer* transferFunction, std::uint64_t));
    VORN_SLOT(GetParametersType5, "TORLHalftoneGetParametersType5Proc",
              VUSKErrorRef(VUSKContainer halftone, VUSKContainer* member, VUSKContainer* list));
    VORN_SLOT(GetParametersType6, "TORLHalftoneGetParametersType6Proc",
              VUSKErrorRef(VUSKContainer halftone, std::uint32_t*, std::uint32_t*, VUSKContainer* thresholds,
                           VUSKContainer* transferFunction, std::uint64_t));
    VORN_SLOT(GetParametersType10, "TORLHalftoneGetParametersType10Proc",
              VUSKErrorRef(VUSKContainer halftone, std::uint32_t*, std::uint32_t*, VUSKContainer* thresholds,
                           VUSKContainer* transferFunction, std::uint64_t));
    VORN_SLOT(GetParametersType16, "TORLHalftoneGetParametersType16Proc",
              VUSKErrorRef(VUSKContainer halftone, std::uint32_t*, std::uint32_t*, std::uint32_t*, std::uint32_t*,
                           VUSKContainer* thresholds, VUSKContainer* transferFunction, std::uint64_t));
    VORN_SLOT(GetInfo, "TORLHalftoneGetInfoProc", VUSKErrorRef(VUSKContainer halftone, std::uint32_t* info));
};

// New objects start at 1.
struct _t_TORLNewHalftoneListInterface : ByName<"TORLNewHalftoneListInterface"> {
    VORN_SLOT(NewHalftoneList, "TORLNewHalftoneListProcV2",
              VUSKErrorRef(VUSKContainer* list, std::uint64_t, std::uint64_t));
};

struct _t_TORLHalftoneListInterface : ByName<"TORLHalftoneListInterface"> {
    VORN_UNTYPED_SLOT(AddHalftone, "TORLHalftoneListAddHalftoneProcV2");
    VORN_UNTYPED_SLOT(GetNumHalftones, "TORLHalftoneListGetNumHalftonesProc");
    VORN_UNTYPED_SLOT(GetNthHalftone, "TORLHalftoneListGetNthHalftoneProc");
    VORN_UNTYPED_SLOT(GetNthColorant, "TORLHalftoneListGetNthColorantProc");
};

}  // namespace vorn
