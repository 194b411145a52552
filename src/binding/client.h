// The process-wide state through which the program reaches the suite's libraries. Used from one thread only.
#pragma once

#include <span>

#include "interfaces/vusk/core.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

// True at once when the client is bound already. After a failure nothing points into the library, and a later call
// takes every step again.
bool InitBindingClient(VUSKGetProcAddress lookup);

// Gives back everything that the client holds. From then on every proc is a no-op, so the library may be unloaded.
void TermBindingClient();

// Like TermBindingClient, for a library that is already gone: nothing is given back.
void ForgetBindingAtExit();

// Starts and stops that initialise the binding library themselves, through its exports. Their words are the library's.
VUSKGetProcAddress InitLibraryAndBindingClient(VUSKInitialize4Proc initialize, void* first, void* second, void* third,
                                               void* fourth, std::uint32_t flags, void* context);
VUSKGetProcAddress InitLibraryAndBindingClient(VUSKInitialize4Proc initialize, void* first, void* second, void* third,
                                               void* fourth, void* fifth, void* sixth, std::uint32_t flags,
                                               void* context);
void TermBindingClientAndLibrary(VUSKTerminateProc terminate);

bool RegisterProcAddress(const char* interfaceName, const char* methodName, const char* procName, AnyProc proc);

// Stops at the first slot that the library refuses.
bool RegisterProcTable(std::span<const AnySlot> slots, const char* interfaceName);

// Looks the slots up from the last to the first, and stops at the first that is missing.
bool LoadProcTable(std::span<AnySlot> slots, const char* interfaceName);

// The tables that start-up fills once. While the client is unbound all their slots are empty.
struct BindingCore {
    VUSKGetProcAddress lookup = nullptr;
    const std::uint32_t* countAddress = nullptr;
    std::int32_t primaryInstanceOffset = 0;
    _t_VUSKCoreProcs procs;
    _t_VUSKContainerInterface container;
    _t_VUSKErrorInterface error;
    _t_VUSKStringInterface string;
    _t_VUSKMemoryInterface memory;
};
extern const BindingCore& gBindingCore;

inline std::uint32_t CurrentUnregisterCount() {
    return gBindingCore.countAddress ? *gBindingCore.countAddress : 0xFFFFFFFF;
}

}  // namespace VUSK_NT_NMT
}  // namespace vorn
