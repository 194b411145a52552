// Data sinks, and the filters that stand in front of them.
#pragma once

#include "interfaces/vusk/stream.h"

namespace vorn {

// A filter is a data sink with a target.
using VUSKDataSink = struct VUSKDataSinkRecord*;

// An operation of a client filter. Its arguments and its result mean something to the library alone.
using VUSKFilterProc = void* (*)(void* client, void*, void*, void*);

// Every new sink and filter starts at 1.
struct _t_VUSKFilterInterface : ByName<"VUSKFilterInterface"> {
    VORN_UNTYPED_SLOT(NewNullDataSink, "VUSKFilterNewNullDataSinkV2Proc");
    VORN_SLOT(NewClientDataSink, "VUSKFilterNewClientDataSinkV2Proc",
              VUSKErrorRef(VUSKDataSink* out, void* client, VUSKStreamWriteProc, VUSKReleaseProc));
    VORN_UNTYPED_SLOT(NewIdentityFilter, "VUSKFilterNewIdentityFilterV2Proc");
    VORN_SLOT(NewClientFilter, "VUSKFilterNewClientFilterV2Proc",
              VUSKErrorRef(VUSKDataSink* out, VUSKDataSink target, void* client, VUSKStreamWriteProc, VUSKFilterProc,
                           VUSKFilterProc, VUSKReleaseProc));
    VORN_SLOT(NewFilterJPEG, "VUSKFilterNewFilterJPEGV2Proc",
              VUSKErrorRef(VUSKDataSink* out, VUSKDataSink target, void* client, VUSKStreamWriteProc, VUSKFilterProc,
                           VUSKFilterProc, VUSKReleaseProc, VUSKFilterProc, VUSKFilterProc));
    VORN_SLOT(AddRef, "VUSKFilterAddRefV2Proc", VUSKErrorRef(VUSKDataSink));
    VORN_SLOT(Release, "VUSKFilterReleaseProc", void(VUSKDataSink));
    VORN_UNTYPED_SLOT(Write, "VUSKFilterWriteV2Proc");
    VORN_UNTYPED_SLOT(IsFilter, "VUSKFilterIsFilterProc");
    VORN_UNTYPED_SLOT(Close, "VUSKFilterCloseProc");
    VORN_UNTYPED_SLOT(GetPostScriptFilter, "VUSKFilterGetPostScriptFilterProc");
    VORN_UNTYPED_SLOT(SetDataSink, "VUSKFilterSetDataSinkV2Proc");
    VORN_SLOT(PeekTarget, "VUSKFilterPeekTargetProc", VUSKDataSink(VUSKDataSink filter));
    VORN_UNTYPED_SLOT(SetImageParameters, "VUSKFilterJPEGSetImageParametersProc");
    VORN_UNTYPED_SLOT(SetCompressionParameters, "VUSKFilterJPEGSetCompressionParametersProc");
    VORN_UNTYPED_SLOT(GetChainState, "VUSKFilterGetChainStateV2Proc");
    VORN_UNTYPED_SLOT(ResetChainState, "VUSKFilterResetChainStateProc");
};

}  // namespace vorn
