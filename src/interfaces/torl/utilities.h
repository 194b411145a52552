#pragma once

#include "interfaces/torl/common.h"

namespace vorn {

using TORLGradient = struct TORLGradientRecord*;

struct _t_TORLUtilsInterface : ByName<"TORLUtilsInterface"> {
    VORN_SLOT(RegisterMonitorProc, "TORLUtilsRegisterMonitorProc", TORLFlag(std::uint64_t));
    VORN_SLOT(UnregisterMonitorProc, "TORLUtilsUnregisterMonitorProc", TORLFlag(std::uint64_t));
    VORN_SLOT(TORLGradientNew, "TORLUtilsTORLGradientNewV2", TORLGradient(std::uint32_t, std::uint16_t, std::uint32_t));
    VORN_SLOT(TORLGradientSetColorStop, "TORLUtilsTORLGradientSetColorStop",
              TORLFlag(TORLGradient, std::uint16_t index, float, float, VUSKContainer space, std::uint64_t));
    VORN_SLOT(TORLGradientAddRef, "TORLUtilsTORLGradientAddRef", TORLFlag(TORLGradient));
    VORN_SLOT(TORLGradientRelease, "TORLUtilsTORLGradientRelease", TORLFlag(TORLGradient));
    VORN_SLOT(TORLGradientGetInfo, "TORLUtilsTORLGradientGetInfoV2",
              TORLFlag(TORLGradient, std::uint64_t, std::uint64_t, std::uint64_t));
    // The colour space is lent.
    VORN_SLOT(TORLGradientGetColorStop, "TORLUtilsTORLGradientGetColorStopV2",
              TORLFlag(TORLGradient, std::uint16_t index, std::uint64_t, std::uint64_t, VUSKContainer* space,
                       std::uint64_t));
    VORN_SLOT(PaintImage, "TORLUtilsPaintImageV2",
              TORLFlag(VUSKContainer, VUSKContainer, std::uint64_t, std::uint32_t, std::uint32_t, std::uint32_t,
                       std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t));
    VORN_SLOT(WinInitImage, "TORLUtilsWinInitImageV3", TORLFlag(std::uint64_t, std::uint64_t, std::uint64_t));
    VORN_SLOT(SetUncalProfile, "TORLUtilsSetUncalProfile", TORLFlag(std::uint32_t, VUSKContainer profile));
    VORN_SLOT(SetUncalProfilePolicy, "TORLUtilsSetUncalProfilePolicyV3", std::uint32_t(std::uint32_t policy));
    VORN_SLOT(ResetDrawWindow, "TORLUtilsResetDrawWindowProc", std::uint64_t(VUSKContainer, std::uint64_t));
    VORN_SLOT(GetXFormCacheSizeMax, "TORLUtilsGetXFormCacheSizeMaxProc", std::uint32_t());
    VORN_SLOT(GetXFormCacheSizeUsed, "TORLUtilsGetXFormCacheSizeUsedProc", std::uint32_t());
    VORN_SLOT(SetXFormCacheSizeMax, "TORLUtilsSetXFormCacheSizeMaxProc", void(std::uint32_t));
    VORN_SLOT(FlushXFormCache, "TORLUtilsFlushXFormCacheProc", void());
    VORN_SLOT(FlushGlobalCaches, "TORLUtilsFlushGlobalCachesProc", void(std::uint32_t));
    VORN_SLOT(GetGlobalPalette, "TORLUtilsGetGlobalPaletteProc", VUSKErrorRef(TORLFlag* answer, std::uint32_t));
    VORN_SLOT(SetClientOptions, "TORLUtilsSetClientOptionsProc", void(std::uint32_t));
    VORN_SLOT(QWEnableTags, "TORLUtilsQWEnableTagsProc", TORLFlag(std::uint8_t));
    VORN_SLOT(QWEnableWarningBroadcast, "TORLUtilsQWEnableWarningBroadcastProc", TORLFlag(std::uint64_t));
    VORN_SLOT(QWPythonCallback, "TORLUtilsQWPythonCallbackProc", TORLFlag(std::uint64_t));
    VORN_SLOT(GetTORLCounter, "TORLUtilsGetTORLCounterProc", std::uint64_t(std::uint64_t));
    VORN_SLOT(GetTORLCounterCount, "TORLUtilsGetTORLCounterCountProc", std::uint64_t(std::uint64_t));
    VORN_SLOT(GetTORLCounterAccumulator, "TORLUtilsGetTORLCounterAccumulatorProc", std::uint64_t(std::uint64_t));
    VORN_SLOT(GetTORLCounterNum, "TORLUtilsGetTORLCounterNumProc", std::uint32_t());
    VORN_SLOT(GetTORLCounterName, "TORLUtilsGetTORLCounterNameProc", const char*(std::uint32_t index));
    VORN_SLOT(GetTORLMemStats, "TORLUtilsGetTORLMemStatsProc", std::uint64_t(std::uint64_t));
    VORN_SLOT(GetTORLMemStatsNumAllocs, "TORLUtilsGetTORLMemStatsNumAllocsProc", std::uint64_t(std::uint64_t));
    VORN_SLOT(GetTORLMemStatsCurAlloc, "TORLUtilsGetTORLMemStatsCurAllocProc", std::uint64_t(std::uint64_t));
    VORN_SLOT(GetTORLMemStatsNum, "TORLUtilsGetTORLMemStatsNumProc", std::uint32_t());
    VORN_SLOT(GetTORLMemStatsName, "TORLUtilsGetTORLMemStatsNameProc", const char*(std::uint32_t index));
    VORN_SLOT(TORLMemStatsWrite, "TORLUtilsMemStatsWriteProc",
              std::uint64_t(std::uint64_t, std::uint64_t, std::uint32_t));
    VORN_SLOT(CheckGPUCompatibility, "TORLUtilsCheckGPUCompatibilityProc",
              VUSKErrorRef(std::uint32_t* result, std::uint64_t, std::uint32_t, std::uint32_t* info, std::uint64_t,
                           std::uint64_t, std::uint64_t, std::uint32_t* status));
    VORN_SLOT(GetGPUInfo, "TORLUtilsGetGPUInfoProc",
              VUSKErrorRef(std::uint64_t, std::uint32_t, std::uint32_t* info, std::uint64_t, std::uint64_t,
                           std::uint32_t* status));
    VORN_SLOT(GenerateGPUFailures, "TORLUtilsGenerateGPUFailuresProc",
              VUSKErrorRef(std::uint32_t, std::uint32_t, std::uint32_t, std::uint64_t, std::uint32_t));
    VORN_SLOT(GetBoundingBoxPrecision, "TORLUtilsGetBoundingBoxPrecisionProc", VUSKErrorRef(std::uint32_t* precision));
    VORN_SLOT(SetBoundingBoxPrecision, "TORLUtilsSetBoundingBoxPrecisionProc", VUSKErrorRef(std::uint32_t precision));
    VORN_SLOT(GetTarrowSpotPolicy, "TORLUtilsGetTarrowSpotPolicyProc", VUSKErrorRef(TORLFlag* policy));
    VORN_SLOT(SetTarrowSpotPolicy, "TORLUtilsSetTarrowSpotPolicyProc", VUSKErrorRef(std::uint8_t policy));
    VORN_SLOT(DisableSimplifyMatrix, "TORLUtilsDisableSimplifyMatrixProc", void());
};

}  // namespace vorn
