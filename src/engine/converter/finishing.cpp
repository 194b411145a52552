// What is done once Office's export has returned.
#include "engine/converter/emf_to_pdf_conv.h"
#include "engine/standards/identification.h"
#include "engine/standards/trim_boxes.h"
#include "host/frame.h"
#include "logging/engine_log.h"
#include "structure/tags/role_map.h"

namespace vorn {

// Dereferences fDocument, so it must not be called without one. pageFailure() asks it after each
// played page, and finalizePDF() asks again before the resource port is released.
bool EmfToPdfConv::violatesPdfa() const {
    return fUnicodeRecovery.isConformanceLevelA() && fDocument->fResources.errors().metPrivateUseArea();
}

// Without a structure there is nothing to finish, and that counts as success. The role map is
// written only when no refinement exists, the mark info in both cases.
bool EmfToPdfConv::finishStructure() const {
    const Document& document = *fDocument;
    if (!document.fStructure) return true;
    // The host's tag refinement brings a role map of its own.
    if (!document.fRefinement)
        writeRoleMap(document.fStructure->root(), fDocType, document.fResources.minorPdfVersion());
    return writeMarkInfo(document.fTarget.fObjectDocument, document.fStructure->hasSuspects());
}

bool EmfToPdfConv::resolveInternalLinks() const {
    return !fDocument->fLinks || host::guarded([&] { fDocument->fLinks->resolveInternalLinks(); });
}

bool EmfToPdfConv::writeStandards() const {
    const TargetDocument& target = fDocument->fTarget;
    const ResourcePort& resources = fDocument->fResources;
    // PDF/X needs the identification even when standards mode is off; with neither, nothing is
    // written and finalizePDF() goes on.
    if (!target.fStandardsMode && !isPdfX(target.fConformance)) return true;

    const char* trapped = resources.settings().GetString("PDFXTrapped", kNoError).Get();
    if (!writeXmpIdentification(target.fDocument, target.fConformance, trapped) ||
        !writeOutputIntent(target.fObjectDocument, target.fConformance, resources.outputIntent())) {
        return false;
    }
    if (isPdfX(target.fConformance)) addTrimBoxes(target.fObjectDocument);
    return true;
}

HRESULT EmfToPdfConv::finalizePDF() {
    LogEngineMessage("EmfToPdfConv::finalizePDF:Finalize the created pages in HostDoc Workflow has Started.");
    if (!fDocument || fDocument->fPageRecords.empty()) {
        LogEngineMessage(
            "EmfToPdfConv::finalizePDF:Failed to save file because there is no any pages created in HostDoc.");
        return E_FAIL;
    }
    Document& document = *fDocument;

    // The links are resolved only if the structure was finished.
    bool complete = finishStructure() && resolveInternalLinks();
    // Cleared on success and failure alike, so a second call finds no pages and returns E_FAIL.
    document.fPageRecords.clear();
    // A document that lacks its mark, its identification or its fonts is not the one that was asked for.
    complete = complete && writeStandards() && document.fResources.solluxResources().Commit();

    HRESULT result = complete ? S_OK : E_FAIL;
    // Overrides E_FAIL as well as S_OK, so the caller learns of the violation first. It has to
    // stand before the release and the reset below, because it reads the errors kept by the
    // document's resource port.
    if (violatesPdfa()) result = kVornPdfaViolation;
    document.fResources.releaseResourcePort();
    if (FAILED(result)) fDocument.reset();

    LogEngineMessage("EmfToPdfConv::finalizePDF:Finalize the created pages in HostDoc Workflow has Completed.");
    return result;
}

}  // namespace vorn
