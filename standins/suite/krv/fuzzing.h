// What the fuzz targets alone change in the player, through an export that the engine never calls.
#pragma once

#include <cstdint>

#include "standins/suite/krv/format/metafile.h"

namespace krv::fuzzing {

// Has every metafile that is played from then on read with these sizes, in place of the product's.
inline constexpr char kReadingExport[] = "KRVStandInReading";
using ReadingProc = void(std::uint64_t keptSize, std::uint64_t pieceSize);

// How metafiles are read: the product's way, unless a fuzz target has chosen its own.
Reading reading();

}  // namespace krv::fuzzing
