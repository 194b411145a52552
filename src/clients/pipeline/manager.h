#pragma once

#include "clients/factory.h"
#include "clients/pipeline/segment.h"
#include "interfaces/wx/manager.h"

namespace vorn {

VORN_LOADER(LoadWXLineMgrProcs, _t_WXLineMgrInterface);
VORN_GETTER(GetWXLineMgrProcs, _t_WXLineMgrInterface);

// Holds a chain of segments, and installs it in front of a port.
class CWXLineMgr : public TVUSKContainerBase<_t_WXLineMgrInterface> {
    using Procs = _t_WXLineMgrInterface;

public:
    using TVUSKContainerBase::TVUSKContainerBase;

    VORN_FACTORY(CWXLineMgr, Procs, NewMgr);

    VORN_FACTORY(CWXLineSegment, Procs, CreateProcessConvSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreateTagUntagSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreatePatternDecoderSegment);
    VORN_FACTORY(CWXLineSegment, Procs, CreatePatternCollectorSegment);
    static CWXLineSegment CreateImageDownsampleSegment(const ImageDownsampleSettings& settings) {
        return kMake<CWXLineSegment, &Procs::CreateImageDownsampleSegment>(&settings, sizeof settings);
    }

    // False for a segment that could not be made, which is left out.
    bool AppendSegment(const CWXLineSegment& segment) const {
        if (!*this || !segment) return false;
        call(vtab().AppendSegment, *this, segment);
        return true;
    }

    // From then on the handle's methods lead through the pipeline.
    template <class... Further>
    void InstallInTORLPort(TTORLPort<Further...>& port) const {
        call(vtab().InstallInTORLPort, *this, port);
        port.reattach();
    }
};

}  // namespace vorn
