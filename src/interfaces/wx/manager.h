// The pipeline manager, which holds a chain of segments and installs it in front of a port.
#pragma once

#include "interfaces/slot.h"
#include "interfaces/wx/downsample.h"

namespace vorn {

// New managers and segments start at 1, and are null on failure.
struct _t_WXLineMgrInterface : ByName<"WXLineMgrInterface"> {
    VORN_SLOT(NewMgr, "WXLineMgrNewProc", VUSKContainer());
    VORN_UNTYPED_SLOT(IsPipelineEnabled, "WXLineMgrIsPipelineEnabled");
    VORN_UNTYPED_SLOT(EnablePipeline, "WXLineMgrEnablePipeline");
    // The manager adds a reference of its own.
    VORN_SLOT(AppendSegment, "WXLineMgrAppendSegment", void(VUSKContainer manager, VUSKContainer segment));
    VORN_UNTYPED_SLOT(PrePendSegment, "WXLineMgrPrePendSegment");
    VORN_UNTYPED_SLOT(InsertSegment, "WXLineMgrInsertSegment");
    VORN_UNTYPED_SLOT(RemoveSegment, "WXLineMgrRemoveSegment");
    VORN_UNTYPED_SLOT(GetNthSegment, "WXLineMgrGetNthSegment");
    VORN_UNTYPED_SLOT(GetSegmentCount, "WXLineMgrGetSegmentCount");
    VORN_UNTYPED_SLOT(GetEntrySegment, "WXLineMgrGetEntrySegment");
    VORN_UNTYPED_SLOT(SetEntrySegment, "WXLineMgrSetEntrySegment");
    // Changes the port's signature, and so its methods.
    VORN_SLOT(InstallInTORLPort, "WXLineMgrInstallInTORLPort", void(VUSKContainer manager, VUSKContainer port));
    VORN_UNTYPED_SLOT(CreateProfileSwapPipe, "WXLineMgrCreateProfileSwapPipe");
    VORN_UNTYPED_SLOT(CreateGrayToKSegment, "WXLineMgrCreateGrayToKSegmentV2");
    VORN_SLOT(CreateProcessConvSegment, "WXLineMgrCreateProcessConvSegmentV2",
              VUSKContainer(VUSKContainer targetSpace, VUSKContainer options, bool, bool, bool, bool, bool, bool,
                            bool));
    VORN_SLOT(CreateTagUntagSegment, "WXLineMgrCreateTagUntagSegmentV2",
              VUSKContainer(VUSKContainer options, bool, bool, bool, bool, bool, VUSKContainer errorHandler));
    VORN_UNTYPED_SLOT(CreateDPOESegment, "WXLineMgrCreateDPOESegment");
    VORN_UNTYPED_SLOT(CreateInkManageSegment, "WXLineMgrCreateInkManageSegment");
    VORN_UNTYPED_SLOT(CreateSimOPSegment, "WXLineMgrCreateSimOPSegment");
    VORN_UNTYPED_SLOT(CreateAlphaStripSegment, "WXLineMgrCreateAlphaStripSegment");
    VORN_UNTYPED_SLOT(CreateStripOverprintSegment, "WXLineMgrCreateStripOverprintSegment");
    VORN_UNTYPED_SLOT(CreateColorConvCacheMUXSegment, "WXLineMgrCreateColorConvCacheMUXSegment");
    VORN_UNTYPED_SLOT(CreateMUXTerminatorSegment, "WXLineMgrCreateMUXTerminatorSegment");
    VORN_UNTYPED_SLOT(CreateEPSOnlyProcessingSegment, "WXLineMgrCreateEPSOnlyProcessingSegment");
    VORN_UNTYPED_SLOT(CreateSpotNormalizeSegment, "WXLineMgrCreateSpotNormalizeSegment");
    VORN_UNTYPED_SLOT(CreateEPSDecoderSegment, "WXLineMgrCreateEPSDecoderSegment");
    VORN_UNTYPED_SLOT(CreatePatternDecoderSegment2, "WXLineMgrCreatePatternDecoderSegment2");
    VORN_SLOT(CreatePatternDecoderSegment, "WXLineMgrCreatePatternDecoderSegmentV3", VUSKContainer(bool, bool));
    VORN_SLOT(CreatePatternCollectorSegment, "WXLineMgrCreatePatternCollectorSegment", VUSKContainer());
    VORN_SLOT(CreateImageDownsampleSegment, "WXLineMgrCreateImageDownsampleSegment2",
              VUSKContainer(const ImageDownsampleSettings* settings, std::uint32_t size));
    VORN_UNTYPED_SLOT(CreateImageCroppingSegment, "WXLineMgrCreateImageCroppingSegment");
    VORN_UNTYPED_SLOT(CreateDecodeNormalizeSegment, "WXLineMgrCreateDecodeNormalizeSegment");
    VORN_UNTYPED_SLOT(CreateMTSegment, "WXLineMgrCreateMTSegment");
    VORN_UNTYPED_SLOT(CreateForceOPMToZeroForCalCMYKSegment, "WXLineMgrCreateForceOPMToZeroForCalCMYKSegment");
    VORN_UNTYPED_SLOT(CreateType3FontUnrollSegment, "WXLineMgrCreateType3FontUnrollSegment");
};

}  // namespace vorn
