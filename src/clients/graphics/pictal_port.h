// Pictal ports, into which graphics are drawn.
#pragma once

#include "binding/handle.h"
#include "interfaces/torl/pictal_port.h"

namespace vorn {

VORN_METHOD_CACHE(CTORLPictalPortTerminate, _t_TORLPictalPortInterface);
VORN_RESOLVER(ResolveTORLPictalPortMethods, _t_TORLPictalPortInterface);
VORN_ATTACHER(AttachTORLPictalPortMethods, _t_TORLPictalPortInterface);

using CTORLPictalPort = TVUSKContainerBase<_t_TORLPictalPortInterface>;

}  // namespace vorn
