#pragma once

#include "host/object.h"

namespace vorn {

// Removes from a finished page's dictionary what says nothing, or is obsolete in this version of PDF.
void FixUpPageDictionary(host::Object page, int minorPdfVersion);

}  // namespace vorn
