#pragma once

#include "host/object.h"

namespace vorn {

// Gives each page without a TrimBox one like its own CropBox, or else its own MediaBox.
void addTrimBoxes(host::ObjectDocument objects);

}  // namespace vorn
