/*
 * Checks the add-in's two arrays and reads, counts and hides Excel's sheets. A `SheetChoice` may
 * be built once `isGiven` has accepted the arrays, and used once `lockResult` and `isComplete`
 * have agreed. `HiddenSheets` undoes its hiding when it goes out of scope.
 */
#include "engine/exporters/excel_sheets.h"

#include <vorn/office/excel.h>

#include "engine/exporters/by_name.h"

namespace vorn {

namespace excel = mso::excel;
using platform::Variant;

// The element types matter as much as the array flag, because the constructor hands the arrays to
// locks typed as LONG and as pointers.
bool SheetChoice::isGiven(const VornConversionOptions& options, const VornConversionResult& result) {
    const auto holds = [](const VARIANT& value, VARTYPE element) {
        return value.vt == (VT_ARRAY | element) && value.parray;
    };
    return holds(options.pageSelection, VT_I4) &&
           (holds(result.excelPageInfo, VT_INT_PTR) || holds(result.excelPageInfo, VT_UINT_PTR));
}

SheetChoice::SheetChoice(const VornConversionOptions& options, const VornConversionResult& result)
    : fNumbers(options.pageSelection.parray), fFirstPages(result.excelPageInfo.parray) {}

// `setFirstPage` writes through these addresses without a check. Three numbers with five addresses
// pass if the first three are not null; with two addresses they fail before `first` is reached.
bool SheetChoice::isComplete() const {
    const auto addresses = fFirstPages.elements();
    return addresses.size() >= size() && std::ranges::count(addresses.first(size()), nullptr) == 0;
}

// The results are not looked at, so a sheet that refuses does not keep the rest hidden.
HiddenSheets::~HiddenSheets() {
    const Variant visible = Variant::ofInt32(excel::kSheetVisible);
    for (const OfficeObject& sheet : fSheets) PutPropertyByName(sheet.get(), u"Visible", visible);
}

// A sheet that is already hidden, or cannot tell its state, gives true without being listed, so
// the destructor does not show what was hidden before.
bool HiddenSheets::hide(const OfficeObject& sheet) {
    Variant visible;
    if (FAILED(GetPropertyByName(sheet.get(), u"Visible", visible))) return true;
    const auto state = visible.tryChangeTo(VT_I4);
    if (!state || state->lVal != excel::kSheetVisible) return true;

    // Listed first, so that nothing can come between hiding it and the duty to show it again.
    fSheets.push_back(sheet);
    if (SUCCEEDED(PutPropertyByName(sheet.get(), u"Visible", Variant::ofInt32(excel::kSheetHidden)))) return true;
    fSheets.pop_back();
    return false;
}

HRESULT getSheet(const OfficeObject& sheets, LONG number, OfficeObject& sheet) {
    return callEntry(sheets, excel::Sheets::kItem, Variant::ofInt32(number), sheet.put());
}

// `count` is untouched on failure, and `countPages` relies on that for its default.
HRESULT getPageCount(const OfficeObject& sheet, LONG& count) {
    Variant setup, pages, counted;
    if (FAILED(GetPropertyByName(sheet.get(), u"PageSetup", setup)) ||
        FAILED(GetPropertyByName(setup.dispatch(), u"Pages", pages))) {
        return E_FAIL;
    }
    const HRESULT result = GetPropertyByName(pages.dispatch(), u"Count", counted);
    if (FAILED(result)) return result;
    if (counted.vt != VT_I4) return DISP_E_TYPEMISMATCH;
    count = counted.lVal;
    return result;
}

bool isProtectedChart(const OfficeObject& sheet) {
    const OfficeObject chart = queryOffice<excel::Chart>(sheet.get());
    const auto isSet = [&](auto flag) {
        VARIANT_BOOL value = VARIANT_FALSE;
        return SUCCEEDED(callEntry(chart, flag, 0, &value)) && value != VARIANT_FALSE;
    };
    // `chart` is tested first because `callEntry` raises on an empty object.
    return chart && (isSet(excel::Chart::kProtectContents) || isSet(excel::Chart::kProtectDrawingObjects));
}

}  // namespace vorn
