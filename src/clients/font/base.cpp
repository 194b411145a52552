#include "clients/font/base.h"

namespace vorn {

bool QWCounting::addRef(QWObject object) { return procs<_t_QWBaseInterface>().AddRef(object) != 0; }

// The table that gave the reference takes it back, even if it could not be bound again now.
void QWCounting::release(QWObject object) {
    if (const auto* table = ProcTable<_t_QWBaseInterface>::getOnce()) table->Release(object);
}

QWObject QWGDICache::NewGDICache() { return resultOf(procs<_t_QWGDICacheInterface>().NewGDICache, kOut); }

QWObject QWCustomKern::NewCustomKern(std::uint16_t a1) {
    return resultOf(procs<_t_QWCustomKernInterface>().NewCustomKern, kOut, a1);
}

QWObject QWCustomKern::NewFromStream(const VUSKContainerBaseGeneric& stream) {
    return resultOf(procs<_t_QWCustomKernInterface>().NewFromStream, kOut, stream);
}

}  // namespace vorn
