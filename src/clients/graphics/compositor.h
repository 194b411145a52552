#pragma once

#include "clients/factory.h"
#include "interfaces/torl/compositor.h"

namespace vorn {

VORN_LOADER(LoadTORLNewCompositorProcs, _t_TORLNewCompositorInterface);
VORN_GETTER(GetTORLNewCompositorProcs, _t_TORLNewCompositorInterface);
VORN_BINDER(BindTORLNewCompositorProcs, _t_TORLNewCompositorInterface);

VORN_LOADER(LoadTORLCompositorProcs, _t_TORLCompositorInterface);
VORN_GETTER(GetTORLCompositorProcs, _t_TORLCompositorInterface);

using CTORLCompositor = TVUSKContainerBase<_t_TORLCompositorInterface>;

struct TORLNewCompositor {
    using Procs = _t_TORLNewCompositorInterface;

    VORN_FACTORY(CTORLCompositor, Procs, NewWindow);
    VORN_FACTORY(CTORLCompositor, Procs, NewBounds);
};

}  // namespace vorn
