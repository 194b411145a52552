// The pipeline library's error handler, its utilities and those of its ink manager.
#pragma once

#include "interfaces/slot.h"
#include "interfaces/wx/downsample.h"

namespace vorn {

using WXErrorReleaseCallback = void (*)(void* client);
using WXErrorCallback = void (*)(void* client, VUSKAtom message, std::uint32_t flag);

struct _t_WXLineErrorHandlerInterface : ByName<"WXLineErrorHandlerInterface"> {
    // Starts at 1 and owns the client. On failure it is null and the client stays the caller's.
    VORN_SLOT(NewWXLineErrorHandler, "WXLineErrorHandlerNewProc",
              VUSKContainer(void* client, WXErrorReleaseCallback release, WXErrorCallback error));
    VORN_SLOT(Error, "WXLineErrorHandlerErrorProc",
              void(VUSKContainer handler, VUSKAtom message, std::uint32_t flag, std::uint64_t));
};

struct _t_WXInkMgrUtilsInterface : ByName<"WXInkMgrUtilsInterface"> {
    VORN_UNTYPED_SLOT(NewInkMgrUtils, "WXInkMgrUtilsNewProc");
    VORN_UNTYPED_SLOT(MapColorSpaceAndValue, "WXInkMgrUtilsMapColorSpaceAndValueProc");
    VORN_UNTYPED_SLOT(MapImage, "WXInkMgrUtilsMapImageProc");
    VORN_UNTYPED_SLOT(MapPaint, "WXInkMgrUtilsMapPaintProc");
    VORN_UNTYPED_SLOT(MapShadingPaint, "WXInkMgrUtilsMapShadingPaintProc");
    VORN_UNTYPED_SLOT(MapCompositePaint, "WXInkMgrUtilsMapCompositePaintProc");
    VORN_UNTYPED_SLOT(ValidateNChannelColorSpace, "WXInkMgrUtilsValidateNChannelColorSpaceProc");
};

// New segments and images start at 1.
struct _t_WXLineUtilsInterface : ByName<"WXLineUtilsInterface"> {
    // Lent; null when the port has no pipeline.
    VORN_SLOT(GetPipelineMgr, "WXLineUtilsGetPipelineMgrProc", VUSKContainer(VUSKContainer port));
    VORN_SLOT(ResampleImage, "WXLineUtilsResampleImageProc2",
              VUSKErrorRef(VUSKContainer* resampled, VUSKContainer image, std::uint32_t, std::uint32_t, std::uint32_t,
                           bool, std::uint32_t));
    VORN_SLOT(CreateProfileSwapPipe, "WXLineUtilsCreateProfileSwapPipeProc",
              VUSKErrorRef(VUSKContainer* segment, VUSKContainer, bool, bool));
    VORN_SLOT(CreateGrayToKSegment, "WXLineUtilsCreateGrayToKSegmentProc",
              VUSKErrorRef(VUSKContainer* segment, std::uint32_t, VUSKContainer, bool, bool));
    VORN_SLOT(CreateProcessConvSegment, "WXLineUtilsCreateProcessConvSegmentProc",
              VUSKErrorRef(VUSKContainer* segment, VUSKContainer targetSpace, VUSKContainer options, bool, bool, bool,
                           bool, bool, bool, bool));
    VORN_SLOT(CreateTagUntagSegment, "WXLineUtilsCreateTagUntagSegmentProc",
              VUSKErrorRef(VUSKContainer* segment, VUSKContainer options, bool, bool, bool, bool, bool,
                           VUSKContainer errorHandler));
    VORN_SLOT(CreateDPOESegment, "WXLineUtilsCreateDPOESegmentProc",
              VUSKErrorRef(VUSKContainer* segment, VUSKContainer, bool, bool, std::uint32_t, std::uint32_t));
    VORN_SLOT(CreateSimOPSegment, "WXLineUtilsCreateSimOPSegmentProc",
              VUSKErrorRef(VUSKContainer* segment, VUSKContainer, VUSKContainer, bool, bool));
    VORN_SLOT(CreateAlphaStripSegment, "WXLineUtilsCreateAlphaStripSegmentProc",
              VUSKErrorRef(VUSKContainer* segment, VUSKContainer, bool, bool, bool));
    VORN_SLOT(CreateStripOverprintSegment, "WXLineUtilsCreateStripOverprintSegmentProc",
              VUSKErrorRef(VUSKContainer* segment));
    VORN_SLOT(CreateColorConvCacheMUXSegment, "WXLineUtilsCreateColorConvCacheMUXSegmentProc",
              VUSKErrorRef(VUSKContainer* segment, VUSKContainer));
    VORN_SLOT(CreateMUXTerminatorSegment, "WXLineUtilsCreateMUXTerminatorSegmentProc",
              VUSKErrorRef(VUSKContainer* segment));
    VORN_SLOT(CreateEPSOnlyProcessingSegment, "WXLineUtilsCreateEPSOnlyProcessingSegmentProc",
              VUSKErrorRef(VUSKContainer* segment, VUSKContainer));
    VORN_SLOT(CreateSpotNormalizeSegment, "WXLineUtilsCreateSpotNormalizeSegmentProc",
              VUSKErrorRef(VUSKContainer* segment, VUSKContainer, bool, bool, bool, bool));
    VORN_SLOT(CreateEPSDecoderSegment, "WXLineUtilsCreateEPSDecoderSegmentProc",
              VUSKErrorRef(VUSKContainer* segment, bool, bool, bool));
    VORN_UNTYPED_SLOT(CreatePatternDecoderSegment2, "WXLineUtilsCreatePatternDecoderSegmentProc2");
    VORN_SLOT(CreatePatternDecoderSegment, "WXLineUtilsCreatePatternDecoderSegmentProcV3",
              VUSKErrorRef(VUSKContainer* segment, bool, bool));
    VORN_SLOT(CreatePatternCollectorSegment, "WXLineUtilsCreatePatternCollectorSegmentProc",
              VUSKErrorRef(VUSKContainer* segment));
    VORN_SLOT(CreateMTSegment, "WXLineUtilsCreateMTSegmentProc", VUSKErrorRef(VUSKContainer* segment));
    VORN_SLOT(CreateInkManageSegment, "WXLineUtilsCreateInkManageSegmentProc",
              VUSKErrorRef(VUSKContainer* segment, VUSKContainer, VUSKContainer, bool, bool));
    VORN_SLOT(CreateImageDownsampleSegment, "WXLineUtilsCreateImageDownsampleSegmentProc2",
              VUSKErrorRef(VUSKContainer* segment, const ImageDownsampleSettings* settings, std::uint32_t size));
    VORN_SLOT(CreateDecodeNormalizeSegment, "WXLineUtilsCreateDecodeNormalizeSegmentProc",
              VUSKErrorRef(VUSKContainer* segment));
    VORN_UNTYPED_SLOT(CreateImageCroppingSegment, "WXLineUtilsCreateImageCroppingSegmentProc");
    VORN_SLOT(CreateForceOPMToZeroForCalCMYKSegment, "WXLineUtilsCreateForceOPMToZeroForCalCMYKSegmentProc",
              VUSKErrorRef(VUSKContainer* segment, VUSKContainer, bool, bool));
    VORN_SLOT(CreateType3FontUnrollSegment, "WXLineUtilsCreateType3FontUnrollSegmentProc",
              VUSKErrorRef(VUSKContainer* segment));
};

}  // namespace vorn
