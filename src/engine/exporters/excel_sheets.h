// The sheets of a workbook, as the export chooses, counts and hides them.
#pragma once

#include <vorn/conversion.h>

#include <vector>

#include "engine/exporters/office_object.h"
#include "platform/safe_array.h"

namespace vorn {

// The add-in's two arrays, locked: the numbers of the chosen sheets, and where to put the first page of each.
class SheetChoice {
public:
    static bool isGiven(const VornConversionOptions& options, const VornConversionResult& result);

    // Only when `isGiven`.
    SheetChoice(const VornConversionOptions& options, const VornConversionResult& result);

    HRESULT lockResult() const { return FAILED(fNumbers.result()) ? fNumbers.result() : fFirstPages.result(); }
    // Whether every sheet has a place for its first page.
    bool isComplete() const;

    std::size_t size() const { return fNumbers.elements().size(); }
    LONG number(std::size_t index) const { return fNumbers.elements()[index]; }
    void setFirstPage(std::size_t index, std::uint32_t page) const { *fFirstPages.elements()[index] = page; }

private:
    platform::SafeArrayLock<LONG> fNumbers;
    platform::SafeArrayLock<std::uint32_t*> fFirstPages;
};

// Excel exports every visible sheet, so the others are hidden for as long as this lives.
class HiddenSheets {
public:
    HiddenSheets() = default;
    HiddenSheets(const HiddenSheets&) = delete;
    ~HiddenSheets();

    // False when the sheet is visible and Excel will not hide it.
    bool hide(const OfficeObject& sheet);

private:
    std::vector<OfficeObject> fSheets;
};

HRESULT getSheet(const OfficeObject& sheets, LONG number, OfficeObject& sheet);

// E_FAIL when a step before the count fails.
HRESULT getPageCount(const OfficeObject& sheet, LONG& count);

bool isProtectedChart(const OfficeObject& sheet);

}  // namespace vorn
