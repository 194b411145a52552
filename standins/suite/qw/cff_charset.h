#pragma once

#include <vector>

#include "standins/suite/qw/table_reader.h"

namespace qw {

// The CID of each of the first `glyphCount` glyphs of a CFF table. Empty when the font is not CID-keyed.
std::vector<unsigned> readCids(TableReader cff, std::size_t glyphCount);

}  // namespace qw
