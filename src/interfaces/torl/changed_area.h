#pragma once

#include "interfaces/slot.h"

namespace vorn {

// New objects start at 1.
struct _t_TORLNewChangedAreaInterface : ByName<"TORLNewChangedAreaInterface"> {
    VORN_SLOT(NewChangedArea, "TORLNewChangedArea", VUSKErrorRef(VUSKContainer* area, std::uint32_t));
};

struct _t_TORLChangedAreaInterface : ByName<"TORLChangedAreaInterface"> {
    VORN_UNTYPED_SLOT(AddDeviceRect, "TORLChangedAreaAddDeviceRect");
    VORN_UNTYPED_SLOT(EraseAll, "TORLChangedAreaEraseAll");
    VORN_UNTYPED_SLOT(NumDeviceRects, "TORLChangedAreaNumDeviceRects");
    VORN_UNTYPED_SLOT(GetNthDeviceRect, "TORLChangedAreaGetNthDeviceRect");
};

}  // namespace vorn
