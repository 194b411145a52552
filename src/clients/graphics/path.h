// Paths and device paths.
#pragma once

#include "clients/factory.h"
#include "interfaces/torl/path.h"

namespace vorn {

VORN_LOADER(LoadTORLNewPathProcs, _t_TORLNewPathInterface);
VORN_GETTER(GetTORLNewPathProcs, _t_TORLNewPathInterface);
VORN_BINDER(BindTORLNewPathProcs, _t_TORLNewPathInterface);

VORN_LOADER(LoadTORLPathProcs, _t_TORLPathInterface);
VORN_GETTER(GetTORLPathProcs, _t_TORLPathInterface);

VORN_LOADER(LoadTORLNewDevicePathProcs, _t_TORLNewDevicePathInterface);
VORN_GETTER(GetTORLNewDevicePathProcs, _t_TORLNewDevicePathInterface);
VORN_BINDER(BindTORLNewDevicePathProcs, _t_TORLNewDevicePathInterface);

VORN_LOADER(LoadTORLDevicePathProcs, _t_TORLDevicePathInterface);
VORN_GETTER(GetTORLDevicePathProcs, _t_TORLDevicePathInterface);

using CTORLPath = TVUSKContainerBase<_t_TORLPathInterface>;
using CTORLDevicePath = TVUSKContainerBase<_t_TORLDevicePathInterface>;

// The points of a path, owned by the caller.
struct TORLPointBuffer {
    bool hasPoints = false;
    const std::uint32_t* firstEntry = nullptr;
    const std::uint32_t* endOfEntries = nullptr;
    const void* points = nullptr;
};

// A flag is named for its value in the library's flag word.
struct TORLNewPath {
    static CTORLPath NewPath(std::uint64_t count, const void* points, const std::uint32_t* entries,
                             std::uint8_t baseFlags, std::uint64_t word, bool flag4, bool flag8, bool flag2,
                             std::uint32_t number, const VUSKContainerBaseGeneric& handle);
    static CTORLPath NewPathFromBuffer(const TORLPointBuffer& buffer, std::uint8_t baseFlags, std::uint64_t word,
                                       bool flag4, bool flag8, bool flag2, std::uint32_t number,
                                       const VUSKContainerBaseGeneric& handle);
    static CTORLPath NewTextPath(const VUSKContainerBaseGeneric& text, std::uint32_t textNumber,
                                 std::uint64_t firstWord, std::uint64_t secondWord, bool flag4, bool flag2,
                                 std::uint32_t number, const VUSKContainerBaseGeneric& handle);
};

struct TORLNewDevicePath {
    using Procs = _t_TORLNewDevicePathInterface;

    VORN_FACTORY(CTORLDevicePath, Procs, NewPathPoints);
    VORN_FACTORY(CTORLDevicePath, Procs, NewPathPath);
    static CTORLDevicePath NewPathPointsFromBuffer(const TORLPointBuffer& buffer, std::uint32_t number,
                                                   std::uint64_t firstWord, std::uint64_t secondWord,
                                                   std::uint32_t secondNumber, std::uint32_t thirdNumber);
};

}  // namespace vorn
