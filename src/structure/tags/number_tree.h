#pragma once

#include "host/object.h"

namespace vorn {

// The value under a key of a PDF number tree, or null.
host::Object LookupNumberTree(host::Object tree, int key);

}  // namespace vorn
