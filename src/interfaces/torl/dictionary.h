// Making option dictionaries, and the keys of the colour-conversion options.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

struct _t_TORLNewDictionaryInterface : ByName<"TORLNewDictionaryInterface"> {
    // Starts at 0.
    VORN_SLOT(NewDictionary, "TORLNewDictionaryProc", VUSKErrorRef(VUSKContainer* dictionary));
};

enum class TORLCCOKey : std::size_t {
    DefaultGrayProfile,
    DefaultLabProfile,
    DefaultRGBProfile,
    DefaultCMYKProfile,
    PromoteDeviceGrayToSeparationBlack,
    PromoteDeviceNUndefinedColorants,
    PromoteDeviceNUndefinedProcess,
    PromoteSpotOnlyToNChannel,
    PromoteNoneToSynthesizedSpot,
    UseVerrinBlending,
    ProfilePolicy,
    DICProfilePolicy,
    DisableSameCsColorConv,
    FastColorTransform,
    OPPMixingRenderIntent,
    OPPMixingBPC,
    PreserveBlack,
    InkList,
    PreservePrimariesK,
    PreservePrimariesCMYK,
    MapGrayToK,
    TarrowSpotPrintingSpecializations,
    BlendingGrayProfile,
    BlendingRGBProfile,
    BlendingCMYKProfile,
    XClrGrayProfile,
    XClrRGBProfile,
    XClrCMYKProfile,
};

// In the order of TORLCCOKey.
inline constexpr std::array<const char*, 28> kTORLCCOKeyTexts{
    "TORLCCODefaultGrayProfile",
    "TORLCCODefaultLabProfile",
    "TORLCCODefaultRGBProfile",
    "TORLCCODefaultCMYKProfile",
    "TORLCCOPromoteDeviceGrayToSeparationBlack",
    "TORLCCOPromoteDeviceNUndefinedColorants",
    "TORLCCOPromoteDeviceNUndefinedProcess",
    "TORLCCOPromoteSpotOnlyToNChannel",
    "TORLCCOPromoteNoneToSynthesizedSpot",
    "TORLCCOUseVerrinBlending",
    "TORLCCOProfilePolicy",
    "TORLCCODICProfilePolicy",
    "TORLCCODisableSameCsColorConv",
    "TORLCCOFastColorTransform",
    "TORLCCOOPPMixingRenderIntent",
    "TORLCCOOPPMixingBPC",
    "TORLCCOPreserveBlack",
    "TORLCCOInkList",
    "TORLCCOPreservePrimariesK",
    "TORLCCOPreservePrimariesCMYK",
    "TORLCCOMapGrayToK",
    "TORLCCOTarrowSpotPrintingSpecializations",
    "TORLCCOBlendingGrayProfile",
    "TORLCCOBlendingRGBProfile",
    "TORLCCOBlendingCMYKProfile",
    "TORLCCOXClrGrayProfile",
    "TORLCCOXClrRGBProfile",
    "TORLCCOXClrCMYKProfile",
};

constexpr const char* textOf(TORLCCOKey key) { return kTORLCCOKeyTexts[static_cast<std::size_t>(key)]; }

}  // namespace vorn
