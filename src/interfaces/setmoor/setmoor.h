// The settings library, which parses job options and checks them against a schema.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

// Imported by ordinals 3 and 4. The start answers non-zero on success.
extern "C" std::int32_t SetmoorInitialize(VUSKGetProcAddress lookup);
extern "C" void SetmoorTerminate();

struct _t_SetmoorInterface : ByName<"SetmoorInterface"> {
    // Starts at 0, as does NewFromDict's. Null when the stream does not parse.
    VORN_SLOT(NewFromStream, "SetmoorNewFromStreamProc", VUSKContainer(VUSKContainer stream, const char* schema));
    VORN_UNTYPED_SLOT(NewFromFile, "SetmoorNewFromFileProc");
    VORN_SLOT(NewFromDict, "SetmoorNewFromDictProc", VUSKContainer(VUSKContainer dictionary, const char* schema));
    VORN_UNTYPED_SLOT(GetJobOptionsData, "SetmoorGetJobOptionsDataProc");
    // The dictionary is lent.
    VORN_SLOT(GetSettings, "SetmoorGetSettingsProc", VUSKContainer(VUSKContainer));
    VORN_UNTYPED_SLOT(SetSettings, "SetmoorSetSettingsProc");
    // An array of the problems found. Starts at 0.
    VORN_SLOT(IsSetmoorValid, "SetmoorIsSetmoorValidProc", VUSKContainer(VUSKContainer));
    VORN_UNTYPED_SLOT(IsDirty, "SetmoorIsDirtyProc");
    VORN_UNTYPED_SLOT(Write, "SetmoorWriteProc");
};

struct _t_SetmoorStatics : ByName<"SetmoorStatics"> {
    VORN_UNTYPED_SLOT(GetDefaultSetmoorDirectory, "SetmoorGetDefaultSetmoorDirectoryProc");
    VORN_UNTYPED_SLOT(GetListofSetmoor, "SetmoorGetListofSetmoorProc");
};

}  // namespace vorn
