#pragma once

#include "engine/exporters/doc_exporter.h"
#include "engine/exporters/excel_sheets.h"

namespace vorn {

// Exports the chosen sheets, and tells the add-in at which page each begins.
class CExcelExporter final : public CVornDocExporter {
public:
    explicit CExcelExporter(const ExportRequest& request) : CVornDocExporter(VornDocType::Excel, request) {}

private:
    HRESULT doExport() override;
    HRESULT readDocumentProperties() override;
    HRESULT countPages() override;
    void documentBegun() override;

    HRESULT exportChosenSheets(const OfficeObject& workbook, const SheetChoice& choice);

    // A protected workbook takes a pass for each sheet.
    HRESULT doSheetLevelExport(const OfficeObject& workbook);
    HRESULT exportSheetBySheet(const OfficeObject& workbook, const SheetChoice& choice);

    struct SheetPass {
        enum class Outcome { Exported, Skipped, Failed } outcome;
        HRESULT result;
    };
    SheetPass exportSheet(const OfficeObject& sheet);
    SheetPass exportChartAlone(const OfficeObject& workbook, const OfficeObject& sheets, LONG chartNumber);

    // Of all visible sheets.
    HRESULT exportWorkbook(const OfficeObject& workbook);

    // Excel may deliver blank pages after a sheet. The document keeps its first page.
    void removeTrailingEmptyPages(std::uint32_t& pageCount);

    HostDocument fFirstPassDocument = nullptr;
};

}  // namespace vorn
