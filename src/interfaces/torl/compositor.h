#pragma once

#include "interfaces/slot.h"

namespace vorn {

// New objects start at 1.
struct _t_TORLNewCompositorInterface : ByName<"TORLNewCompositorInterface"> {
    VORN_SLOT(NewWindow, "TORLNewCompositorWindowProcV3",
              VUSKErrorRef(VUSKContainer* compositor, std::uint64_t, std::uint32_t, std::uint32_t, std::uint64_t,
                           std::uint64_t, std::uint32_t));
    VORN_SLOT(NewBounds, "TORLNewCompositorBoundsProcV3",
              VUSKErrorRef(VUSKContainer* compositor, std::uint64_t, std::uint32_t, std::uint32_t, std::uint64_t,
                           std::uint64_t, std::uint32_t));
};

struct _t_TORLCompositorInterface : ByName<"TORLCompositorInterface"> {
    VORN_UNTYPED_SLOT(GetVUSKError, "TORLCompositorGetVUSKErrorProc");
    VORN_UNTYPED_SLOT(SetVUSKError, "TORLCompositorSetVUSKErrorProc");
    VORN_UNTYPED_SLOT(GetBounds, "TORLCompositorGetBoundsProc");
    VORN_UNTYPED_SLOT(NeedsFullWindowCompositing, "TORLCompositorNeedsFullWindowCompositingProc");
    VORN_UNTYPED_SLOT(StartCompositing, "TORLCompositorStartCompositingProc");
    VORN_UNTYPED_SLOT(EndCompositing, "TORLCompositorEndCompositingProc");
    VORN_UNTYPED_SLOT(GetChangedArea, "TORLCompositorGetChangedAreaProc");
    VORN_UNTYPED_SLOT(GetContext, "TORLCompositorGetContextProc");
    VORN_UNTYPED_SLOT(SetClipArea, "TORLCompositorSetClipAreaProc");
    VORN_UNTYPED_SLOT(ResizeWindow, "TORLCompositorResizeWindowProc");
    VORN_UNTYPED_SLOT(StartTORLCompositing, "TORLCompositorStartTORLCompositingProcV2");
    VORN_UNTYPED_SLOT(EndTORLCompositing, "TORLCompositorEndTORLCompositingProc");
    VORN_UNTYPED_SLOT(GetLayerPort, "TORLCompositorGetLayerPortProcV4");
    VORN_UNTYPED_SLOT(CompositeLayerPort, "TORLCompositorCompositeLayerPortProcV3");
    VORN_UNTYPED_SLOT(GetCompositorImage, "TORLCompositorGetCompositorImageProcV2");
    VORN_UNTYPED_SLOT(CacheCompositorImage, "TORLCompositorCacheCompositorImageProc");
    VORN_UNTYPED_SLOT(HighlightBlendMode, "TORLCompositorHighlightBlendModeProc");
    VORN_UNTYPED_SLOT(XORBlendMode, "TORLCompositorXORBlendModeProc");
    VORN_UNTYPED_SLOT(StartGDICompositing, "TORLCompositorStartGDICompositingProc");
    VORN_UNTYPED_SLOT(EndGDICompositing, "TORLCompositorEndGDICompositingProc");
    VORN_UNTYPED_SLOT(ResetLayerImage, "TORLCompositorResetLayerImageProc");
};

}  // namespace vorn
