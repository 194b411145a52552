/*
 * Declares the exporter for PowerPoint documents, which supplies the export, property and
 * page-count steps of the shared base class and sends the slides out by range type.
 */
#pragma once

#include <vorn/office/powerpoint.h>

#include "engine/exporters/doc_exporter.h"
#include "engine/exporters/office_object.h"

namespace vorn {

class CPPTExporter final : public CVornDocExporter {
public:
    explicit CPPTExporter(const ExportRequest& request) : CVornDocExporter(VornDocType::PowerPoint, request) {}

private:
    HRESULT doExport() override;
    HRESULT readDocumentProperties() override;
    HRESULT countPages() override;

    HRESULT exportChosenSlides(const OfficeObject& presentation);
    // A pass for each range.
    HRESULT exportPrintRanges(const OfficeObject& presentation);
    // `printRange` is a borrowed pointer; calls without a range object leave it null.
    HRESULT exportSlides(const OfficeObject& presentation, mso::powerpoint::RangeType type,
                         IDispatch* printRange = nullptr);
};

}  // namespace vorn
