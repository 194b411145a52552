#pragma once

#include <optional>
#include <string>

#include "standins/addin/pdf/document/metadata.h"

namespace addin::pdf {

// The standard that a document says it keeps to.
struct Claim {
    // Parts 2 and 3 of PDF/A differ only in embedded files, which nothing here makes.
    enum Rules { PdfA1, PdfA2Or3, PdfX1a, PdfX3 };

    static std::optional<Claim> of(const Metadata& metadata);

    bool isPdfX() const { return rules == PdfX1a || rules == PdfX3; }
    // Of the version of PDF that the standard rests on.
    int highestMinorVersion() const { return isPdfX() ? 3 : rules == PdfA1 ? 4 : 7; }

    Rules rules;
    bool levelA;
    std::string name;  // "PDF/A-2b"
};

// PDF/A-1 makes rules of the limits of PDF 1.4.
inline constexpr std::size_t kLongestPdfA1Array = 8191;

}  // namespace addin::pdf
