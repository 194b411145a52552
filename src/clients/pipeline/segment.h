// The segments of a pipeline, as the library holds them.
#pragma once

#include "clients/graphics/port.h"
#include "clients/optional_methods.h"
#include "interfaces/wx/segment.h"

namespace vorn {

VORN_LOADER(LoadNewWXLineSegmentProcs, _t_NewWXLineSegmentInterface);
VORN_GETTER(GetNewWXLineSegmentProcs, _t_NewWXLineSegmentInterface);
VORN_BINDER(BindNewWXLineSegmentProcs, _t_NewWXLineSegmentInterface);

VORN_LOADER(LoadWXLineSegmentListProcs, _t_WXLineSegmentListInterface);
VORN_GETTER(GetWXLineSegmentListProcs, _t_WXLineSegmentListInterface);

VORN_METHOD_CACHE(WXLineSegmentTerminate, _t_WXLineSegmentInterface);
VORN_RESOLVER(ResolveWXLineSegmentMethods, _t_WXLineSegmentInterface);

VORN_METHOD_CACHE(WXColorConvSegmentTerminate, _t_WXColorConvSegmentInterface);
VORN_RESOLVER(ResolveWXColorConvSegmentMethods, _t_WXColorConvSegmentInterface);
VORN_ATTACHER(AttachWXColorConvSegmentMethods, _t_WXColorConvSegmentInterface);

using CWXLineSegmentList = TVUSKContainerBase<_t_WXLineSegmentListInterface>;

// A segment that lacks the line methods still serves as a port.
using CWXLineSegment = WithOptionalMethods<CTORLPort, _t_WXLineSegmentInterface>;
using CWXColorConvSegment = WithOptionalMethods<TTORLPort<_t_WXColorConvSegmentInterface>, _t_WXLineSegmentInterface>;

inline void AttachWXLineSegmentMethods(CWXLineSegment& segment) { segment.AttachMethods(); }

// Basic segments pass every operation on.
inline CWXLineSegment MakeBasicWXLineSegment() {
    return CWXLineSegment(procs<_t_NewWXLineSegmentInterface>().NewBasicWXLineSegment(), Reference::Adopt);
}
inline CWXColorConvSegment MakeBasicWXColorConvSegment() {
    return CWXColorConvSegment(procs<_t_NewWXLineSegmentInterface>().NewBasicWXColorConvSegment(), Reference::Adopt);
}

}  // namespace vorn
