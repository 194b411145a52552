// Colour spaces, lists of them, and colour-conversion info.
#pragma once

#include "clients/graphics/color_profile.h"
#include "interfaces/torl/color_space.h"

namespace vorn {

VORN_LOADER(LoadTORLNewColorSpaceProcs, _t_TORLNewColorSpaceInterface);
VORN_GETTER(GetTORLNewColorSpaceProcs, _t_TORLNewColorSpaceInterface);
VORN_BINDER(BindTORLNewColorSpaceProcs, _t_TORLNewColorSpaceInterface);

VORN_LOADER(LoadTORLColorSpaceProcs, _t_TORLColorSpaceInterface);
VORN_GETTER(GetTORLColorSpaceProcs, _t_TORLColorSpaceInterface);

VORN_LOADER(LoadTORLNewColorSpaceListProcs, _t_TORLNewColorSpaceListInterface);
VORN_GETTER(GetTORLNewColorSpaceListProcs, _t_TORLNewColorSpaceListInterface);
VORN_BINDER(BindTORLNewColorSpaceListProcs, _t_TORLNewColorSpaceListInterface);

VORN_LOADER(LoadTORLColorSpaceListProcs, _t_TORLColorSpaceListInterface);
VORN_GETTER(GetTORLColorSpaceListProcs, _t_TORLColorSpaceListInterface);

VORN_LOADER(LoadTORLNewColorConvertInfoProcs, _t_TORLNewColorConvertInfoInterface);
VORN_GETTER(GetTORLNewColorConvertInfoProcs, _t_TORLNewColorConvertInfoInterface);
VORN_BINDER(BindTORLNewColorConvertInfoProcs, _t_TORLNewColorConvertInfoInterface);

VORN_LOADER(LoadTORLColorConvertInfoProcs, _t_TORLColorConvertInfoInterface);
VORN_GETTER(GetTORLColorConvertInfoProcs, _t_TORLColorConvertInfoInterface);

using CTORLColorSpaceList = TVUSKContainerBase<_t_TORLColorSpaceListInterface>;
using CTORLColorConvertInfo = TVUSKContainerBase<_t_TORLColorConvertInfoInterface>;

class CTORLColorSpace : public TVUSKContainerBase<_t_TORLColorSpaceInterface> {
public:
    using TVUSKContainerBase::TVUSKContainerBase;

    void BindProcs() { attach<_t_TORLColorSpaceInterface>(); }

    TORLColorFamily GetFamily() const { return call(vtab().GetFamily, *this); }
    // Empty for a device colour space.
    CTORLColorProfile GetProfile() const { return CTORLColorProfile(call(vtab().GetProfile, *this)); }

    CTORLColorSpaceList GetCsList() const { return CTORLColorSpaceList(call(vtab().GetCsList, *this)); }
    CTORLColorSpaceList GetNChannelCsList() const { return CTORLColorSpaceList(nChannelList()); }
    bool HasNChannelCsList() const { return nChannelList() != nullptr; }

private:
    VUSKContainer nChannelList() const { return resultOf(vtab().GetNChannelCsList, *this, kOut); }
};

// A flag is named for its bit in the library's option word.
struct TORLNewColorSpace {
    using Procs = _t_TORLNewColorSpaceInterface;

    static CTORLColorSpace NewBaseColorSpace(TORLColorFamily family, bool bit0, bool bit1, bool bit2, bool bit3,
                                             bool bit4, bool bit5 = false);
    static CTORLColorSpace NewUcrBgColorSpace(std::uint32_t word, const VUSKContainerBaseGeneric& first,
                                              const VUSKContainerBaseGeneric& second, bool bit2, bool bit3);
    static CTORLColorSpace NewCalColorSpace(const CTORLColorProfile& profile, bool bit0, bool bit1, bool bit2,
                                            bool bit3, bool bit4);
    static CTORLColorSpace NewDeviceNColorSpace(std::uint64_t word, const VUSKContainerBaseGeneric& first,
                                                const VUSKContainerBaseGeneric& second, bool flag);
    static CTORLColorSpace NewDeviceNColorSpace(std::uint64_t word, const VUSKContainerBaseGeneric& first,
                                                const VUSKContainerBaseGeneric& second,
                                                const VUSKContainerBaseGeneric& third, bool flag);
    VORN_FACTORY(CTORLColorSpace, Procs, NewSeparationColorSpace);
    VORN_FACTORY(CTORLColorSpace, Procs, NewSeparation2ColorSpace);
    VORN_FACTORY(CTORLColorSpace, Procs, NewSeparation3ColorSpace);
    VORN_FACTORY(CTORLColorSpace, Procs, NewNChannelColorSpace);
    VORN_FACTORY(CTORLColorSpace, Procs, NewIndexedColorSpace);
};

// The base colour space of a family, with the options that the engine always asks for.
inline CTORLColorSpace NewDeviceColorSpace(TORLColorFamily family) {
    return TORLNewColorSpace::NewBaseColorSpace(family, false, true, false, false, false);
}

struct TORLNewColorSpaceList {
    VORN_FACTORY(CTORLColorSpaceList, _t_TORLNewColorSpaceListInterface, NewColorSpaceList);
};

struct TORLNewColorConvertInfo {
    VORN_FACTORY(CTORLColorConvertInfo, _t_TORLNewColorConvertInfoInterface, NewColorConvertInfo);
};

}  // namespace vorn
