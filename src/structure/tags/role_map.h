#pragma once

#include <vorn/codes.h>

#include "host/structure.h"

namespace vorn {

// Maps the application's own roles to standard structure types.
void writeRoleMap(host::StructTreeRoot root, VornDocType docType, int minorPdfVersion);

}  // namespace vorn
