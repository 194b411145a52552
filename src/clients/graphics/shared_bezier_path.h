#pragma once

#include "binding/proc_table.h"
#include "interfaces/torl/shared_bezier_path.h"

namespace vorn {

VORN_LOADER(LoadTORLSharedBezierPathProcs, _t_TORLSharedBezierPathInterface);
VORN_GETTER(GetTORLSharedBezierPathProcs, _t_TORLSharedBezierPathInterface);

}  // namespace vorn
