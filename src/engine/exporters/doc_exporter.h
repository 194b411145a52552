#pragma once

#include <vorn/conversion.h>
#include <vorn/office/doc_exporter.h>

#include <exception>
#include <functional>
#include <memory>

#include "engine/exporters/user_feedback.h"

namespace vorn {

class EmfToPdfConv;

// The caller's records, which outlive the exporter.
struct ExportRequest {
    const VornConversionOptions& options;
    const VornOfficeContext& context;
    HostDocument& outDocument;
    VornConversionResult& result;
};

// Has an Office application export its document, and is the object that the application calls back with the pages.
// It lives for one conversion; its reference count never destroys it.
class CVornDocExporter : public IMsoDocExporter {
public:
    HRESULT QueryInterface(REFIID iid, void** object) final;
    ULONG AddRef() final { return ++fRefCount; }
    ULONG Release() final { return --fRefCount; }

    HRESULT HrBeginDocument() final;
    HRESULT HrAddPageFromEmf(HENHMETAFILE page) final;
    HRESULT HrAddOutlineEntry(std::int32_t parentId, const OutlineEntry* entry) final;
    HRESULT HrEndDocument() final;
    HRESULT HrBeginStructNode(std::uint32_t parentId, std::uint32_t order, const StructNodeInfo* node,
                              std::uint32_t noContent) final;
    HRESULT HrEndStructNode() final;
    void SetCancelQuery(IMsoCancelQuery* query) final { fFeedback.setCancelQuery(query); }

    // Slot 18 of the method table. A C++ destructor takes one slot or two, by compiler, so it cannot stand here.
    virtual void DeletingDestructor(std::uint32_t flags);
    virtual HRESULT Ignored19() { return S_OK; }

    // The one owner of an exporter.
    struct Delete {
        void operator()(CVornDocExporter* exporter) const { exporter->DeletingDestructor(kFreeMemory); }
    };
    using Owner = std::unique_ptr<CVornDocExporter, Delete>;

    // These two raise a failed automation call.
    void init();
    VornConvertResultCode convert();

    bool isCancelled() const { return fFeedback.isCancelled(); }

protected:
    CVornDocExporter(VornDocType docType, const ExportRequest& request);

    // Runs the application's export, in one pass or several.
    virtual HRESULT doExport() = 0;
    // Fills `fHyperlinkBase` and `fDocumentName`.
    virtual HRESULT readDocumentProperties() = 0;
    // Ends every `convert`.
    virtual HRESULT afterExport() { return S_OK; }
    // Tells `fFeedback` the page total.
    virtual HRESULT countPages() = 0;

    virtual ~CVornDocExporter();

    // Where an application has more to do.
    virtual void documentBegun() {}
    virtual void beforeFinishing() {}
    virtual void documentHandedOver() {}

    // Brackets an export call, and raises what a callback could not raise through the application.
    HRESULT callOffice(const std::function<HRESULT()>& exportCall);
    // Whether the application has called back during the latest export call.
    bool wasCalledBack() const { return fCalledBack; }

    const VornConversionOptions& fOptions;
    const VornOfficeContext& fContext;
    VornConversionResult& fResult;
    IDispatch* const fDocument;
    const host::Addin fAddin;
    UserFeedback fFeedback;
    const platform::Bstr fOutputName;
    platform::Bstr fHyperlinkBase;
    platform::Bstr fDocumentName;
    std::unique_ptr<EmfToPdfConv> fConverter;
    std::uint32_t fPageCounter = 0;  // Of the current pass.
    std::uint32_t fExportPass = 1;   // Pass 1 makes the PDF document; later ones add to it.

private:
    static constexpr std::uint32_t kFreeMemory = 1;

    template <class Work>
    HRESULT callback(Work work) noexcept;

    HRESULT addPage(HENHMETAFILE page);
    VornConvertResultCode exportAndFinish();
    VornConvertResultCode finish();
    VornConvertResultCode reportFailure(HRESULT failure);

    const VornDocType fDocType;
    HostDocument& fOutDocument;
    ULONG fRefCount = 1;
    bool fOfficeFinished = false;
    bool fPassOpen = false;       // The application has begun a document and not ended it.
    bool fPassAbandoned = false;  // An export call has come back so, and claimed success.
    bool fCalledBack = false;
    std::exception_ptr fPendingException;
};

}  // namespace vorn
