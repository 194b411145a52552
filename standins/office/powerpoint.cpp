#include "standins/office/powerpoint.h"

#include <algorithm>

namespace office {
namespace {

namespace ppt = mso::powerpoint;

// Of a print range. The engine only passes the object on.
constexpr mso::Getter<9, LONG> kRangeStart{};
constexpr mso::Getter<10, LONG> kRangeEnd{};

}  // namespace

PowerPoint::PowerPoint(Description description) : Application(std::move(description), {}, ppt::Presentation::kIid) {
    document()
        .answer(ppt::Presentation::kFullName, fDescription.fullName)
        .answer(ppt::Presentation::kBuiltInProperties, makeProperties())
        .answer(ppt::Presentation::kSlides, Object::Ref(&Object::make()->answer(ppt::Slides::kCount, fSlideCount)))
        .on(ppt::Presentation::kExportAsFixedFormat,
            [this](BSTR, LONG format, LONG, ppt::TriState, LONG, LONG, ppt::TriState hidden, IDispatch* printRange,
                   ppt::RangeType type, BSTR, VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL structureTags, VARIANT_BOOL,
                   VARIANT_BOOL, VARIANT* extension) {
                if (format != ppt::kFormatPdf || !structureTags) return E_INVALIDARG;
                note("type " + number(type) + " hidden " + number(hidden));
                return exportSlides(*extension, slidesOf(type, printRange), hidden == ppt::TriState::True);
            });
}

Object::Ref PowerPoint::makePrintRanges(std::vector<Span> ranges) {
    const auto count = static_cast<LONG>(ranges.size());
    Object::Ref collection = Object::make(ppt::PrintRanges::kIid);
    collection->answer(ppt::PrintRanges::kCount, count);
    collection->on(ppt::PrintRanges::kItem, [ranges = std::move(ranges), count](LONG item, IDispatch** out) {
        if (item < 1 || item > count) return DISP_E_BADINDEX;
        const Object::Ref range = Object::make();
        range->answer(kRangeStart, LONG{ranges[item - 1].first}).answer(kRangeEnd, LONG{ranges[item - 1].last});
        return Object::give(range, out);
    });
    return collection;
}

Object::Ref PowerPoint::makeProperties() {
    const Object::Ref base = Object::make();
    base->on(ppt::DocumentProperty::kValue,
             [this](LCID, VARIANT* out) { return Object::give(Variant::ofText(fDescription.hyperlinkBase), out); });

    Object::Ref properties = Object::make(ppt::DocumentProperties::kIid);
    properties->on(ppt::DocumentProperties::kItem, [base](VARIANT name, LCID, IDispatch** out) {
        return Variant(name).text() == u"Hyperlink Base" ? Object::give(base, out) : DISP_E_BADINDEX;
    });
    return properties;
}

Span PowerPoint::slidesOf(ppt::RangeType type, IDispatch* printRange) const {
    if (type == ppt::RangeType::All) return {1, fSlideCount};
    if (type != ppt::RangeType::SlideRange) return {1, 1};
    if (!printRange) throw ComError(E_INVALIDARG);
    LONG first = 0, last = 0;
    kRangeStart(printRange, &first);
    kRangeEnd(printRange, &last);
    return {first, last};
}

HRESULT PowerPoint::exportSlides(const VARIANT& extension, Span slides, bool withHidden) {
    if (fSlideCount == 0) return giveUp("the presentation has no slides");
    if (slides.first < 1 || slides.first > slides.last || slides.first > fSlideCount) {
        return giveUp("the presentation has no slide " + number(slides.first));
    }
    return runExport(extension, [&](IMsoDocExporter& exporter) {
        HRESULT result = S_OK;
        for (LONG next = slides.first; next <= std::min<LONG>(slides.last, fSlideCount) && SUCCEEDED(result); ++next) {
            const Slide& slide = fDescription.slides[next - 1];
            if (withHidden || !slide.hidden) result = replay(exporter, slide.calls);
        }
        return result;
    });
}

}  // namespace office
