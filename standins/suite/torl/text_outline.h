#pragma once

#include "standins/suite/qw/text.h"
#include "standins/suite/torl/outline.h"

namespace torl {

// The shapes of the glyphs in user space, to be filled by the non-zero rule.
Outline outlineOf(const qw::Text& text);

}  // namespace torl
