#include "binding/cache.h"

#include "binding/lazy_terminate.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

CVUSKCacheID NewCacheID() { return CVUSKCacheID(procs<_t_VUSKCacheInterface>().NewCacheID(), Reference::Adopt); }

CVUSKCacheEntry CVUSKCacheEntry::pinned() const {
    CVUSKCacheEntry copy = *this;
    void* scratch = nullptr;
    if (copy.id) procs<_t_VUSKCacheInterface>().MarkNoPurge(copy.id.object(), &scratch, 1);
    return copy;
}

void PurgeStaticCacheClients() { StaticCacheClient::forEach(&StaticCacheClient::Purge); }

void RegisterStaticCachePurge() {
    if (StaticCacheClient::first()) procs<_t_VUSKCacheInterface>().AddClientPurge(PurgeStaticCacheClients, nullptr);
}

void UnregisterStaticCachePurge() {
    if (StaticCacheClient::first()) procs<_t_VUSKCacheInterface>().RemoveClientPurge(PurgeStaticCacheClients, nullptr);
}

}  // namespace VUSK_NT_NMT
}  // namespace vorn
