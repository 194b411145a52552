/*
 * Holds the engine's entry points for starting the libraries, converting a document and unloading.
 * Unloading is final for the process: afterwards a start fails and a further unload does nothing.
 */
#include <vorn/engine.h>

#include "engine/conversion.h"
#include "engine/libraries.h"
#include "logging/engine_log.h"
#include "platform/com_error.h"

namespace {

bool gUnloaded = false;

}  // namespace

HRESULT VornEngineInitLibs(const HostProcTableBlock* block) {
    if (gUnloaded) return E_FAIL;
    // A repeated start succeeds at once, without a look at `block`.
    if (vorn::areEnginesUp()) return S_OK;
    try {
        return block && vorn::LoadEngineLibraries(*block) ? S_OK : E_FAIL;
    } catch (...) {
        // Exceptions end here as an HRESULT, so that none crosses the exported interface; only
        // lack of memory gets a code of its own.
        return vorn::platform::isOutOfMemory(std::current_exception()) ? E_OUTOFMEMORY : E_FAIL;
    }
}

VornConvertResultCode VornEngineConvertDoc(VornDocType docType, const VornConversionOptions* options,
                                           const VornOfficeContext* context, HostDocument* outDocument,
                                           VornConversionResult* result) {
    const VornConvertResultCode code = vorn::convertDocument(docType, options, context, outDocument, result);
    // No second unload would come to stop the logger that this call may have started.
    if (gUnloaded) vorn::ShutDownLogging();
    return code;
}

void VornEngineUnloadLibs() {
    if (gUnloaded) return;
    vorn::UnloadEngineLibraries();
    vorn::ShutDownLogging();
    gUnloaded = true;
}
