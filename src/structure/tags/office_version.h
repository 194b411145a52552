#pragma once

#include <vorn/codes.h>

namespace vorn {

// The installed version of an Office application, such as 16.0; 0.0 when the registry does not tell.
double OfficeAppVersion(VornDocType docType);

}  // namespace vorn
