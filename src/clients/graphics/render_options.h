#pragma once

#include "clients/factory.h"
#include "interfaces/torl/render_options.h"

namespace vorn {

VORN_LOADER(LoadTORLNewRenderOptionsProcs, _t_TORLNewRenderOptionsInterface);
VORN_GETTER(GetTORLNewRenderOptionsProcs, _t_TORLNewRenderOptionsInterface);
VORN_BINDER(BindTORLNewRenderOptionsProcs, _t_TORLNewRenderOptionsInterface);

VORN_LOADER(LoadTORLRenderOptionsProcs, _t_TORLRenderOptionsInterface);
VORN_GETTER(GetTORLRenderOptionsProcs, _t_TORLRenderOptionsInterface);

using CTORLRenderOptions = TVUSKContainerBase<_t_TORLRenderOptionsInterface>;

struct TORLNewRenderOptions {
    VORN_FACTORY(CTORLRenderOptions, _t_TORLNewRenderOptionsInterface, NewRenderOptions);
};

}  // namespace vorn
