// Colour profiles.
#pragma once

#include "clients/factory.h"
#include "interfaces/torl/color_profile.h"

namespace vorn {

VORN_LOADER(LoadTORLNewColorProfileProcs, _t_TORLNewColorProfileInterface);
VORN_GETTER(GetTORLNewColorProfileProcs, _t_TORLNewColorProfileInterface);
VORN_BINDER(BindTORLNewColorProfileProcs, _t_TORLNewColorProfileInterface);

VORN_LOADER(LoadTORLColorProfileProcs, _t_TORLColorProfileInterface);
VORN_GETTER(GetTORLColorProfileProcs, _t_TORLColorProfileInterface);

using CTORLColorProfile = TVUSKContainerBase<_t_TORLColorProfileInterface>;

struct TORLNewColorProfile {
    using Procs = _t_TORLNewColorProfileInterface;

    VORN_FACTORY(CTORLColorProfile, Procs, NewRGBProfile);
    VORN_FACTORY(CTORLColorProfile, Procs, NewGrayProfile);
    VORN_FACTORY(CTORLColorProfile, Procs, NewCMYKProfile);
    VORN_FACTORY(CTORLColorProfile, Procs, NewLabProfile);
    VORN_FACTORY(CTORLColorProfile, Procs, NewICCProfileFromData);
    VORN_FACTORY(CTORLColorProfile, Procs, NewICCProfileV2);
    VORN_FACTORY(CTORLColorProfile, Procs, NewProfileSequence);
    VORN_FACTORY(CTORLColorProfile, Procs, NewProfileSequenceTransform);
};

}  // namespace vorn
