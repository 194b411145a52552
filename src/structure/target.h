// What the builders of structure and navigation build into.
#pragma once

#include <vorn/codes.h>
#include <vorn/host_callback.h>

#include "host/document.h"

namespace vorn {

struct TargetDocument {
    host::Document document;
    host::ObjectDocument objects;
    VornDocType docType = VornDocType::Word;
    PDFConformance conformance = PDFConformance::None;
    bool standardsMode = false;
    bool refinementOn = false;                  // The caller's wish, for any type; only Word's tags are then refined.
    IVornHostCallback* hostCallback = nullptr;  // May be null.
};

// The page that is being converted.
struct TargetPage {
    host::Page page;
    host::PageContent content;
    host::Object object;
    host::Rect rect{};
};

}  // namespace vorn
