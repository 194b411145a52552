#pragma once

#include "interfaces/slot.h"

namespace vorn {

// New objects start at 1.
struct _t_TORLNewFunctionInterface : ByName<"TORLNewFunctionInterface"> {
    VORN_UNTYPED_SLOT(NewSampledFunction, "TORLNewSampledFunctionProcV3");
    VORN_UNTYPED_SLOT(NewInterpFunction, "TORLNewInterpFunctionProcV3");
    VORN_UNTYPED_SLOT(NewStitchFunction, "TORLNewStitchFunctionProcV3");
    VORN_UNTYPED_SLOT(NewPCFunction, "TORLNewPCFunctionProcV3");
    VORN_UNTYPED_SLOT(NewPolynomialFunction, "TORLNewPolynomialFunctionProcV1");
};

struct _t_TORLFunctionInterface : ByName<"TORLFunctionInterface"> {
    VORN_UNTYPED_SLOT(GetType, "TORLFunctionGetTypeProc");
    VORN_UNTYPED_SLOT(GetDimIn, "TORLFunctionGetDimInProc");
    VORN_UNTYPED_SLOT(GetDimOut, "TORLFunctionGetDimOutProc");
    VORN_UNTYPED_SLOT(GetDomain, "TORLFunctionGetDomainProc");
    VORN_UNTYPED_SLOT(GetRange, "TORLFunctionGetRangeProc");
    VORN_UNTYPED_SLOT(GetSampledFunctionData, "TORLFunctionGetSampledFunctionDataProc");
    VORN_UNTYPED_SLOT(GetInterpFunctionData, "TORLFunctionGetInterpFunctionDataProc");
    // The list is lent.
    VORN_SLOT(GetStitchFunctionData, "TORLFunctionGetStitchFunctionDataProc",
              VUSKErrorRef(VUSKContainer function, VUSKContainer* list, std::uint64_t, std::uint64_t));
    VORN_UNTYPED_SLOT(GetPCFunctionData, "TORLFunctionGetPCFunctionDataProc");
    VORN_UNTYPED_SLOT(GetPolynomialFunctionData, "TORLFunctionGetPolynomialFunctionDataProc");
    VORN_UNTYPED_SLOT(FunctionEqual, "TORLFunctionFunctionEqualProc");
    VORN_UNTYPED_SLOT(ApplyFunction, "TORLFunctionApplyFunctionProcV2");
};

// New objects start at 1.
struct _t_TORLNewFunctionListInterface : ByName<"TORLNewFunctionListInterface"> {
    VORN_UNTYPED_SLOT(NewFunctionList, "TORLNewFunctionListProcV3");
};

struct _t_TORLFunctionListInterface : ByName<"TORLFunctionListInterface"> {
    VORN_UNTYPED_SLOT(AddFunction, "TORLFunctionListAddFunctionProcV2");
    VORN_UNTYPED_SLOT(GetNumFunctions, "TORLFunctionListGetNumFunctionsProc");
    VORN_UNTYPED_SLOT(GetNthFunction, "TORLFunctionListGetNthFunctionProcV2");
};

}  // namespace vorn
