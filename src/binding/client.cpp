#include "binding/client.h"

#include <algorithm>

#include "binding/cache.h"
#include "binding/error.h"
#include "binding/lazy_terminate.h"
#include "binding/proc_table.h"

namespace vorn {
inline namespace VUSK_NT_NMT {
namespace {

constinit BindingCore gCore;
constinit std::uint32_t gInitializationCount = 0;

// Made at start-up, so that they are at hand when nothing more can be allocated.
CVUSKError gUnknownError;
CVUSKError gOutOfMemoryError;

bool loadCoreProcs() {
    auto slots = slotsOf(gCore.procs);
    for (AnySlot& slot : slots) slot.address = gCore.lookup(_t_VUSKCoreProcs::kName, slot.method, slot.proc);
    gCore.procs = tableOf<_t_VUSKCoreProcs>(slots);
    return std::ranges::all_of(slots, &AnySlot::address);
}

template <class Interface>
bool load(Interface& table) {
    return ProcTable<Interface>::load(table);
}

bool initializeLazyTerminates() {
    for (LazyTerminate* failed = LazyTerminate::first(); failed; failed = failed->next()) {
        if (!failed->isInitializedAtStart() || failed->Initialize()) continue;
        for (LazyTerminate* started = LazyTerminate::first(); started != failed; started = started->next()) {
            started->Terminate();
        }
        return false;
    }
    return true;
}

bool start() {
    if (!loadCoreProcs()) return false;
    gCore.countAddress = gCore.procs.VUSKGetUnregisterCountAddr();

    if (!load(gCore.container)) return false;
    gCore.primaryInstanceOffset = gCore.container.GetOffsetToPrimaryInstance();

    if (!load(gCore.error)) return false;
    gUnknownError = CVUSKError(VUSKCoreError::Unknown);
    gOutOfMemoryError = CVUSKError(VUSKCoreError::OutOfMemory);
    if (!gUnknownError) return false;

    if (!load(gCore.string) || !load(gCore.memory) || !initializeLazyTerminates()) return false;
    // Its text is fetched now, as it is wanted when no memory is left.
    static_cast<void>(gOutOfMemoryError.what());
    RegisterStaticCachePurge();
    return true;
}

void forgetLibrary() {
    gUnknownError = {};
    gOutOfMemoryError = {};
    ProcTableState::emptyAll();
    gCore = {};
}

VUSKGetProcAddress bindOrNull(VUSKGetProcAddress lookup) { return InitBindingClient(lookup) ? lookup : nullptr; }

}  // namespace

constinit const BindingCore& gBindingCore = gCore;

bool InitBindingClient(VUSKGetProcAddress lookup) {
    if (gCore.lookup) return true;
    if (!lookup) return false;
    gCore.lookup = lookup;
    try {
        if (start()) return true;
    } catch (...) {
        forgetLibrary();
        throw;
    }
    forgetLibrary();
    return false;
}

void TermBindingClient() {
    if (!gCore.lookup) return;
    UnregisterStaticCachePurge();
    PurgeStaticCacheClients();
    LazyTerminate::forEach(&LazyTerminate::Terminate);
    forgetLibrary();
}

void ForgetBindingAtExit() {
    StaticCacheClient::forEach(&StaticCacheClient::Abandon);
    LazyTerminate::forEach(&LazyTerminate::Abandon);
    gCore = {};  // First, so that the core errors are not released.
    forgetLibrary();
}

VUSKGetProcAddress InitLibraryAndBindingClient(VUSKInitialize4Proc initialize, void* first, void* second, void* third,
                                               void* fourth, std::uint32_t flags, void* context) {
    return bindOrNull(initialize(first, second, nullptr, nullptr, nullptr, nullptr, third, fourth, flags,
                                 ++gInitializationCount, context));
}

VUSKGetProcAddress InitLibraryAndBindingClient(VUSKInitialize4Proc initialize, void* first, void* second, void* third,
                                               void* fourth, void* fifth, void* sixth, std::uint32_t flags,
                                               void* context) {
    return bindOrNull(initialize(nullptr, nullptr, first, second, third, fourth, fifth, sixth, flags,
                                 ++gInitializationCount, context));
}

void TermBindingClientAndLibrary(VUSKTerminateProc terminate) {
    TermBindingClient();
    gInitializationCount = terminate();
}

void ReportOutOfMemory() noexcept {
    if (gOutOfMemoryError) gCore.procs.VUSKReportError(gOutOfMemoryError.what());
}

bool RegisterProcAddress(const char* interfaceName, const char* methodName, const char* procName, AnyProc proc) {
    return gCore.procs.VUSKRegisterProcAddress(interfaceName, methodName, procName, proc) != 0;
}

bool RegisterProcTable(std::span<const AnySlot> slots, const char* interfaceName) {
    return std::ranges::all_of(slots, [&](const AnySlot& slot) {
        return RegisterProcAddress(interfaceName, slot.method, slot.proc, slot.address);
    });
}

bool LoadProcTable(std::span<AnySlot> slots, const char* interfaceName) {
    return std::all_of(slots.rbegin(), slots.rend(), [&](AnySlot& slot) {
        slot.address = gCore.lookup ? gCore.lookup(interfaceName, slot.method, slot.proc) : nullptr;
        return slot.address != nullptr;
    });
}

}  // namespace VUSK_NT_NMT
}  // namespace vorn
