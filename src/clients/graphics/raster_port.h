// Ports that render into pixels.
#pragma once

#include "clients/graphics/port.h"
#include "interfaces/torl/raster_port.h"

namespace vorn {

VORN_LOADER(LoadTORLNewRasterPortProcs, _t_TORLNewRasterPortInterface);
VORN_GETTER(GetTORLNewRasterPortProcs, _t_TORLNewRasterPortInterface);
VORN_BINDER(BindTORLNewRasterPortProcs, _t_TORLNewRasterPortInterface);

VORN_LOADER(LoadTORLRasterPortProcs, _t_TORLRasterPortInterface);
VORN_GETTER(GetTORLRasterPortProcs, _t_TORLRasterPortInterface);

struct TORLNewRasterPort {
    static CTORLPort NewImagePort(const VUSKContainerBaseGeneric& handle);
    static CTORLPort NewWindowPort(std::uint64_t word, std::uint32_t number);
    static CTORLPort NewBitmapPort(std::uint32_t number, std::uint64_t word);
    static CTORLPort NewCompositePort(const VUSKContainerBaseGeneric& first, const VUSKContainerBaseGeneric& second);
};

}  // namespace vorn
