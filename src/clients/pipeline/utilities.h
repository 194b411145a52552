// Ready-made segments and image resampling, without a manager.
#pragma once

#include "clients/graphics/image.h"
#include "clients/pipeline/manager.h"
#include "interfaces/wx/utilities.h"

namespace vorn {

VORN_LOADER(LoadWXLineUtilsProcs, _t_WXLineUtilsInterface);
VORN_GETTER(GetWXLineUtilsProcs, _t_WXLineUtilsInterface);
VORN_BINDER(BindWXLineUtilsProcs, _t_WXLineUtilsInterface);

VORN_LOADER(LoadWXInkMgrUtilsProcs, _t_WXInkMgrUtilsInterface);
VORN_GETTER(GetWXInkMgrUtilsProcs, _t_WXInkMgrUtilsInterface);

struct CWXLineUtils {
    using Procs = _t_WXLineUtilsInterface;

    // The manager that is installed in the port, or else a new one.
    static CWXLineMgr GetPipelineMgr(const VUSKContainerBaseGeneric& port) {
        const VUSKContainer installed = call(procs<Procs>().GetPipelineMgr, port);
        return installed ? CWXLineMgr(installed) : CWXLineMgr::NewMgr();
    }

    VORN_FACTORY(CTORLImage, Procs, ResampleImage);

    VORN_FACTORY(CWXLineSegment, Procs, CreateProfileSwapPipe);
    VORN_FACTORY(CWXLineSegment, Procs, CreateGrayToKSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateProcessConvSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateTagUntagSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateDPOESegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateSimOPSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateAlphaStripSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateStripOverprintSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateColorConvCacheMUXSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateMUXTerminatorSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateEPSOnlyProcessingSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateSpotNormalizeSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateEPSDecoderSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreatePatternDecoderSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreatePatternCollectorSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateMTSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateInkManageSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateDecodeNormalizeSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateForceOPMToZeroForCalCMYKSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateType3FontUnrollSegment);
    static CWXLineSegment CreateImageDownsampleSegment(const ImageDownsampleSettings& settings) {
        return kMake<CWXLineSegment, &Procs::CreateImageDownsampleSegment>(&settings, sizeof settings);
    }
};

}  // namespace vorn
