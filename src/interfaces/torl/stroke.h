#pragma once

#include "interfaces/torl/common.h"

namespace vorn {

// New objects start at 1.
struct _t_TORLNewStripeListInterface : ByName<"TORLNewStripeListInterface"> {
    VORN_SLOT(NewEmptyStripeList, "TORLStripeListNewEmptyStripeList", VUSKErrorRef(VUSKContainer* list, TORLFlag));
    VORN_SLOT(NewSingleStripeList, "TORLStripeListNewSingleStripeList",
              VUSKErrorRef(VUSKContainer* list, std::uint64_t, TORLFlag));
};

struct _t_TORLStripeListInterface : ByName<"TORLStripeListInterface"> {
    VORN_UNTYPED_SLOT(IsSymmetric, "TORLStripeListIsSymmetric");
    VORN_UNTYPED_SLOT(AddStripe, "TORLStripeListAddStripe");
    VORN_UNTYPED_SLOT(GetNumStripes, "TORLStripeListGetNumStripes");
    VORN_UNTYPED_SLOT(GetNthStripe, "TORLStripeListGetNthStripe");
};

// New objects start at 1.
struct _t_TORLNewStrokeParameterInterface : ByName<"TORLNewStrokeParameterInterface"> {
    VORN_SLOT(NewStrokeParameters, "TORLStrokeParameterNewStrokeParameters",
              VUSKErrorRef(VUSKContainer* parameters, std::uint64_t, std::uint32_t));
    VORN_SLOT(NewStrokeStripesAndParameters, "TORLStrokeParameterNewStrokeStripesAndParameters",
              VUSKErrorRef(VUSKContainer* parameters, VUSKContainer stripes, std::uint64_t, std::uint32_t));
};

struct _t_TORLStrokeParameterInterface : ByName<"TORLStrokeParameterInterface"> {
    VORN_UNTYPED_SLOT(GetStrokeOptions, "TORLStrokeParameterGetStrokeOptions");
    VORN_UNTYPED_SLOT(GetStrokeParams, "TORLStrokeParameterGetStrokeParams");
    VORN_UNTYPED_SLOT(GetStripes, "TORLStrokeParameterGetStripes");
    VORN_UNTYPED_SLOT(GetNumStripes, "TORLStrokeParameterGetNumStripes");
    VORN_UNTYPED_SLOT(IsCompoundStroke, "TORLStrokeParameterIsCompoundStroke");
    VORN_UNTYPED_SLOT(HasSymmetricStripes, "TORLStrokeParameterHasSymmetricStripes");
    VORN_UNTYPED_SLOT(EnumerateStripes, "TORLStrokeParameterEnumerateStripes");
};

}  // namespace vorn
