/*
 * Builds a single Little CMS context whose locks are std::mutex objects. A lock that could not be
 * allocated is null; locking it still answers TRUE and unlocking it does nothing.
 */
#include "standins/suite/zyn/little_cms.h"

#include <lcms2_plugin.h>

#include <memory>
#include <mutex>
#include <new>

namespace zyn {
namespace {

std::mutex* mutexOf(void* lock) { return static_cast<std::mutex*>(lock); }

cmsPluginMutex gLocks = {
    .base = {.Magic = cmsPluginMagicNumber, .ExpectedVersion = 2080, .Type = cmsPluginMutexSig, .Next = nullptr},
    .CreateMutexPtr = [](cmsContext) -> void* { return new (std::nothrow) std::mutex; },
    .DestroyMutexPtr = [](cmsContext, void* lock) { delete mutexOf(lock); },
    .LockMutexPtr = [](cmsContext, void* lock) -> cmsBool {
        if (lock) mutexOf(lock)->lock();
        return TRUE;
    },
    .UnlockMutexPtr =
        [](cmsContext, void* lock) {
            if (lock) mutexOf(lock)->unlock();
        },
};
void* const gPlugins = &gLocks;

struct DeleteContext {
    void operator()(cmsContext context) const { cmsDeleteContext(context); }
};

}  // namespace

cmsContext littleCms() {
    // Made at the first call and then shared. If the making throws, the static stays unset and the
    // next call tries again.
    static const std::unique_ptr<_cmsContext_struct, DeleteContext> context = [] {
        std::unique_ptr<_cmsContext_struct, DeleteContext> made(cmsCreateContext(gPlugins, nullptr));
        if (!made) throw std::bad_alloc();
        return made;
    }();
    return context.get();
}

}  // namespace zyn
