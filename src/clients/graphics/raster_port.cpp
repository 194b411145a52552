#include "clients/graphics/raster_port.h"

namespace vorn {
namespace {

using Procs = _t_TORLNewRasterPortInterface;

// These procs return the port, and leave an error in their last parameter.
template <class Proc, class... Arguments>
CTORLPort newPort(const Proc& proc, const Arguments&... arguments) {
    VUSKErrorRef error = nullptr;
    const VUSKContainer port = call(proc, arguments..., &error);
    ReleaseErrorHandle(error);
    return CTORLPort(port, Reference::Adopt);
}

}  // namespace

CTORLPort TORLNewRasterPort::NewImagePort(const VUSKContainerBaseGeneric& handle) {
    return newPort(procs<Procs>().NewImagePort, handle);
}

CTORLPort TORLNewRasterPort::NewWindowPort(std::uint64_t word, std::uint32_t number) {
    return newPort(procs<Procs>().NewWindowPort, word, number);
}

CTORLPort TORLNewRasterPort::NewBitmapPort(std::uint32_t number, std::uint64_t word) {
    return newPort(procs<Procs>().NewBitmapPort, word, number);
}

CTORLPort TORLNewRasterPort::NewCompositePort(const VUSKContainerBaseGeneric& first,
                                              const VUSKContainerBaseGeneric& second) {
    return newPort(procs<Procs>().NewCompositePort, first, second);
}

}  // namespace vorn
