// Stripe lists and stroke parameters.
#pragma once

#include "binding/handle.h"
#include "interfaces/torl/stroke.h"

namespace vorn {

VORN_LOADER(LoadTORLStripeListProcs, _t_TORLStripeListInterface);
VORN_GETTER(GetTORLStripeListProcs, _t_TORLStripeListInterface);

VORN_LOADER(LoadTORLStrokeParameterProcs, _t_TORLStrokeParameterInterface);
VORN_GETTER(GetTORLStrokeParameterProcs, _t_TORLStrokeParameterInterface);

class CTORLStripeList : public TVUSKContainerBase<_t_TORLStripeListInterface> {
public:
    using TVUSKContainerBase::TVUSKContainerBase;

    void BindProcs() { attach<_t_TORLStripeListInterface>(); }
};

class CTORLStrokeParameter : public TVUSKContainerBase<_t_TORLStrokeParameterInterface> {
public:
    using TVUSKContainerBase::TVUSKContainerBase;

    void BindProcs() { attach<_t_TORLStrokeParameterInterface>(); }
};

}  // namespace vorn
