// The port that tells what a drawing has used.
#pragma once

#include "clients/factory.h"
#include "clients/graphics/port.h"
#include "interfaces/torl/resource_port.h"

namespace vorn {

VORN_LOADER(LoadTORLNewResourcePortProcs, _t_TORLNewResourcePortInterface);
VORN_GETTER(GetTORLNewResourcePortProcs, _t_TORLNewResourcePortInterface);
VORN_BINDER(BindTORLNewResourcePortProcs, _t_TORLNewResourcePortInterface);

VORN_LOADER(LoadTORLResourcePortProcs, _t_TORLResourcePortInterface);
VORN_GETTER(GetTORLResourcePortProcs, _t_TORLResourcePortInterface);

struct TORLNewResourcePort {
    VORN_FACTORY(CTORLPort, _t_TORLNewResourcePortInterface, NewPort);
};

}  // namespace vorn
