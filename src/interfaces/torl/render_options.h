#pragma once

#include "interfaces/slot.h"

namespace vorn {

// New objects start at 1.
struct _t_TORLNewRenderOptionsInterface : ByName<"TORLNewRenderOptionsInterface"> {
    VORN_SLOT(NewRenderOptions, "TORLNewRenderOptionsProc", VUSKErrorRef(VUSKContainer* options, std::uint32_t));
};

struct _t_TORLRenderOptionsInterface : ByName<"TORLRenderOptionsInterface"> {
    VORN_UNTYPED_SLOT(SetColorConvertOptions, "TORLRenderOptionsSetColorConvertOptionsProc");
    VORN_UNTYPED_SLOT(GetColorConvertOptions, "TORLRenderOptionsGetColorConvertOptionsProc");
    VORN_UNTYPED_SLOT(PortOptions, "TORLRenderOptionsPortOptionsProc");
    VORN_UNTYPED_SLOT(SetVisibility, "TORLRenderOptionsSetVisibilityProc");
    VORN_UNTYPED_SLOT(GetVisibility, "TORLRenderOptionsGetVisibilityProc");
    VORN_UNTYPED_SLOT(SetGreekInfo, "TORLRenderOptionsSetGreekInfoProc");
    VORN_UNTYPED_SLOT(GetGreekSize, "TORLRenderOptionsGetGreekSizeProc");
    VORN_UNTYPED_SLOT(SetGreekColor, "TORLRenderOptionsSetGreekColorProc");
    VORN_UNTYPED_SLOT(GetGreekColor, "TORLRenderOptionsGetGreekColorProc");
    VORN_UNTYPED_SLOT(SetWireFrameInfo, "TORLRenderOptionsSetWireFrameInfoProc");
    VORN_UNTYPED_SLOT(GetWireFrameMode, "TORLRenderOptionsGetWireFrameModeProc");
    VORN_UNTYPED_SLOT(SetLinearizationGamma, "TORLRenderOptionsSetLinearizationGammaProc");
    VORN_UNTYPED_SLOT(GetLinearizationGamma, "TORLRenderOptionsGetLinearizationGammaProc");
    VORN_UNTYPED_SLOT(SetGroupPortOptionsMask, "TORLRenderOptionsSetGroupPortOptionsMaskProc");
    VORN_UNTYPED_SLOT(GetGroupPortOptionsMask, "TORLRenderOptionsGetGroupPortOptionsMaskProc");
};

}  // namespace vorn
