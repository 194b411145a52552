// The output intent and the ICC profiles of a document.
#pragma once

#include "standins/addin/pdf/document/document.h"

namespace addin::pdf {

// Null when there is none.
Value outputIntentOf(const Document& document);

// The profile's stream; null for a space that is not ICC-based.
Value profileOf(const ColorSpace& space);

struct ProfileHeader {
    static ProfileHeader of(Value profileStream);

    int majorVersion;
    std::string deviceClass;  // "prtr", "mntr"
    std::string colorSpace;   // "RGB ", "CMYK"
};

}  // namespace addin::pdf
