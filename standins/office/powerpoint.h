#pragma once

#include <vorn/office/powerpoint.h>

#include "standins/office/application.h"

namespace office {

// The first slide is the current one, and the only one selected.
class PowerPoint final : public Application {
public:
    explicit PowerPoint(Description description);

    // The collection that an add-in passes as its page selection.
    static Object::Ref makePrintRanges(std::vector<Span> ranges);

private:
    Object::Ref makeProperties();
    Span slidesOf(mso::powerpoint::RangeType type, IDispatch* printRange) const;
    HRESULT exportSlides(const VARIANT& extension, Span slides, bool withHidden);

    const LONG fSlideCount = static_cast<LONG>(fDescription.slides.size());
};

}  // namespace office
