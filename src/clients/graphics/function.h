#pragma once

#include "clients/factory.h"
#include "interfaces/torl/function.h"

namespace vorn {

VORN_LOADER(LoadTORLNewFunctionProcs, _t_TORLNewFunctionInterface);
VORN_GETTER(GetTORLNewFunctionProcs, _t_TORLNewFunctionInterface);
VORN_BINDER(BindTORLNewFunctionProcs, _t_TORLNewFunctionInterface);

VORN_LOADER(LoadTORLFunctionProcs, _t_TORLFunctionInterface);
VORN_GETTER(GetTORLFunctionProcs, _t_TORLFunctionInterface);

VORN_LOADER(LoadTORLNewFunctionListProcs, _t_TORLNewFunctionListInterface);
VORN_GETTER(GetTORLNewFunctionListProcs, _t_TORLNewFunctionListInterface);
VORN_BINDER(BindTORLNewFunctionListProcs, _t_TORLNewFunctionListInterface);

VORN_LOADER(LoadTORLFunctionListProcs, _t_TORLFunctionListInterface);
VORN_GETTER(GetTORLFunctionListProcs, _t_TORLFunctionListInterface);

using CTORLFunctionList = TVUSKContainerBase<_t_TORLFunctionListInterface>;

class CTORLFunction : public TVUSKContainerBase<_t_TORLFunctionInterface> {
public:
    using TVUSKContainerBase::TVUSKContainerBase;

    void GetStitchFunctionData(CTORLFunctionList& list, std::uint64_t word1, std::uint64_t word2) const {
        list = CTORLFunctionList(resultOf(vtab().GetStitchFunctionData, *this, kOut, word1, word2));
    }
};

struct TORLNewFunction {
    using Procs = _t_TORLNewFunctionInterface;

    VORN_FACTORY(CTORLFunction, Procs, NewSampledFunction);
    VORN_FACTORY(CTORLFunction, Procs, NewInterpFunction);
    VORN_FACTORY(CTORLFunction, Procs, NewStitchFunction);
    VORN_FACTORY(CTORLFunction, Procs, NewPCFunction);
    VORN_FACTORY(CTORLFunction, Procs, NewPolynomialFunction);
};

struct TORLNewFunctionList {
    VORN_FACTORY(CTORLFunctionList, _t_TORLNewFunctionListInterface, NewFunctionList);
};

}  // namespace vorn
