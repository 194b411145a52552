// The ports that draw into a device context, record trapping, and forward to several ports.
#pragma once

#include "binding/proc_table.h"
#include "interfaces/torl/device_ports.h"

namespace vorn {

VORN_LOADER(LoadTORLGDIPortProcs, _t_TORLGDIPortInterface);
VORN_GETTER(GetTORLGDIPortProcs, _t_TORLGDIPortInterface);

VORN_LOADER(LoadTORLTrapRecorderPortProcs, _t_TORLTrapRecorderPortInterface);
VORN_GETTER(GetTORLTrapRecorderPortProcs, _t_TORLTrapRecorderPortInterface);

VORN_LOADER(LoadTORLMultiPlexPortProcs, _t_TORLMultiPlexPortInterface);
VORN_GETTER(GetTORLMultiPlexPortProcs, _t_TORLMultiPlexPortInterface);

}  // namespace vorn
