// VornEngine's three exports. Call them one at a time, on the thread of the Office application.
#pragma once

#include <vorn/conversion.h>
#include <vorn/host_tables.h>

#ifdef VORN_BUILDING_ENGINE
#define VORN_ENGINE_API VORN_EXPORT
#else
#define VORN_ENGINE_API
#endif

extern "C" {

// Starts the suite's libraries and keeps the tables of the add-in's PDF library. After E_FAIL it may be called again,
// and goes on with the step that failed. Once it has succeeded it answers S_OK without looking at the block.
VORN_ENGINE_API HRESULT VornEngineInitLibs(const HostProcTableBlock* block);

// Converts the document of `context`. Whenever `*outDocument` is set afterwards the caller owns it, and saves it as
// `result` says: that is so with Success, and with Cancelled when the user cancelled at the last progress report.
// The records must stay valid and unchanged during the call.
VORN_ENGINE_API VornConvertResultCode VornEngineConvertDoc(VornDocType docType, const VornConversionOptions* options,
                                                           const VornOfficeContext* context, HostDocument* outDocument,
                                                           VornConversionResult* result);

// Stops the libraries for good: the engine cannot be started again while it stays loaded.
VORN_ENGINE_API void VornEngineUnloadLibs();
}
