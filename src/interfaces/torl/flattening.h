// Transparency flattening. New objects start at 0, and other results are lent.
#pragma once

#include "interfaces/torl/common.h"
#include "interfaces/torl/port_types.h"

namespace vorn {

// The objects that an event answers with carry no reference of the program's.
struct TORLFlattenerEventsCallbacks {
    std::uint64_t unusedBefore[4] = {};
    VUSKErrorRef (*event1)(VUSKContainer image, void* handler, TORLFlag* answer) = nullptr;
    VUSKErrorRef (*event2)(std::uint32_t, void* handler, TORLFlag* answer) = nullptr;
    VUSKErrorRef (*event3)(void* handler, VUSKContainer* answer) = nullptr;
    VUSKErrorRef (*event4)(std::uint32_t, void* handler, VUSKContainer* answer) = nullptr;
    VUSKErrorRef (*event5)(std::uint32_t, VUSKContainer paint, void* handler, VUSKContainer* answer) = nullptr;
    VUSKErrorRef (*event6)(VUSKContainer dictionary, std::uint32_t, std::uint32_t, void* handler, std::uint32_t* answer,
                           VUSKContainer* first, VUSKContainer* second) = nullptr;
    VUSKErrorRef (*event7)(void* handler, VUSKContainer* answer) = nullptr;
    std::uint64_t unusedAfter[9] = {};
};
static_assert(sizeof(TORLFlattenerEventsCallbacks) == 160 && offsetof(TORLFlattenerEventsCallbacks, event1) == 32);

struct _t_TORLFlatSettingsInterface : ByName<"TORLFlatSettingsInterface"> {
    VORN_SLOT(NewSettings, "TORLFlatSettingsNewSettingsProcV2",
              VUSKErrorRef(std::int32_t, float, float, float, float, float, std::int32_t, VUSKContainer* settings));
    VORN_SLOT(SetUseComplexRegions, "TORLFlatSettingsSetUseComplexRegionsProc",
              VUSKErrorRef(VUSKContainer settings, TORLFlag, std::uint64_t, TORLFlag));
    VORN_SLOT(SetFlatteningLevel, "TORLFlatSettingsSetFlatteningLevelProc",
              VUSKErrorRef(VUSKContainer settings, std::uint16_t level));
    VORN_UNTYPED_SLOT(SetTextOptions, "TORLFlatSettingsSetTextOptionsProc");
    VORN_SLOT(SetPlanarMapOptions, "TORLFlatSettingsSetPlanarMapOptionsProc",
              VUSKErrorRef(VUSKContainer settings, std::int32_t value));
    VORN_SLOT(SetMaxImageSize, "TORLFlatSettingsSetMaxImageSizeProc",
              VUSKErrorRef(VUSKContainer settings, std::int32_t value));
    // The block lasts for the length of the call.
    VORN_SLOT(SetFlattenerEventsHandler20, "TORLFlatSettingsSetFlattenerEventsHandler20Proc",
              VUSKErrorRef(VUSKContainer settings, const TORLFlattenerEventsCallbacks* callbacks, void* handler));
    VORN_SLOT(SetAdaptiveThreshold, "TORLFlatSettingsSetAdaptiveThresholdProc",
              VUSKErrorRef(VUSKContainer settings, std::int32_t value));
    VORN_UNTYPED_SLOT(SetMinimumStrokePath, "TORLFlatSettingsSetMinStrokePathProc");
    VORN_SLOT(GetUseComplexRegions, "TORLFlatSettingsGetUseComplexRegionsProc",
              VUSKErrorRef(VUSKContainer settings, TORLFlag*, void*, TORLFlag*));
    VORN_SLOT(GetFlatteningLevel, "TORLFlatSettingsGetFlatteningLevelProc",
              VUSKErrorRef(VUSKContainer settings, std::uint32_t* level));
    VORN_UNTYPED_SLOT(GetTextOptions, "TORLFlatSettingsGetTextOptionsProc");
    VORN_SLOT(GetPlanarMapOptions, "TORLFlatSettingsGetPlanarMapOptionsProc",
              VUSKErrorRef(VUSKContainer settings, std::int32_t* value));
    VORN_SLOT(GetMaxImageSize, "TORLFlatSettingsGetMaxImageSizeProc",
              VUSKErrorRef(VUSKContainer settings, std::int32_t* value));
    VORN_SLOT(GetFlattenerEventsHandler, "TORLFlatSettingsGetFlattenerEventsHandlerProcV3",
              VUSKErrorRef(VUSKContainer settings, void**, void**, void**, void**, void**, void**, void**,
                           void** handler));
    VORN_SLOT(GetAdaptiveThreshold, "TORLFlatSettingsGetAdaptiveThresholdProc",
              VUSKErrorRef(VUSKContainer settings, std::int32_t* value));
    VORN_UNTYPED_SLOT(GetMinimumStrokePath, "TORLFlatSettingsGetMinStrokePathProc");
};

struct _t_TORLFlatteningPortInterface : ByName<"TORLFlatteningPortInterface"> {
    VORN_SLOT(NewFlatPort, "TORLFlatteningPortNewPortProc",
              VUSKErrorRef(VUSKContainer, VUSKContainer, std::uint64_t, VUSKContainer* port));
    VORN_SLOT(GetCompositeColorSpace, "TORLFlatteningPortGetCompositeColorSpaceProc",
              VUSKContainer(VUSKContainer port));
    VORN_SLOT(IsFlatteningPort, "TORLFlatteningPortIsFlatteningPortProc", TORLFlag(VUSKContainer port));
    VORN_SLOT(ShowPageB, "TORLFlatteningPortShowPageBProcV2",
              VUSKErrorRef(VUSKContainer port, VUSKContainer, VUSKContainer page));
    VORN_UNTYPED_SLOT(DefineSpotColorPlate, "TORLFlatteningPortDefineSpotColorPlateProc");
    VORN_SLOT(GetSettings, "TORLFlatteningPortGetSettingsProc",
              VUSKErrorRef(VUSKContainer port, VUSKContainer* settings));
};

struct _t_TORLFlatteningPortManagerInterface : ByName<"TORLFlatteningPortManagerInterface"> {
    VORN_SLOT(NewManager, "TORLFlatteningPortManagerNewManagerProc",
              VUSKErrorRef(VUSKContainer, VUSKContainer, std::uint64_t, std::int32_t, float, float,
                           VUSKContainer* manager));
    VORN_UNTYPED_SLOT(IsComplexityRun, "TORLFlatteningPortManagerIsComplexityRunProc");
    VORN_SLOT(NextTile, "TORLFlatteningPortManagerNextTileProc", VUSKErrorRef(VUSKContainer manager, TORLFlag* more));
    VORN_SLOT(GetCurrentTile, "TORLFlatteningPortManagerGetCurrentTileProc",
              VUSKErrorRef(VUSKContainer manager, TORLRect* tile));
    VORN_SLOT(GetNumberOfTiles, "TORLFlatteningPortManagerGetNumberOfTilesProc",
              VUSKErrorRef(VUSKContainer manager, std::uint32_t* count));
    VORN_SLOT(GetFlatteningPortForCurrentTile, "TORLFlatteningPortManagerGetFlatteningPortProc",
              VUSKErrorRef(VUSKContainer manager, VUSKContainer* port));
    VORN_SLOT(GetSettings, "TORLFlatteningPortManagerGetSettingsProc",
              VUSKErrorRef(VUSKContainer manager, VUSKContainer* settings));
};

}  // namespace vorn
