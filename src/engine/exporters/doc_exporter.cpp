/*
 * Runs one export of an Office document to PDF and turns its outcome into a result code. init
 * makes the converter and must come before convert, which starts the application's own export
 * through doExport; the application then calls back into the Hr methods to begin the document, add
 * pages, outline entries and structure, and end it. Those calls feed fConverter and note their
 * progress in flags such as fPassOpen and fOfficeFinished. When the application returns, the flags
 * and the kept error code decide whether finish completes the PDF and hands it over.
 */
#include "engine/exporters/doc_exporter.h"

#include <utility>

#include "engine/converter/emf_to_pdf_conv.h"
#include "logging/engine_log.h"
#include "platform/com_error.h"

namespace vorn {

using enum VornConvertResultCode;
using Stage = VornProgressStage;
using Text = UserFeedback::Text;

CVornDocExporter::CVornDocExporter(VornDocType docType, const ExportRequest& request)
    : fOptions(request.options),
      fContext(request.context),
      fResult(request.result),
      fDocument(fContext.document),
      fAddin(fContext.addin),
      fFeedback(docType, fContext, fAddin),
      fOutputName(fContext.outputPath),
      fDocType(docType),
      fOutDocument(request.outDocument) {}

CVornDocExporter::~CVornDocExporter() = default;

// Without the flag the memory stays with the caller. In both cases the object is gone afterwards
// and must not be touched.
void CVornDocExporter::DeletingDestructor(std::uint32_t flags) {
    if (flags & kFreeMemory) {
        delete this;
    } else {
        this->~CVornDocExporter();
    }
}

void CVornDocExporter::init() {
    fResult.wordAfterExportFlag = 0;
    fOutDocument = nullptr;
    fFeedback.loadProgressTexts();
    readDocumentProperties();
    fConverter = std::make_unique<EmfToPdfConv>(fDocType, fContext, fOptions, fDocumentName.view(), fOutputName.view(),
                                                fHyperlinkBase.view());
    fFeedback.pumpMessages();
}

VornConvertResultCode CVornDocExporter::convert() {
    LogEngineMessage("VornDocExporter::convert:Doc To Pdf conversion has started.");
    VornConvertResultCode code = exportAndFinish();
    afterExport();
    // Asked last, so a cancel outweighs whatever code the export gave, even Success.
    if (isCancelled()) code = Cancelled;
    LogEngineMessage("VornDocExporter::convert:Doc To Pdf conversion has ended with return value ",
                     static_cast<int>(code));
    return code;
}

VornConvertResultCode CVornDocExporter::exportAndFinish() {
    fFeedback.reportProgress(Stage::Preparing, 0, 0.2f, Text::With);
    const HRESULT exported = doExport();
    // Tested before the general failure, so that a refusal keeps its own code.
    if (exported == kVornExportRefused) return ExportRefused;
    // A code kept by reportFailure, such as FontNotEmbeddable, says more than the plain Failed.
    if (FAILED(exported)) return fConverter->getErrorCode() == Success ? Failed : fConverter->getErrorCode();
    // A successful return is not enough: HrEndDocument must have run to its end and no pass may
    // have been left open, otherwise the export counts as cancelled.
    return fOfficeFinished && !fPassAbandoned ? finish() : Cancelled;
}

VornConvertResultCode CVornDocExporter::finish() {
    fFeedback.reportProgress(Stage::Finishing, 0, 0.3f, Text::Without);
    beforeFinishing();

    const HRESULT finalized = fConverter->finalizePDF();
    if (finalized == kVornFinishingRefused) {
        fFeedback.showMessage(VornStringId::FinishingRefused);
        return FinishingRefused;
    }
    if (finalized == kVornPdfaViolation) return reportFailure(finalized);
    // The document is taken only once finalizing has succeeded. These failures show no message
    // here.
    if (FAILED(finalized) || FAILED(fConverter->takeDocument(&fOutDocument))) return Failed;

    fFeedback.reportProgress(Stage::Finishing, 0, 0.5f, Text::Without);
    fConverter->getSaveInfo(fResult);
    documentHandedOver();
    return Success;
}

// Of a font that may not be embedded or a PDF/A violation. The code is kept for when the export comes back failed.
VornConvertResultCode CVornDocExporter::reportFailure(HRESULT failure) {
    if (failure == kVornFontNotEmbeddable) {
        fConverter->setErrorCode(FontNotEmbeddable);
        fFeedback.showMessage(VornStringId::FontNotEmbeddable);
    } else if (failure == kVornPdfaViolation) {
        fConverter->setErrorCode(PdfaViolation);
        fFeedback.showPdfaMessage(fOptions.conformance);
    }
    return fConverter->getErrorCode();
}

HRESULT CVornDocExporter::callOffice(const std::function<HRESULT()>& exportCall) {
    fCalledBack = fPassOpen = false;
    const HRESULT result = exportCall();
    // The application reported success, yet the pass it began was not ended. The mark is not taken
    // back here, so a later good pass does not hide it.
    if (SUCCEEDED(result) && fPassOpen) fPassAbandoned = true;
    fFeedback.setCancelQuery(nullptr);
    // Rethrown now that the application's frames are left. The exchange empties the member, or
    // every later callback would answer E_FAIL at once.
    if (fPendingException) std::rethrow_exception(std::exchange(fPendingException, nullptr));
    return result;
}

// No exception may unwind through the application's frames. After one, nothing more is done until they are left.
template <class Work>
HRESULT CVornDocExporter::callback(Work work) noexcept {
    fCalledBack = true;
    if (fPendingException) return E_FAIL;
    try {
        return work();
    } catch (...) {
        fPendingException = std::current_exception();
        return platform::isOutOfMemory(fPendingException) ? E_OUTOFMEMORY : E_FAIL;
    }
}

HRESULT CVornDocExporter::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    // Both ids lead to the same pointer, as COM asks that IUnknown identify the object.
    if (iid != IID_IUnknown && iid != IMsoDocExporter::kIid) return E_NOINTERFACE;
    *object = static_cast<IMsoDocExporter*>(this);
    AddRef();
    return S_OK;
}

