#pragma once

#include "interfaces/slot.h"

namespace vorn {

// New ports start at 1. A port may come together with an error.
struct _t_TORLNewRasterPortInterface : ByName<"TORLNewRasterPortInterface"> {
    VORN_SLOT(NewImagePort, "TORLRasterPortNewImagePortV3Proc", VUSKContainer(VUSKContainer, VUSKErrorRef* error));
    VORN_SLOT(NewWindowPort, "TORLRasterPortNewWindowPortV3Proc",
              VUSKContainer(std::uint64_t, std::uint32_t, VUSKErrorRef* error));
    VORN_SLOT(NewBitmapPort, "TORLRasterPortNewBitmapPortV3Proc",
              VUSKContainer(std::uint64_t, std::uint32_t, VUSKErrorRef* error));
    VORN_SLOT(NewCompositePort, "TORLRasterPortNewCompositePortV4Proc",
              VUSKContainer(VUSKContainer, VUSKContainer, VUSKErrorRef* error));
};

struct _t_TORLRasterPortInterface : ByName<"TORLRasterPortInterface"> {
    VORN_UNTYPED_SLOT(IsRasterPort, "TORLRasterPortIsRasterPortProc");
    VORN_UNTYPED_SLOT(Erase, "TORLRasterPortEraseProc");
    VORN_UNTYPED_SLOT(SourceCopy, "TORLRasterPortSourceCopyProc");
    VORN_UNTYPED_SLOT(SourceCopyPath, "TORLRasterPortSourceCopyPathProc");
    VORN_UNTYPED_SLOT(InitClip, "TORLRasterPortInitClipProc");
    VORN_UNTYPED_SLOT(SetDstProfile, "TORLRasterPortSetDstProfileProcV3");
    VORN_UNTYPED_SLOT(GetImage, "TORLRasterPortGetImageProcV4");
    VORN_UNTYPED_SLOT(GetImageData, "TORLRasterPortGetImageDataProcV2");
    VORN_UNTYPED_SLOT(InFill, "TORLRasterPortInFillProc");
    VORN_UNTYPED_SLOT(InEOFill, "TORLRasterPortInEOFillProc");
    VORN_UNTYPED_SLOT(InStroke, "TORLRasterPortInStrokeProc");
    VORN_UNTYPED_SLOT(InShow, "TORLRasterPortInShowProcV4");
    VORN_UNTYPED_SLOT(MapPoint, "TORLRasterPortMapPointProc");
    VORN_UNTYPED_SLOT(InverseMapPoint, "TORLRasterPortInverseMapPointProc");
    VORN_UNTYPED_SLOT(CurrentClipShapeBounds, "TORLRasterPortCurrentClipShapeBoundsProc");
    VORN_UNTYPED_SLOT(FillDevicePath, "TORLRasterPortFillDevicePathProc");
    VORN_UNTYPED_SLOT(ClipDevicePath, "TORLRasterPortClipDevicePathProc");
    VORN_UNTYPED_SLOT(SourceCopyDevicePath, "TORLRasterPortSourceCopyDevicePathProc");
    VORN_UNTYPED_SLOT(CurrentClipDevicePath, "TORLRasterPortCurrentClipDevicePathProc");
    VORN_UNTYPED_SLOT(SetCursorProc, "TORLRasterPortSetCursorProc");
    VORN_UNTYPED_SLOT(SetHalftoneOrigin, "TORLRasterPortSetHalftoneOriginProc");
    VORN_UNTYPED_SLOT(SetWinDCProc, "TORLRasterPortSetWinDCProcV2");
    VORN_UNTYPED_SLOT(AttachCallbackData, "TORLRasterPortAttachCallbackDataProc");
    VORN_UNTYPED_SLOT(GetCallbackData, "TORLRasterPortGetCallbackDataProc");
    VORN_UNTYPED_SLOT(SetPatternCache, "TORLRasterPortSetPatternCacheProc");
    VORN_UNTYPED_SLOT(ClipClass, "TORLRasterPortClipClassProc");
    VORN_UNTYPED_SLOT(ClipClassDev, "TORLRasterPortClipClassDevProc");
    VORN_UNTYPED_SLOT(SetXORMode, "TORLRasterPortSetXORModeProc");
    VORN_UNTYPED_SLOT(PlatformDevice, "TORLRasterPortPlatformDeviceProcV2");
    VORN_UNTYPED_SLOT(PlatformBlit, "TORLRasterPortPlatformBlitProcV2");
    VORN_UNTYPED_SLOT(PlatformBitmap, "TORLRasterPortPlatformBitmapProcV2");
    VORN_UNTYPED_SLOT(DefineSpotColorPlate, "TORLRasterPortDefineSpotColorPlateProc");
    VORN_UNTYPED_SLOT(StartPainting, "TORLRasterPortStartPaintingProc");
    VORN_UNTYPED_SLOT(EndPainting, "TORLRasterPortEndPaintingProc");
    VORN_UNTYPED_SLOT(GetMarkedBounds, "TORLRasterPortGetMarkedBoundsProc");
};

}  // namespace vorn
