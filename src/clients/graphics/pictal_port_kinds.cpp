#include "clients/graphics/pictal_port_kinds.h"

namespace vorn {

CTORLGStatePort TORLNewGStateToPictalPort::NewCapturingPort(const VUSKContainerBaseGeneric& source,
                                                            std::uint32_t options) {
    if (!BindTORLNewGStateToPictalPortProcs()) return {};
    const CTORLPictalPort capture = TORLNewPictalCapturePort::NewPort(source);
    return capture ? NewPort(capture, options) : CTORLGStatePort();
}

}  // namespace vorn
