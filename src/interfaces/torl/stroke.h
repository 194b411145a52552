// Stripe lists and stroke parameters.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

struct _t_TORLStripeListInterface : ByName<"TORLStripeListInterface"> {
    VORN_UNTYPED_SLOT(IsSymmetric, "TORLStripeListIsSymmetric");
    VORN_UNTYPED_SLOT(AddStripe, "TORLStripeListAddStripe");
    VORN_UNTYPED_SLOT(GetNumStripes, "TORLStripeListGetNumStripes");
    VORN_UNTYPED_SLOT(GetNthStripe, "TORLStripeListGetNthStripe");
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
