// The binding library's own services: registration, containers, errors, atoms, memory and shared buffers.
#pragma once

#include <string_view>

#include "interfaces/slot.h"

namespace vorn {

// The library's exports.
using VUSKGetGetProcAddressProc = VUSKGetProcAddress (*)();
using VUSKInitialize4Proc = VUSKGetProcAddress (*)(void*, void*, void*, void*, void*, void*, void*, void*,
                                                   std::uint32_t, std::uint32_t initializationCount, void*);
using VUSKTerminateProc = std::uint32_t (*)();

using VUSKReleaseProc = void (*)(void* instance);

// What every container holds at the offset that GetOffsetToPrimaryInstance answers. Both texts are interned.
struct VUSKPrimaryInstance {
    const char* interfaceName;
    const char* signature;  // Names the object's class: objects of one signature have the same methods.
    void* instance;
};
static_assert(sizeof(VUSKPrimaryInstance) == 24);

// The engine answers a page that it cannot read with a code alone. It reports why through VUSKReportError, in a text
// that begins with this, followed by the cause in words for the user.
inline constexpr std::string_view kPageRefusedReport = "EmfToPdfConv::addPageFromEmf:";

struct _t_VUSKCoreProcs : ByName<"VUSK"> {
    VORN_SLOT(VUSKRegisterProcAddress, "VUSKRegisterProcAddress",
              std::int32_t(const char* interfaceName, const char* methodName, const char* procName, AnyProc proc));
    VORN_SLOT(VUSKReportError, "VUSKReportError", void(const char* message));
    VORN_UNTYPED_SLOT(VUSKUnregisterInterface, "VUSKUnregisterInterface");
    // The count moves whenever an interface is unregistered.
    VORN_SLOT(VUSKGetUnregisterCountAddr, "VUSKGetUnregisterCountAddr", const std::uint32_t*());
    VORN_UNTYPED_SLOT(VUSKIsMultiThreaded, "VUSKIsMultiThreaded");
};

struct _t_VUSKContainerInterface : ByName<"VUSKContainerInterface"> {
    VORN_UNTYPED_SLOT(NewFullContainer, "VUSKNewFullContainerV5Proc");
    // Starts at 1.
    VORN_SLOT(NewContainer, "VUSKNewContainerV2Proc", VUSKErrorRef(VUSKContainer* out, void*, void*, void*));
    VORN_UNTYPED_SLOT(CloneContainer, "VUSKCloneContainerProc");
    // Zero when no reference was added. This and the next two accept null.
    VORN_SLOT(AddRef, "VUSKAddRefContainerV2Proc", std::uint32_t(VUSKContainer));
    VORN_SLOT(Release, "VUSKReleaseContainerProc", void(VUSKContainer));
    VORN_SLOT(DecrementWithoutDelete, "VUSKDecrementWithoutDeleteProc", void(VUSKContainer));
    VORN_SLOT(DeleteUnownedContainer, "VUSKDeleteUnownedContainerProc", void(VUSKContainer));
    // The procs registered under the interface's name take the place of the container's methods of the same names.
    VORN_SLOT(RegisterInterface, "VUSKRegisterInterfaceV2Proc", VUSKErrorRef(VUSKContainer, VUSKAtom interfaceName));
    // On success the container calls `release` when it is destroyed.
    VORN_SLOT(RegisterInstance, "VUSKRegisterInstanceV2Proc",
              VUSKErrorRef(VUSKContainer, void* instance, VUSKAtom interfaceName, VUSKReleaseProc release));
    VORN_SLOT(GetMethod, "VUSKGetMethodV3Proc",
              VUSKErrorRef(AnyProc* out, VUSKContainer, VUSKAtom method, VUSKAtom proc, std::uint32_t required));
    VORN_SLOT(GetParentMethod, "VUSKGetParentMethodV2Proc",
              VUSKErrorRef(AnyProc* out, VUSKContainer, VUSKAtom interfaceName, VUSKAtom method, VUSKAtom proc));
    VORN_SLOT(GetInstance, "VUSKGetInstanceProc", void*(VUSKContainer, VUSKAtom interfaceName));
    VORN_SLOT(NGetInstance, "VUSKNGetInstanceProc", VUSKErrorRef(void** out, VUSKContainer, VUSKAtom interfaceName));
    VORN_UNTYPED_SLOT(GetSignature, "VUSKGetSignatureProc");
    VORN_UNTYPED_SLOT(DebugGetRefCountAddr, "VUSKGetRefCountAddrProc");
    VORN_SLOT(GetOffsetToPrimaryInstance, "VUSKGetOffsetToPrimaryInstProc", std::int32_t());
};

enum class VUSKCoreError : std::uint32_t { Unknown = 0, OutOfMemory = 1 };

struct _t_VUSKErrorInterface : ByName<"VUSKErrorInterface"> {
    // Both start at 1.
    VORN_SLOT(NewError, "VUSKNewErrorProc",
              VUSKErrorRef(const char* message, const char* component, std::uint32_t id, void*, void*));
    VORN_SLOT(GetCoreError, "VUSKGetCoreErrorProc", VUSKErrorRef(VUSKCoreError));
    VORN_SLOT(AddRef, "VUSKErrorAddRefProcV2", VUSKErrorRef(VUSKErrorRef));
    VORN_SLOT(Release, "VUSKErrorReleaseProc", void(VUSKErrorRef));
    // The atom is lent.
    VORN_SLOT(GetErrorMessage, "VUSKErrorGetMessageProc", VUSKAtom(VUSKErrorRef));
    VORN_UNTYPED_SLOT(GetComponent, "VUSKErrorGetComponentProc");
    VORN_UNTYPED_SLOT(GetID, "VUSKErrorGetIDProc");
    VORN_UNTYPED_SLOT(GetErrorInfo, "VUSKGetErrorInfoProc");
};

struct _t_VUSKStringInterface : ByName<"VUSKStringInterface"> {
    // Starts at 1.
    VORN_SLOT(NewStringAtom, "VUSKNewStringAtomProc", VUSKAtom(const char* text));
    VORN_SLOT(DeleteStringAtom, "VUSKDeleteStringAtomProc", void(VUSKAtom));
    // One address for each text.
    VORN_SLOT(GetCString, "VUSKGetCStringProc", const char*(VUSKAtom));
    VORN_SLOT(AddRef, "VUSKAddRefStringAtomProc", void(VUSKAtom));
};

struct _t_VUSKMemoryInterface : ByName<"VUSKMemoryInterface"> {
    VORN_SLOT(Alloc, "VUSKMemAllocProc", void*(std::uint64_t size));
    VORN_UNTYPED_SLOT(Realloc, "VUSKMemReallocProc");
    VORN_SLOT(Free, "VUSKMemFreeProc", void(void* block));
    VORN_UNTYPED_SLOT(GetBlockSize, "VUSKMemGetBlockSizeProc");
};

struct _t_VUSKSharedBuffInterface : ByName<"VUSKSharedBuffInterface"> {
    // Starts at 1. Without data the library supplies the bytes.
    VORN_SLOT(NewBuffer, "VUSKSharedBuffNewBufferV3Proc",
              VUSKSharedBuffer(std::uint64_t size, void* data, VUSKReleaseProc deleter, void*, void*));
    VORN_UNTYPED_SLOT(DeleteUnowned, "VUSKSharedBuffDelUnownedProc");
    VORN_SLOT(AddRef, "VUSKSharedBuffAddRefProc", void(VUSKSharedBuffer));
    VORN_SLOT(Release, "VUSKSharedBuffReleaseProc", void(VUSKSharedBuffer));
    VORN_SLOT(GetBuffer, "VUSKSharedBuffGetBufferProc", void*(VUSKSharedBuffer));
    VORN_SLOT(GetSize, "VUSKSharedBuffGetSizeProc", std::uint64_t(VUSKSharedBuffer));
};

}  // namespace vorn
