// The device rectangles that a layer reports as changed.
#pragma once

#include "clients/factory.h"
#include "interfaces/torl/changed_area.h"

namespace vorn {

VORN_LOADER(LoadTORLNewChangedAreaProcs, _t_TORLNewChangedAreaInterface);
VORN_GETTER(GetTORLNewChangedAreaProcs, _t_TORLNewChangedAreaInterface);
VORN_BINDER(BindTORLNewChangedAreaProcs, _t_TORLNewChangedAreaInterface);

VORN_LOADER(LoadTORLChangedAreaProcs, _t_TORLChangedAreaInterface);
VORN_GETTER(GetTORLChangedAreaProcs, _t_TORLChangedAreaInterface);

using CTORLChangedArea = TVUSKContainerBase<_t_TORLChangedAreaInterface>;

struct TORLNewChangedArea {
    VORN_FACTORY(CTORLChangedArea, _t_TORLNewChangedAreaInterface, NewChangedArea);
};

}  // namespace vorn
