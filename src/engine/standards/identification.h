// What a finished document says about the standards that it keeps to. Each writer is false when the host raised.
#pragma once

#include <vorn/codes.h>

#include "host/document.h"

namespace vorn {

constexpr bool isPdfA(PDFConformance code) { return code >= PDFConformance::A1a && code <= PDFConformance::A3b; }
constexpr bool isPdfX(PDFConformance code) { return code == PDFConformance::X1a || code == PDFConformance::X3; }

bool writeMarkInfo(host::ObjectDocument objects, bool suspects);

// `trapped` may be null, and is written for PDF/X only.
bool writeXmpIdentification(host::Document document, PDFConformance code, const char* trapped);

}  // namespace vorn
