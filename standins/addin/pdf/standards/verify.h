#pragma once

#include "standins/addin/pdf/document/document.h"
#include "standins/addin/pdf/standards/claim.h"

namespace addin::pdf {

// Throws `Error` for the first rule that the document breaks. This is no validator: it knows the rules that job options
// or a document's content can break, and takes for granted those that nothing on the way here would.
void verifyClaim(Document& document, const Claim& claim);

}  // namespace addin::pdf
