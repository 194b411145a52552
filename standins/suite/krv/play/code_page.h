#pragma once

#include "standins/suite/krv/format/records.h"

namespace krv {

// A record of 8-bit text in the code page of a font's character set, as Unicode with one advance for each character.
record::Text inUnicode(const record::Text& narrow, std::uint8_t charset);

}  // namespace krv
