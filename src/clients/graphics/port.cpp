#include "clients/graphics/port.h"

namespace vorn {

CTORLGStatePort CTORLGStatePort::FromPort(const CTORLPort& port) {
    CTORLGStatePort result(port.object());
    if (!call(result.vtab<_t_TORLGStatePortInterface>().IsGStatePort, result)) result.reset();
    return result;
}

CTORLGStatePort TORLNewGStatePort::NewPort() {
    return CTORLGStatePort(resultOf(procs<_t_TORLNewGStatePortInterface>().NewPort, kOut));
}

}  // namespace vorn
