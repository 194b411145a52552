// The parameters of a stroke, and the stripes of a compound one.
#pragma once

#include "clients/factory.h"
#include "interfaces/torl/stroke.h"

namespace vorn {

VORN_LOADER(LoadTORLNewStripeListProcs, _t_TORLNewStripeListInterface);
VORN_GETTER(GetTORLNewStripeListProcs, _t_TORLNewStripeListInterface);
VORN_BINDER(BindTORLNewStripeListProcs, _t_TORLNewStripeListInterface);

VORN_LOADER(LoadTORLStripeListProcs, _t_TORLStripeListInterface);
VORN_GETTER(GetTORLStripeListProcs, _t_TORLStripeListInterface);

VORN_LOADER(LoadTORLNewStrokeParameterProcs, _t_TORLNewStrokeParameterInterface);
VORN_GETTER(GetTORLNewStrokeParameterProcs, _t_TORLNewStrokeParameterInterface);
VORN_BINDER(BindTORLNewStrokeParameterProcs, _t_TORLNewStrokeParameterInterface);

VORN_LOADER(LoadTORLStrokeParameterProcs, _t_TORLStrokeParameterInterface);
VORN_GETTER(GetTORLStrokeParameterProcs, _t_TORLStrokeParameterInterface);

class CTORLStripeList : public TVUSKContainerBase<_t_TORLStripeListInterface> {
public:
    using TVUSKContainerBase::TVUSKContainerBase;
    // A new list without stripes, and one with a single stripe.
    explicit CTORLStripeList(bool flag);
    CTORLStripeList(std::uint64_t stripe, bool flag);

    void BindProcs() { attach<_t_TORLStripeListInterface>(); }
};

class CTORLStrokeParameter : public TVUSKContainerBase<_t_TORLStrokeParameterInterface> {
public:
    using TVUSKContainerBase::TVUSKContainerBase;
    CTORLStrokeParameter(std::uint64_t word, std::uint32_t number);
    CTORLStrokeParameter(const CTORLStripeList& stripes, std::uint64_t word, std::uint32_t number);

    void BindProcs() { attach<_t_TORLStrokeParameterInterface>(); }
};

struct TORLNewStripeList {
    using Procs = _t_TORLNewStripeListInterface;

    VORN_FACTORY(CTORLStripeList, Procs, NewEmptyStripeList);
    VORN_FACTORY(CTORLStripeList, Procs, NewSingleStripeList);
};

struct TORLNewStrokeParameter {
    using Procs = _t_TORLNewStrokeParameterInterface;

    VORN_FACTORY(CTORLStrokeParameter, Procs, NewStrokeParameters);
    VORN_FACTORY(CTORLStrokeParameter, Procs, NewStrokeStripesAndParameters);
};

}  // namespace vorn
