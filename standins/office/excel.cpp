#include "standins/office/excel.h"

#include <vorn/office/excel.h>

namespace office {
namespace {

namespace excel = mso::excel;

// Excel's answer to most of what it will not do.
constexpr auto kRefused = static_cast<HRESULT>(0x800A03EC);

constexpr std::size_t kExtensionArgument = 8;

}  // namespace

Excel::Excel(Description description) : Application(std::move(description), {}, excel::Workbook::kIid) {
    for (const Sheet& described : fDescription.sheets) {
        fVisible.push_back(described.visible);
        fVisibleCount += described.visible;
        fSheets.push_back(makeSheet(fSheets.size()));
        if (described.visible && !fActiveSheet) fActiveSheet = fSheets.back();
    }

    const auto count = static_cast<LONG>(fSheets.size());
    fCollection->answer(excel::Sheets::kCount, count)
        .on(excel::Sheets::kItem, [this, count](VARIANT item, IDispatch** out) {
            if (item.vt != VT_I4 || item.lVal < 1 || item.lVal > count) return DISP_E_BADINDEX;
            return Object::give(fSheets[item.lVal - 1], out);
        });

    const auto isHyperlinkBase = [](const Arguments& item) { return item.text(0) == u"Hyperlink Base"; };
    document()
        .answer(excel::Workbook::kSheets, fCollection)
        .answer(excel::Workbook::kProtected, fDescription.isProtected)
        .answer(excel::Workbook::kBuiltInProperties, propertiesByName(isHyperlinkBase))
        .compute(excel::Workbook::kActiveSheet, [this] { return fActiveSheet; })
        .on(excel::Workbook::kFullName, [this](LCID, BSTR* out) { return Object::give(fDescription.fullName, out); })
        .on(excel::Workbook::kExportAsFixedFormat, [this](LONG format, VARIANT fileName, VARIANT, VARIANT, VARIANT,
                                                          VARIANT, VARIANT, VARIANT, VARIANT extension) {
            return format == excel::kFormatPdf && fileName.vt == VT_BSTR ? exportWorkbook(extension) : E_INVALIDARG;
        });
}

Object::Ref Excel::makeSheet(std::size_t index) {
    const Sheet& described = fDescription.sheets[index];
    Object::Ref sheet = described.chart ? Object::make(excel::Chart::kIid) : Object::make();
    if (described.chart) {
        const auto isProtected = [&described](LCID, VARIANT_BOOL* out) {
            return Object::give(described.isProtected, out);
        };
        sheet->on(excel::Chart::kProtectContents, isProtected).on(excel::Chart::kProtectDrawingObjects, isProtected);
    }

    const Variant pages = Object::make()->answer(u"Count", Variant::ofInt32(countPages(described.calls))).variant();
    sheet->answer(u"PageSetup", Object::make()->answer(u"Pages", pages).variant());

    sheet->on(u"Visible", DISPATCH_PROPERTYGET, [this, index](const Arguments&) {
        return Variant::ofInt32(fVisible[index] ? excel::kSheetVisible : excel::kSheetHidden);
    });
    sheet->on(u"Visible", DISPATCH_PROPERTYPUT, [this, index](const Arguments& arguments) {
        setVisible(index, arguments.number(0) == excel::kSheetVisible);
        return Variant();
    });
    sheet->on(u"Select", DISPATCH_METHOD, [this, index](const Arguments&) {
        if (!fVisible[index]) throw ComError(kRefused);
        fActiveSheet = fSheets[index];
        return Variant();
    });
    sheet->on(u"ExportAsFixedFormat", DISPATCH_METHOD, [this, index](const Arguments& arguments) {
        if (arguments.number(0) != excel::kFormatPdf || arguments.text(1).empty()) throw ComError(E_INVALIDARG);
        vorn::platform::throwIfFailed(exportSheet(index, arguments.at(kExtensionArgument, VT_UNKNOWN)));
        return Variant();
    });
    return sheet;
}

void Excel::setVisible(std::size_t index, bool visible) {
    if (visible == fVisible[index]) return;
    // A workbook always shows at least one sheet.
    if (!visible && fVisibleCount == 1) throw ComError(kRefused);
    fVisible[index] = visible;
    visible ? ++fVisibleCount : --fVisibleCount;
}

HRESULT Excel::exportSheet(std::size_t index, const VARIANT& extension) {
    const Calls& calls = fDescription.sheets[index].calls;
    note("sheet " + number(index + 1));
    if (!fVisible[index]) return kRefused;
    return runExport(extension, [&](IMsoDocExporter& exporter) {
        return countPages(calls) == 0 ? kRefused : replay(exporter, calls);
    });
}

HRESULT Excel::exportWorkbook(const VARIANT& extension) {
    note("workbook");
    return runExport(extension, [this](IMsoDocExporter& exporter) {
        HRESULT result = S_OK;
        for (std::size_t index = 0; index < fSheets.size() && SUCCEEDED(result); ++index) {
            if (fVisible[index]) result = replay(exporter, fDescription.sheets[index].calls);
        }
        return result;
    });
}

}  // namespace office