HRESULT CVornDocExporter::HrBeginDocument() {
    return callback([this] {
        if (fOutputName.empty()) return E_FAIL;
        fFeedback.reportProgress(Stage::Preparing, 0, 0.4f, Text::Without);
        if (fFeedback.wantsProgress()) countPages();
        // Stays set until HrEndDocument succeeds; callOffice looks at it after the application
        // returns.
        fPassOpen = true;
        fPageCounter = 0;
        fConverter->beginDocument(fExportPass);
        documentBegun();
        return S_OK;
    });
}

HRESULT CVornDocExporter::HrAddPageFromEmf(HENHMETAFILE page) {
    return callback([&] { return addPage(page); });
}

HRESULT CVornDocExporter::addPage(HENHMETAFILE page) {
    fFeedback.reportProgress(Stage::Pages, ++fPageCounter, 0, Text::With);
    // Polled before the conversion, so no work goes into a page after a cancel.
    if (fFeedback.pollCancel()) {
        LogEngineMessage("VornDocExporter::HrAddPageFromEmf: User has cancelled EMF to PDF conversion workflow.");
        return E_FAIL;
    }

    const HRESULT result = fConverter->addPageFromEmf(page);
    if (FAILED(result)) {
        reportFailure(result);
        LogEngineMessage("EmfToPdfConv::HrAddPageFromEmf: Adding EMF page into PDF page has Failed in page no " +
                             std::to_string(fPageCounter) + " with return value ",
                         result);
    }
    return result;
}

HRESULT CVornDocExporter::HrAddOutlineEntry(std::int32_t parentId, const OutlineEntry* entry) {
    return callback([&] {
        fConverter->addOutlineItem(*entry, parentId);
        return S_OK;
    });
}

HRESULT CVornDocExporter::HrEndDocument() {
    return callback([this] {
        fFeedback.reportProgress(Stage::Finishing, 0, 0.1f, Text::With);
        // Leaves the pass open and does not set fOfficeFinished, so exportAndFinish gives
        // Cancelled even if the application reports success.
        if (fFeedback.pollCancel()) return E_FAIL;
        if (fOptions.tagged) fConverter->endDocumentStructure();
        fFeedback.setCancelQuery(nullptr);
        fPassOpen = false;
        fOfficeFinished = true;
        return S_OK;
    });
}

HRESULT CVornDocExporter::HrBeginStructNode(std::uint32_t parentId, std::uint32_t order, const StructNodeInfo* node,
                                            std::uint32_t noContent) {
    return callback([&] {
        fConverter->beginStructNodeFromExporter(parentId, order, *node, noContent);
        return S_OK;
    });
}

// No id comes with the call, so it is left to the converter to know which node ends.
HRESULT CVornDocExporter::HrEndStructNode() {
    return callback([this] {
        fConverter->endStructNodeFromExporter();
        return S_OK;
    });
}

}  // namespace vorn
