#pragma once

#include "host/content.h"

namespace vorn {

// Excel draws a hairline just before a filled cell that covers it, and a viewer shows it as a seam. Removes those.
void removeTableCellLines(const host::Content& content);

}  // namespace vorn
