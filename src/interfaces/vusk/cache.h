// The binding library's cache of objects that it may purge.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

using VUSKCacheID = struct VUSKCacheIDRecord*;
using VUSKPurgeProc = void (*)();

struct _t_VUSKCacheInterface : ByName<"VUSKCacheInterface"> {
    VORN_SLOT(NewCacheID, "VUSKCacheNewCacheIDProc", VUSKCacheID());
    VORN_SLOT(AddRef, "VUSKCacheAddRefProc", void(VUSKCacheID));
    VORN_SLOT(Release, "VUSKCacheReleaseProc", void(VUSKCacheID));
    VORN_UNTYPED_SLOT(Attach, "VUSKCacheAttachProcV2");
    VORN_UNTYPED_SLOT(Add, "VUSKCacheAddProc");
    VORN_UNTYPED_SLOT(UpdateCost, "VUSKCacheUpdateCostProc");
    VORN_UNTYPED_SLOT(ReturnCost, "VUSKCacheReturnCostProc");
    VORN_SLOT(MarkNoPurge, "VUSKCacheMarkNoPurgeProcV2", void(VUSKCacheID, void** scratch, std::uint32_t));
    VORN_UNTYPED_SLOT(MarkPurge, "VUSKCacheMarkPurgeProc");
    VORN_UNTYPED_SLOT(GetCacheTime, "VUSKCacheGetCacheTimeProc");
    VORN_UNTYPED_SLOT(CurrentCacheSize, "VUSKCurrentCacheSizeProc");
    VORN_UNTYPED_SLOT(NewCachePurge, "VUSKCacheNewCachePurgeProc");
    VORN_UNTYPED_SLOT(PurgeNextBlock, "VUSKCachePurgeNextBlockProc");
    VORN_UNTYPED_SLOT(DeleteCachePurge, "VUSKCacheDeleteCachePurgeProc");
    VORN_UNTYPED_SLOT(PurgeAll, "VUSKCachePurgeAllProc");
    VORN_UNTYPED_SLOT(PurgeAllStaticCaches, "VUSKCachePurgeAllStaticCachesProc");
    VORN_SLOT(AddClientPurge, "VUSKCacheAddRemoveClientPurgeProcV2", void(VUSKPurgeProc, void*));
    VORN_SLOT(RemoveClientPurge, "VUSKCacheAddRemoveClientPurgeProcV2", void(VUSKPurgeProc, void*));
    VORN_UNTYPED_SLOT(NewCacheSet, "VUSKCacheNewCacheSetProc");
    VORN_UNTYPED_SLOT(AddRefCacheSet, "VUSKCacheAddRefCacheSetProc");
    VORN_UNTYPED_SLOT(DeleteCacheSet, "VUSKCacheDeleteCacheSetProc");
    VORN_UNTYPED_SLOT(SearchForID, "VUSKCacheSearchForIDProc");
    VORN_UNTYPED_SLOT(RemoveID, "VUSKCacheRemoveIDProc");
    VORN_UNTYPED_SLOT(RemoveIDs, "VUSKCacheRemoveIDsProc");
};

}  // namespace vorn
