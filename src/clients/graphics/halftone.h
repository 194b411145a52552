// Halftone screens of the types that PostScript and PDF define, and lists of them by colorant.
#pragma once

#include "binding/stream.h"
#include "clients/graphics/function.h"
#include "interfaces/torl/halftone.h"

namespace vorn {

VORN_LOADER(LoadTORLNewHalftoneProcs, _t_TORLNewHalftoneInterface);
VORN_GETTER(GetTORLNewHalftoneProcs, _t_TORLNewHalftoneInterface);
VORN_BINDER(BindTORLNewHalftoneProcs, _t_TORLNewHalftoneInterface);

VORN_LOADER(LoadTORLHalftoneProcs, _t_TORLHalftoneInterface);
VORN_GETTER(GetTORLHalftoneProcs, _t_TORLHalftoneInterface);

VORN_LOADER(LoadTORLNewHalftoneListProcs, _t_TORLNewHalftoneListInterface);
VORN_GETTER(GetTORLNewHalftoneListProcs, _t_TORLNewHalftoneListInterface);
VORN_BINDER(BindTORLNewHalftoneListProcs, _t_TORLNewHalftoneListInterface);

VORN_LOADER(LoadTORLHalftoneListProcs, _t_TORLHalftoneListInterface);
VORN_GETTER(GetTORLHalftoneListProcs, _t_TORLHalftoneListInterface);

// For a halftone without thresholds, the stream is a new, empty one.
template <std::size_t Dimensions>
struct TORLHalftoneThresholds {
    std::array<std::uint32_t, Dimensions> dimensions{};
    CVUSKPositionableStream thresholds;
};

using TORLHalftoneThresholdParams = TORLHalftoneThresholds<2>;
using TORLHalftoneType16Params = TORLHalftoneThresholds<4>;

using CTORLHalftoneList = TVUSKContainerBase<_t_TORLHalftoneListInterface>;

class CTORLHalftone : public TVUSKContainerBase<_t_TORLHalftoneInterface> {
public:
    using TVUSKContainerBase::TVUSKContainerBase;

    void GetParametersType1(std::uint64_t word1, std::uint64_t word2, CTORLFunction& spot, bool& accurateScreens,
                            CTORLFunction& transfer, std::uint64_t word3) const;
    void GetParametersType5(CTORLHalftone& member, CTORLHalftoneList& list) const;
    void GetParametersType6(TORLHalftoneThresholdParams& params, CTORLFunction& transfer, std::uint64_t word) const;
    void GetParametersType10(TORLHalftoneThresholdParams& params, CTORLFunction& transfer, std::uint64_t word) const;
    void GetParametersType16(TORLHalftoneType16Params& params, CTORLFunction& transfer, std::uint64_t word) const;
    std::uint32_t GetInfo() const { return resultOf(vtab().GetInfo, *this, kOut); }
};

struct TORLNewHalftone {
    using Procs = _t_TORLNewHalftoneInterface;

    VORN_FACTORY(CTORLHalftone, Procs, NewHalftoneType1);
    VORN_FACTORY(CTORLHalftone, Procs, NewHalftoneType5);
    VORN_FACTORY(CTORLHalftone, Procs, NewHalftoneType6);
    VORN_FACTORY(CTORLHalftone, Procs, NewHalftoneType10);
    VORN_FACTORY(CTORLHalftone, Procs, NewHalftoneType16);
};

struct TORLNewHalftoneList {
    VORN_FACTORY(CTORLHalftoneList, _t_TORLNewHalftoneListInterface, NewHalftoneList);
};

}  // namespace vorn
