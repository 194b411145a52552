// What is done once Office's export has returned.
#include "engine/converter/emf_to_pdf_conv.h"
#include "engine/standards/identification.h"
#include "engine/standards/trim_boxes.h"
#include "host/frame.h"
#include "logging/engine_log.h"
#include "structure/tags/role_map.h"

namespace vorn {

bool EmfToPdfConv::violatesPdfa() const {
    return fUnicodeRecovery.isConformanceLevelA() && fDocument->resources.errors().metPrivateUseArea();
}

bool EmfToPdfConv::finishStructure() const {
    const Document& document = *fDocument;
    if (!document.structure) return true;
    // The host's tag refinement brings a role map of its own.
    if (!document.refinement) writeRoleMap(document.structure->root(), fDocType, document.resources.minorPdfVersion());
    return writeMarkInfo(document.target.objects, document.structure->hasSuspects());
}

bool EmfToPdfConv::resolveInternalLinks() const {
    return !fDocument->links || host::guarded([&] { fDocument->links->resolveInternalLinks(); });
}

bool EmfToPdfConv::writeStandards() const {
    const TargetDocument& target = fDocument->target;
    const ResourcePort& resources = fDocument->resources;
    if (!target.standardsMode && !isPdfX(target.conformance)) return true;

    const char* trapped = resources.settings().GetString("PDFXTrapped", kNoError).Get();
    if (!writeXmpIdentification(target.document, target.conformance, trapped) ||
        !writeOutputIntent(target.objects, target.conformance, resources.outputIntent())) {
        return false;
    }
    if (isPdfX(target.conformance)) addTrimBoxes(target.objects);
    return true;
}

HRESULT EmfToPdfConv::finalizePDF() {
    LogEngineMessage("EmfToPdfConv::finalizePDF:Finalize the created pages in HostDoc Workflow has Started.");
    if (!fDocument || fDocument->pageRecords.empty()) {
        LogEngineMessage(
            "EmfToPdfConv::finalizePDF:Failed to save file because there is no any pages created in HostDoc.");
        return E_FAIL;
    }
    Document& document = *fDocument;

    bool complete = finishStructure() && resolveInternalLinks();
    document.pageRecords.clear();
    // A document that lacks its mark, its identification or its fonts is not the one that was asked for.
    complete = complete && writeStandards() && document.resources.solluxResources().Commit();

    HRESULT result = complete ? S_OK : E_FAIL;
    if (violatesPdfa()) result = kVornPdfaViolation;
    document.resources.releaseResourcePort();
    if (FAILED(result)) fDocument.reset();

    LogEngineMessage("EmfToPdfConv::finalizePDF:Finalize the created pages in HostDoc Workflow has Completed.");
    return result;
}

}  // namespace vorn
