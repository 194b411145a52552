#pragma once

#include "binding/counted.h"
#include "binding/proc_table.h"
#include "interfaces/vusk/cache.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

VORN_LOADER(LoadVUSKCacheProcs, _t_VUSKCacheInterface);
VORN_BINDER(BindVUSKCacheProcs, _t_VUSKCacheInterface);

struct CacheIDCounting {
    static bool addRef(VUSKCacheID id) { return procs<_t_VUSKCacheInterface>().AddRef(id), BindVUSKCacheProcs(); }
    static void release(VUSKCacheID id) { procs<_t_VUSKCacheInterface>().Release(id); }
};

using CVUSKCacheID = Counted<VUSKCacheID, CacheIDCounting>;

CVUSKCacheID NewCacheID();

// Something cached, with the identifier that the cache knows it by.
struct CVUSKCacheEntry {
    CVUSKCacheID id;
    void* value = nullptr;

    // A copy whose identifier is marked as not to be purged.
    CVUSKCacheEntry pinned() const;
};

void PurgeStaticCacheClients();

// Without a StaticCacheClient these do nothing, and do not bind the interface.
void RegisterStaticCachePurge();
void UnregisterStaticCachePurge();

}  // namespace VUSK_NT_NMT
}  // namespace vorn
