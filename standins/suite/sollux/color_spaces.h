/*
 * Keeps each colour space's PDF object together with the host's element for it. Both public
 * lookups go through entryOf(), so whichever comes first does the writing.
 */
#pragma once

#include "standins/suite/sollux/pdf_objects.h"
#include "standins/suite/torl/color_space.h"

namespace sollux {

// The colour spaces of a document, each written once.
class ColorSpaces {
public:
    explicit ColorSpaces(PdfObjects objects) : fObjects(objects) {}

    HostObject objectOf(const torl::ColorSpace& space) { return entryOf(space).object; }
    HostColorValue valueOf(const torl::ColorSpace& space, const torl::Color& color);

private:
    struct Entry {
        HostObject object;
        HostColorSpace element;
    };

    // The reference stays valid as entries are added, since a std::map does not move its elements.
    const Entry& entryOf(const torl::ColorSpace& space);
    HostObject write(const torl::ColorSpace& space) const;

    PdfObjects fObjects;
    std::map<std::pair<torl::Family, std::size_t>, Entry> fEntries;
};

}  // namespace sollux
