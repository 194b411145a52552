/*
 * Works out from a document's metadata which PDF standard it claims. A PDF/A part is looked up
 * first, so a PDF/X version counts only when there is none.
 */
#include "standins/addin/pdf/standards/claim.h"

namespace addin::pdf {

std::optional<Claim> Claim::of(const Metadata& metadata) {
    if (const std::string_view part = metadata.find("pdfaid", "part"); !part.empty()) {
        const bool levelA = metadata.find("pdfaid", "conformance") == "A";
        // Part "1" with conformance "A" is named "PDF/A-1a".
        return Claim{part == "1" ? PdfA1 : PdfA2Or3, levelA, "PDF/A-" + std::string(part) + (levelA ? 'a' : 'b')};
    }
    const std::string_view version = metadata.find("pdfxid", "GTS_PDFXVersion");
    if (version.empty()) return std::nullopt;
    return version.starts_with("PDF/X-1") ? Claim{PdfX1a, false, "PDF/X-1a"} : Claim{PdfX3, false, "PDF/X-3"};
}

}  // namespace addin::pdf
