// Functions, as shadings and tint transforms use them.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

struct _t_TORLFunctionInterface : ByName<"TORLFunctionInterface"> {
    VORN_UNTYPED_SLOT(GetType, "TORLFunctionGetTypeProc");
    VORN_UNTYPED_SLOT(GetDimIn, "TORLFunctionGetDimInProc");
    VORN_UNTYPED_SLOT(GetDimOut, "TORLFunctionGetDimOutProc");
    VORN_UNTYPED_SLOT(GetDomain, "TORLFunctionGetDomainProc");
    VORN_UNTYPED_SLOT(GetRange, "TORLFunctionGetRangeProc");
    VORN_UNTYPED_SLOT(GetSampledFunctionData, "TORLFunctionGetSampledFunctionDataProc");
    VORN_UNTYPED_SLOT(GetInterpFunctionData, "TORLFunctionGetInterpFunctionDataProc");
    VORN_UNTYPED_SLOT(GetStitchFunctionData, "TORLFunctionGetStitchFunctionDataProc");
    VORN_UNTYPED_SLOT(GetPCFunctionData, "TORLFunctionGetPCFunctionDataProc");
    VORN_UNTYPED_SLOT(GetPolynomialFunctionData, "TORLFunctionGetPolynomialFunctionDataProc");
    VORN_UNTYPED_SLOT(FunctionEqual, "TORLFunctionFunctionEqualProc");
    VORN_UNTYPED_SLOT(ApplyFunction, "TORLFunctionApplyFunctionProcV2");
};

}  // namespace vorn
