#pragma once

#include <string_view>

#include "standins/addin/pdf/saving/file_writer.h"

namespace addin::pdf {

// Writes the file again, in the order that lets a reader show the first page before the rest has arrived.
void linearize(std::string_view file, const Sink& sink);

}  // namespace addin::pdf
