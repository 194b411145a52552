#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standins/addin/pdf/objects/value.h"

namespace addin::pdf {

// The document's XMP properties, in UTF-8. The Info dictionary is made from them, so the two cannot disagree.
class Metadata {
public:
    struct Property {
        std::string namespaceUri, prefix, name, value;
    };

    void set(Property property);
    // Empty for a property that is not set.
    std::string_view find(std::string_view prefix, std::string_view name) const;

    bool claimsPdfX() const { return !find("pdfxid", "GTS_PDFXVersion").empty(); }

    // Adds what a saved file says of itself: producer, title and dates, which follow SOURCE_DATE_EPOCH when it is set.
    void stamp(std::u16string_view title);

    Value makeInfo(Store& store) const;
    Value makeXmpStream(Store& store) const;

private:
    std::vector<Property> fProperties;
};

}  // namespace addin::pdf
