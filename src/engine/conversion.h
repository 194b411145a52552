#pragma once

#include <vorn/conversion.h>

namespace vorn {

// The work of `VornEngineConvertDoc`.
VornConvertResultCode convertDocument(VornDocType docType, const VornConversionOptions* options,
                                      const VornOfficeContext* context, HostDocument* outDocument,
                                      VornConversionResult* result) noexcept;

}  // namespace vorn
