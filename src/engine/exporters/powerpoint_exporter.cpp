/*
 * Has PowerPoint export a presentation through its method-table entries and pass the pages back to
 * this exporter. The conversion options select the slides: a list of print ranges takes one pass
 * for each range, and the other kinds go out in a single pass. A `ComError` raised while reading
 * the hyperlink base or counting slides is turned into an empty text or a result, whereas the
 * export path lets it rise to the caller.
 */
#include "engine/exporters/powerpoint_exporter.h"

#include "engine/exporters/hyperlink_base.h"
#include "logging/engine_log.h"

namespace vorn {
namespace {

namespace ppt = mso::powerpoint;
using platform::throwIfFailed;
using platform::Variant;

// The pointer is borrowed from the variant, with no reference added. A variant of another type, an
// empty one included, gives null.
IUnknown* objectIn(const VARIANT& value) {
    if (value.vt == VT_DISPATCH) return value.pdispVal;
    return value.vt == VT_UNKNOWN ? value.punkVal : nullptr;
}

platform::Bstr readPresentationHyperlinkBase(const OfficeObject& presentation) {
    // The steps do not test their objects: `callEntry` raises on an empty one and `throwIfFailed`
    // raises a failed call, so every `ComError` ends in the one catch.
    try {
        const OfficeObject properties =
            queryOffice<ppt::DocumentProperties>(childOf(presentation, ppt::Presentation::kBuiltInProperties).get());
        OfficeObject property;
        Variant value;
        throwIfFailed(callEntry(properties, ppt::DocumentProperties::kItem, Variant::ofText(u"Hyperlink Base"), 0,
                                property.put()));
        throwIfFailed(callEntry(property, ppt::DocumentProperty::kValue, 0, value.put()));
        return toHyperlinkBase(value.changedTo(VT_BSTR).text());
    } catch (const platform::ComError&) {
        return {};
    }
}

}  // namespace

HRESULT CPPTExporter::doExport() {
    LogEngineMessage("PPTExporter::doExport: PPT Exporter Workflow has started...");
    const OfficeObject presentation = queryOffice<ppt::Presentation>(fDocument);
    const HRESULT result = presentation ? exportChosenSlides(presentation) : E_FAIL;
    LogEngineMessage(SUCCEEDED(result)
                         ? "PPTExporter::doExport: PPT Exporter Workflow has Completed Successfully with return value "
                         : "PPTExporter::doExport: PPT Exporter Workflow has Failed with return value ",
                     result);
    return result;
}

HRESULT CPPTExporter::exportChosenSlides(const OfficeObject& presentation) {
    fFeedback.pumpMessages();
    // Kinds without a case of their own export the whole presentation.
    switch (fOptions.pageRangeKind) {
        case VornPageRangeKind::Current: return exportSlides(presentation, ppt::RangeType::Current);
        case VornPageRangeKind::Selection: return exportSlides(presentation, ppt::RangeType::Selection);
        case VornPageRangeKind::Range: return exportPrintRanges(presentation);
        default: return exportSlides(presentation, ppt::RangeType::All);
    }
}

HRESULT CPPTExporter::exportPrintRanges(const OfficeObject& presentation) {
    // For this kind of range `pageSelection` holds an object, not the array of sheet numbers that
    // the Excel exporter expects in the same option.
    const OfficeObject ranges = queryOffice<ppt::PrintRanges>(objectIn(fOptions.pageSelection));
    if (!ranges) return E_NOINTERFACE;

    LONG count = 0;
    HRESULT result = callEntry(ranges, ppt::PrintRanges::kCount, &count);
    for (LONG index = 0; index < count && SUCCEEDED(result); ++index) {
        // Must be set before the export, because pass 1 makes the PDF document and later ones add
        // to it. Three ranges run as passes 1, 2 and 3, matching PowerPoint's own numbering from
        // 1. A range whose export fails stops the loop, and its result is returned.
        fExportPass = static_cast<std::uint32_t>(index + 1);
        OfficeObject range;
        throwIfFailed(callEntry(ranges, ppt::PrintRanges::kItem, index + 1, range.put()));
        result = exportSlides(presentation, ppt::RangeType::SlideRange, range.get());
    }
    return result;
}

HRESULT CPPTExporter::exportSlides(const OfficeObject& presentation, ppt::RangeType type, IDispatch* printRange) {
    // `path`, `slideShow` and `extension` own what the call receives as bare pointers, so they
    // must live until `callOffice` has returned.
    const platform::Bstr path(fOutputName.view());
    const platform::Bstr slideShow(u"Name");
    const ppt::TriState hiddenSlides = fOptions.commentsAsNotes ? ppt::TriState::True : ppt::TriState::False;
    Variant extension = Variant::ofUnknown(this);
    return callOffice([&] {
        return callEntry(presentation, ppt::Presentation::kExportAsFixedFormat, path.get(), ppt::kFormatPdf,
                         ppt::kIntentPrint, /*frameSlides=*/ppt::TriState::False, ppt::kHandoutOrder,
                         ppt::kOutputSlides, hiddenSlides, printRange, type, slideShow.get(),
                         /*includeProperties=*/VARIANT_FALSE,
                         /*keepRightsManagement=*/VARIANT_FALSE, /*structureTags=*/VARIANT_TRUE,
                         /*bitmapMissingFonts=*/VARIANT_FALSE, /*pdfA1=*/VARIANT_FALSE, &extension);
    });
}

// Fails only for a document that is no presentation. An unreadable hyperlink base becomes an empty
// text, and the result of the name call is not looked at.
HRESULT CPPTExporter::readDocumentProperties() {
    const OfficeObject presentation = queryOffice<ppt::Presentation>(fDocument);
    if (!presentation) return E_FAIL;
    fHyperlinkBase = readPresentationHyperlinkBase(presentation);
    callEntry(presentation, ppt::Presentation::kFullName, fDocumentName.put());
    return S_OK;
}

// All slides are counted, whichever are exported.
HRESULT CPPTExporter::countPages() {
    // If the slides cannot be had, `callEntry` raises E_POINTER, which comes back as the result.
    // The page total is then left unset, whereas the Excel exporter reports one even after a
    // failure.
    try {
        const OfficeObject presentation = queryOffice<ppt::Presentation>(fDocument);
        if (!presentation) return E_FAIL;
        LONG count = 0;
        const HRESULT result =
            callEntry(childOf(presentation, ppt::Presentation::kSlides), ppt::Slides::kCount, &count);
        if (SUCCEEDED(result)) fFeedback.setPageTotal(count);
        return result;
    } catch (const platform::ComError& error) {
        return error.result();
    }
}

}  // namespace vorn
