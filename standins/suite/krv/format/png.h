#pragma once

#include <optional>

#include "standins/suite/krv/format/raster.h"
#include "standins/suite/krv/format/reader.h"

namespace krv {

// Nothing when the file is corrupt or of another size.
std::optional<Raster> decodePng(Bytes file, int width, int height);

}  // namespace krv
