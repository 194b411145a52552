/*
 * Has Excel export a workbook and calls on Excel to pass the pages back to this exporter. An
 * unprotected workbook goes out in one pass with the unchosen sheets hidden; a protected one takes
 * a pass for each chosen sheet, and later passes add to the document that pass 1 made. The
 * add-in's array receives the page, counted from 0, at which a chosen sheet begins. The
 * sheet-by-sheet path must set `fExportPass` and `fPageCounter` before each export call, and blank
 * pages are cut from the end of the document after a pass has succeeded.
 */
#include "engine/exporters/excel_exporter.h"

#include <vorn/office/excel.h>

#include "engine/converter/emf_to_pdf_conv.h"
#include "engine/exporters/hyperlink_base.h"
#include "host/document.h"
#include "host/frame.h"
#include "logging/engine_log.h"

namespace vorn {
namespace {

namespace excel = mso::excel;
using platform::Variant;

// A page that the host does not give counts as not empty.
bool isEmptyPage(host::Document document, int index) {
    // Content that cannot be acquired counts as not empty too, so a page is given up for deletion
    // only when its content was read and found empty.
    return host::guardedOr(false, [&] {
        const host::Page page = document.acquirePage(index);
        if (!page) return false;
        const host::PageContent content = page.acquireContent();
        return content && content.empty();
    });
}

}  // namespace

HRESULT CExcelExporter::doExport() {
    LogEngineMessage("ExcelExporter::doExport:Excel Exporter Workflow has started...");
    const OfficeObject workbook = queryOffice<excel::Workbook>(fDocument);
    if (!workbook) return E_POINTER;
    // When the protection cannot be read, the fallback sends the workbook down the single-pass
    // path.
    if (valueOr(workbook, excel::Workbook::kProtected, VARIANT_FALSE)) return doSheetLevelExport(workbook);

    LogEngineMessage("ExcelExporter::doExport:Excel is not protected.");
    fFeedback.pumpMessages();

    // Stays E_FAIL when the add-in gave no sheet numbers, or too few places for the first pages.
    // Unlike the protected path, this one does not fall back to the whole workbook.
    HRESULT result = E_FAIL;
    if (SheetChoice::isGiven(fOptions, fResult)) {
        const SheetChoice choice(fOptions, fResult);
        if (FAILED(choice.lockResult())) return choice.lockResult();
        if (choice.isComplete()) result = exportChosenSheets(workbook, choice);
    }

    LogEngineMessage("ExcelExporter::doExport: total number of pages in Excel ", fPageCounter);
    LogEngineMessage(SUCCEEDED(result)
                         ? "ExcelExporter::doExport:Word Exporter Workflow has Ended Successfully with return value "
                         : "ExcelExporter::doExport:Word Exporter Workflow has Failed with return value ",
                     result);
    return result;
}

// Walks the sheets once in workbook order, hides those that are not at the cursor, and exports
// what is still visible in one call. With the numbers 2 and 4 in a workbook of five, sheets 1, 3
// and 5 are hidden; if sheet 2 has 3 pages, the first pages are 0 and 3.
HRESULT CExcelExporter::exportChosenSheets(const OfficeObject& workbook, const SheetChoice& choice) {
    OfficeObject sheets;
    LONG sheetCount = 0;
    HRESULT result = callEntry(workbook, excel::Workbook::kSheets, sheets.put());
    if (SUCCEEDED(result)) result = callEntry(sheets, excel::Sheets::kCount, &sheetCount);
    if (FAILED(result)) return result;

    // Only the number at the cursor is looked for, so one that is out of order ends the choosing.
    HiddenSheets hidden;
    // With the numbers 3 and 1, sheet 1 has already been hidden when the cursor reaches it, so
    // sheet 3 alone is exported. A repeated number holds the cursor up in the same way.
    std::size_t cursor = 0;
    std::uint32_t pagesBefore = 0;
    for (LONG index = 0; index < sheetCount; ++index) {
        OfficeObject sheet;
        getSheet(sheets, index + 1, sheet);
        if (cursor == choice.size() || choice.number(cursor) != index + 1) {
            // Without an export the conversion ends as not finished.
            if (!hidden.hide(sheet)) return S_OK;
            continue;
        }
        Variant unused;
        LONG pages = 0;
        // The sheets share one pass, so their first pages are summed from Excel's own page counts
        // before the export runs.
        if (SUCCEEDED(CallMethodByName(sheet.get(), u"Select", unused)) && SUCCEEDED(getPageCount(sheet, pages))) {
            choice.setFirstPage(cursor, pagesBefore);
            pagesBefore += static_cast<std::uint32_t>(pages);
        }
        ++cursor;
    }

    // `hidden` must still be alive here: its destructor shows the sheets again, and Excel would
    // then export them as well.
    result = exportWorkbook(workbook);
    if (FAILED(result)) return result;
    if (fContext.hostWindow) platform::bringToFront(fContext.hostWindow);
    removeTrailingEmptyPages(fPageCounter);
    return result;
}

// Without a choice the whole workbook goes out in one pass, for which `fExportPass` keeps its
// initial 1. An incomplete choice exports nothing and gives E_FAIL.
HRESULT CExcelExporter::doSheetLevelExport(const OfficeObject& workbook) {
    LogEngineMessage(
        "ExcelExporter::doSheetLevelExport:Excel is protected and Sheet level export workflow has started.");
    fFeedback.pumpMessages();

    HRESULT result;
    if (SheetChoice::isGiven(fOptions, fResult)) {
        const SheetChoice choice(fOptions, fResult);
        if (FAILED(choice.lockResult())) return choice.lockResult();
        result = choice.isComplete() ? exportSheetBySheet(workbook, choice) : E_FAIL;
    } else {
        result = exportWorkbook(workbook);
        if (SUCCEEDED(result)) removeTrailingEmptyPages(fPageCounter);
    }

    LogEngineMessage(
        SUCCEEDED(result)
            ? "ExcelExporter::doSheetLevelExport:Sheet level export workflow has Ended Successfully with return value "
            : "ExcelExporter::doSheetLevelExport:Excel Sheet level export workflow has Failed with return value ",
        result);
    return result;
}

// Each sheet is fetched by its number, so the numbers may come in any order. First pages are
// summed from the pages that arrived, not from Excel's counts. If three sheets give 2 pages, a
// skip and 3 pages, their entries become 0, `kSheetNotExported` and 2, and `fExportPass` ends at
// 2.
HRESULT CExcelExporter::exportSheetBySheet(const OfficeObject& workbook, const SheetChoice& choice) {
    OfficeObject sheets;
    HRESULT result = callEntry(workbook, excel::Workbook::kSheets, sheets.put());
    if (FAILED(result)) return result;

    // Each sheet raises this before its export, so the first one runs as pass 1.
    fExportPass = 0;
    std::uint32_t pagesBefore = 0;
    for (std::size_t index = 0; index < choice.size(); ++index) {
        OfficeObject sheet;
        result = getSheet(sheets, choice.number(index), sheet);
        if (FAILED(result)) return result;

        choice.setFirstPage(index, pagesBefore);
        ++fExportPass;
        // `exportSheet` takes a count of 0 to mean that nothing was delivered. A count left over
        // from the sheet before would turn a skip into a failure.
        fPageCounter = 0;
        const SheetPass pass =
            isProtectedChart(sheet) ? exportChartAlone(workbook, sheets, choice.number(index)) : exportSheet(sheet);
        result = pass.result;

        switch (pass.outcome) {
            case SheetPass::Outcome::Failed: return result;
            case SheetPass::Outcome::Skipped:
                choice.setFirstPage(index, VornConversionResult::kSheetNotExported);
                // Gives the pass number back. If the first sheet is skipped, the next one still
                // runs as pass 1 and makes the PDF document.
                --fExportPass;
                break;
            case SheetPass::Outcome::Exported:
                pagesBefore += fPageCounter;
                // Takes the total, not `fPageCounter`, because the pages of the passes stand
                // together in one document. A total of 4 with one blank page at the end becomes 3,
                // which is then the next sheet's first page.
                removeTrailingEmptyPages(pagesBefore);
                break;
        }
    }
    // `result` belongs to the last sheet, which may have been skipped with an error. That does not
    // spoil the conversion if an earlier sheet was exported.
    return FAILED(result) && fExportPass != 0 ? S_OK : result;
}

CExcelExporter::SheetPass CExcelExporter::exportSheet(const OfficeObject& sheet) {
    // The method is the sheet's own, so the other sheets need no hiding. The closing lambda lets
    // `CallMethodByName` ask whether Excel has already called back.
    const HRESULT result = callOffice([&] {
        Variant unused;
        return CallMethodByName(sheet.get(), u"ExportAsFixedFormat", unused,
                                {{VT_I4, excel::kFormatPdf},
                                 {VT_BSTR, fOutputName.get()},
                                 {VT_I4, excel::kQualityStandard},
                                 /*includeProperties=*/{VT_BOOL, VARIANT_FALSE},
                                 /*ignorePrintAreas=*/{VT_BOOL, VARIANT_FALSE},
                                 /*firstPage=*/{},
                                 /*lastPage=*/{},
                                 /*openAfterwards=*/{VT_BOOL, VARIANT_FALSE},
                                 {VT_UNKNOWN, static_cast<IUnknown*>(this)}},
                                [this] { return wasCalledBack(); });
    });
    using enum SheetPass::Outcome;
    if (SUCCEEDED(result)) return {Exported, result};
    // Excel refuses a sheet with nothing to print. One that fails half-way would leave the PDF cut short.
    return {fPageCounter == 0 ? Skipped : Failed, result};
}

// A protected chart cannot be exported by itself, only as the one visible sheet of its workbook.
CExcelExporter::SheetPass CExcelExporter::exportChartAlone(const OfficeObject& workbook, const OfficeObject& sheets,
                                                           LONG chartNumber) {
    using enum SheetPass::Outcome;
    LONG sheetCount = 0;
    HRESULT result = callEntry(sheets, excel::Sheets::kCount, &sheetCount);
    if (FAILED(result)) return {Skipped, result};

    // Lives until the export below has come back, then shows the sheets again. If one refuses to
    // be hidden, the chart is skipped, because `exportWorkbook` would put that sheet into the PDF
    // too.
    HiddenSheets hidden;
    for (LONG index = 0; index < sheetCount; ++index) {
        if (index + 1 == chartNumber) continue;
        OfficeObject sheet;
        getSheet(sheets, index + 1, sheet);
        if (!hidden.hide(sheet)) return {Skipped, S_OK};
    }
    // Unlike in `exportSheet`, a failure here ends the whole export even if no page has come.
    result = exportWorkbook(workbook);
    return {SUCCEEDED(result) ? Exported : Failed, result};
}

HRESULT CExcelExporter::exportWorkbook(const OfficeObject& workbook) {
    const Variant fileName = Variant::ofText(fOutputName.view());
    const Variant quality = Variant::ofInt32(excel::kQualityStandard, VT_INT);
    const Variant no = Variant::ofBool(false);
    const Variant omitted = Variant::omitted();
    // Hands Excel this object to call back during the export, so `fPageCounter` holds the pass's
    // pages once `callOffice` returns.
    const Variant extension = Variant::ofUnknown(this);
    return callOffice([&] {
        return callEntry(workbook, excel::Workbook::kExportAsFixedFormat, excel::kFormatPdf, fileName, quality,
                         /*includeProperties=*/no, /*ignorePrintAreas=*/no, /*firstPage=*/omitted, /*lastPage=*/omitted,
                         /*openAfterwards=*/no, extension);
    });
}

// Works backwards and stops at a page that has content or cannot be deleted. With 5 pages of which
// the last two are blank, it deletes index 4, then 3, stops at 2 and leaves `pageCount` at 3.
// Before a first pass has begun there is no document, and nothing is removed.
void CExcelExporter::removeTrailingEmptyPages(std::uint32_t& pageCount) {
    const host::Document document = fFirstPassDocument;
    while (document && pageCount > 1) {
        const int last = static_cast<int>(pageCount - 1);
        if (!isEmptyPage(document, last) || !host::guarded([&] { document.deletePage(last); })) return;
        // The converter is told, and the caller's count lowered, only after the host has really
        // deleted the page.
        fConverter->forgetDeletedPage();
        --pageCount;
    }
}

// Fails only for a document that is no workbook. The hyperlink base is left empty when it cannot
// be read, and the result of the name call is not looked at.
HRESULT CExcelExporter::readDocumentProperties() {
    const OfficeObject workbook = queryOffice<excel::Workbook>(fDocument);
    if (!workbook) return E_FAIL;

    const OfficeObject properties = childOf(workbook, excel::Workbook::kBuiltInProperties);
    const platform::Bstr item(u"Hyperlink Base");
    fHyperlinkBase = readHyperlinkBase(properties.get(), {VT_BSTR, item.get()});
    callEntry(workbook, excel::Workbook::kFullName, excel::kEnglishLocale, fDocumentName.put());
    return S_OK;
}

// Only the active sheet is counted, whichever are exported.
HRESULT CExcelExporter::countPages() {
    // `getPageCount` writes only on success, so after a failure, returned or raised as a
    // `ComError`, the feedback is told a total of 1.
    LONG pages = 1;
    HRESULT result;
    try {
        result = getPageCount(childOf(queryOffice<excel::Workbook>(fDocument), excel::Workbook::kActiveSheet), pages);
    } catch (const platform::ComError&) {
        result = E_UNEXPECTED;
    }
    fFeedback.setPageTotal(pages);
    return result;
}

// Later passes add to the document of pass 1, so that is the one in which
// `removeTrailingEmptyPages` must look.
void CExcelExporter::documentBegun() {
    if (fExportPass == 1) fFirstPassDocument = fConverter->getDocument();
}

}  // namespace vorn
