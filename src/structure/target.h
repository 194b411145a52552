// What the builders of structure and navigation build into.
#pragma once

#include <vorn/codes.h>
#include <vorn/host_callback.h>

#include "host/document.h"

namespace vorn {

struct TargetDocument {
    host::Document fDocument;
    host::ObjectDocument fObjectDocument;
    VornDocType fDocType = VornDocType::Word;
    PDFConformance fConformance = PDFConformance::None;
    bool fStandardsMode = false;
    bool fRefinementOn = false;                  // The caller's wish, for any type; only Word's tags are then refined.
    IVornHostCallback* fHostCallback = nullptr;  // May be null.
};

// The page that is being converted.
struct TargetPage {
    host::Page fCurrentPage;
    host::PageContent fCurrentPageContent;
    host::Object fPageObject;
    host::Rect fPageRect{};
};

}  // namespace vorn
