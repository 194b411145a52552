#pragma once

#include "standins/addin/pdf/document/document.h"
#include "standins/addin/pdf/standards/claim.h"

namespace addin::pdf {

// Says in the standard's way what the document says in another. No page looks different for it.
// Pages can no longer be added or deleted afterwards.
void adaptToStandard(Document& document, const Claim& claim);

}  // namespace addin::pdf
