// The global services of the graphics library.
#pragma once

#include "clients/graphics/color_space.h"
#include "interfaces/torl/utilities.h"

namespace vorn {

VORN_LOADER(LoadTORLUtilsProcs, _t_TORLUtilsInterface);
VORN_GETTER(GetTORLUtilsProcs, _t_TORLUtilsInterface);
VORN_BINDER(BindTORLUtilsProcs, _t_TORLUtilsInterface);

// Without the interface, a wrapper answers zero or false, unless said otherwise. The font-library tags, warnings and
// callback, the counters and the memory statistics have no wrapper.
struct TORLUtils {
    using Procs = _t_TORLUtilsInterface;

    static constexpr std::uint32_t kNoProfilePolicy = 0x40000000;
    static constexpr std::uint32_t kGPUInterfaceMissing = 1;

    VORN_WRAPPER(bool, Procs, RegisterMonitorProc);
    VORN_WRAPPER(bool, Procs, UnregisterMonitorProc);
    VORN_WRAPPER(TORLGradient, Procs, TORLGradientNew);
    VORN_WRAPPER(bool, Procs, TORLGradientSetColorStop);
    VORN_WRAPPER(bool, Procs, TORLGradientAddRef);
    VORN_WRAPPER(bool, Procs, TORLGradientRelease);
    VORN_WRAPPER(bool, Procs, TORLGradientGetInfo);
    VORN_WRAPPER(bool, Procs, PaintImage);
    VORN_WRAPPER(bool, Procs, WinInitImage);
    VORN_WRAPPER(bool, Procs, SetUncalProfile);
    VORN_WRAPPER(std::uint64_t, Procs, ResetDrawWindow);
    VORN_WRAPPER(std::uint32_t, Procs, GetXFormCacheSizeMax);
    VORN_WRAPPER(std::uint32_t, Procs, GetXFormCacheSizeUsed);
    VORN_WRAPPER(void, Procs, SetXFormCacheSizeMax);
    VORN_WRAPPER(void, Procs, FlushXFormCache);
    VORN_WRAPPER(void, Procs, FlushGlobalCaches);
    VORN_WRAPPER(void, Procs, SetClientOptions);
    VORN_WRAPPER(void, Procs, GenerateGPUFailures);
    VORN_WRAPPER(void, Procs, SetBoundingBoxPrecision);
    VORN_WRAPPER(void, Procs, SetTarrowSpotPolicy);
    VORN_WRAPPER(void, Procs, DisableSimplifyMatrix);

    // Leaves the colour space alone on failure.
    static bool TORLGradientGetColorStop(TORLGradient gradient, std::uint16_t index, std::uint64_t word1,
                                         std::uint64_t word2, CTORLColorSpace& space, std::uint64_t word3);
    // kNoProfilePolicy without the interface.
    static std::uint32_t SetUncalProfilePolicy(std::uint32_t policy);
    static bool GetGlobalPalette(std::uint32_t number);
    static std::uint32_t GetBoundingBoxPrecision();
    static bool GetTarrowSpotPolicy();

    // The status may be left out. Without the interface it is kGPUInterfaceMissing, and `info` is left alone.
    static std::uint32_t CheckGPUCompatibility(std::uint64_t word1, std::uint32_t number, std::uint32_t& info,
                                               std::uint64_t word2, std::uint64_t word3, std::uint64_t word4,
                                               std::uint32_t* status);
    static bool GetGPUInfo(std::uint64_t word1, std::uint32_t number, std::uint32_t& info, std::uint64_t word2,
                           std::uint64_t word3, std::uint32_t* status);
};

}  // namespace vorn
