// How the PDF port reports what makes a page unfit for its purpose. A condition is a string of the object library;
// its detail is any object of that library, or null.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

inline constexpr char kProtectedCIDFontCondition[] = "Protected CID font are not allowed for portable PDF";
inline constexpr char kPrivateUseAreaCondition[] = "Private User Area of Unicode used";

// The library calls this once, when it is done with a client.
using SolluxReleaseCallback = void (*)(void* client);
using SolluxReportCallback = void (*)(void* client, VUSKContainer condition, VUSKContainer detail);
using SolluxResolveCallback = std::uint32_t (*)(void* client, VUSKContainer condition, VUSKContainer detail);

// A strategist holds its resolver and its observers.
struct _t_TORLSolluxErrorStrategistInterface : ByName<"TORLSolluxErrorStrategistInterface"> {
    // Starts at 1; null on failure. The resolver may be null.
    VORN_SLOT(NewTORLSolluxErrorStrategist, "TORLSolluxErrorStrategistNewProc", VUSKContainer(VUSKContainer resolver));
    VORN_SLOT(AddWarningConditions, "TORLSolluxErrorStrategistAddWarningConditions",
              VUSKErrorRef(VUSKContainer strategist, VUSKContainer conditions, std::uint64_t, std::uint64_t));
    VORN_SLOT(AddErrorConditions, "TORLSolluxErrorStrategistAddErrorConditions",
              VUSKErrorRef(VUSKContainer strategist, VUSKContainer conditions, std::uint64_t, std::uint64_t));
    // The arrays of conditions are lent.
    VORN_SLOT(GetWarningConditions, "TORLSolluxErrorStrategistGetWarningConditions",
              VUSKContainer(VUSKContainer strategist));
    VORN_SLOT(GetErrorConditions, "TORLSolluxErrorStrategistGetErrorConditions",
              VUSKContainer(VUSKContainer strategist));
    VORN_SLOT(AttachObserver, "TORLSolluxErrorStrategistAttachObserver",
              VUSKErrorRef(VUSKContainer strategist, VUSKContainer observer, std::uint64_t, std::uint64_t));
    VORN_SLOT(RemoveObserver, "TORLSolluxErrorStrategistRemoveObserver",
              VUSKErrorRef(VUSKContainer strategist, VUSKContainer observer, std::uint64_t, std::uint64_t));
    VORN_SLOT(Error, "TORLSolluxErrorStrategistError",
              VUSKErrorRef(VUSKContainer strategist, VUSKContainer condition, std::uint32_t code,
                           VUSKContainer detail));
    VORN_SLOT(ClearErrorConditionFlag, "TORLSolluxErrorStrategistClearErrorConditionFlag",
              VUSKErrorRef(VUSKContainer strategist, std::uint64_t, std::uint64_t, std::uint64_t));
};

struct _t_NewTORLSolluxErrorObserverInterface : ByName<"NewTORLSolluxErrorObserverInterface"> {
    // Starts at 1 and owns the client. On failure it is null and the client stays the caller's.
    VORN_SLOT(NewExternalTORLSolluxErrorObserver, "NewExternalTORLSolluxErrorObserverProc",
              VUSKContainer(void* client, SolluxReleaseCallback release, SolluxReportCallback warning,
                            SolluxReportCallback fatalError));
};

struct _t_NewTORLSolluxErrorResolverInterface : ByName<"NewTORLSolluxErrorResolverInterface"> {
    // Starts at 1 and owns the client. On failure it is null and the client stays the caller's.
    VORN_SLOT(NewExternalTORLSolluxErrorResolver, "NewExternalTORLSolluxErrorResolverProc",
              VUSKContainer(void* client, SolluxReleaseCallback release,
                            SolluxResolveCallback resolveUnknownErrorType));
};

struct _t_TORLSolluxErrorObserverInterface : ByClass {
    VORN_SLOT(Warning, "TORLSolluxErrorObserverWarning",
              void(VUSKContainer observer, VUSKContainer condition, VUSKContainer detail));
    VORN_SLOT(FatalError, "TORLSolluxErrorObserverFatalError",
              void(VUSKContainer observer, VUSKContainer condition, VUSKContainer detail));
};

struct _t_TORLSolluxErrorResolverInterface : ByClass {
    VORN_SLOT(ResolveUnknownErrorType, "TORLSolluxErrorResolverResolveUnknownErrorType",
              std::uint32_t(VUSKContainer resolver, VUSKContainer condition, VUSKContainer detail));
};

}  // namespace vorn
