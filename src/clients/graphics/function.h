// Functions, as shadings and tint transforms use them.
#pragma once

#include "binding/handle.h"
#include "interfaces/torl/function.h"

namespace vorn {

VORN_LOADER(LoadTORLFunctionProcs, _t_TORLFunctionInterface);
VORN_GETTER(GetTORLFunctionProcs, _t_TORLFunctionInterface);

using CTORLFunction = TVUSKContainerBase<_t_TORLFunctionInterface>;

}  // namespace vorn
