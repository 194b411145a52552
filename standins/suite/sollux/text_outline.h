#pragma once

#include "standins/suite/qw/text.h"
#include "standins/suite/torl/outline.h"

namespace sollux {

// The shapes of the glyphs in user space, to be filled by the non-zero rule.
torl::Outline outlineOf(const qw::Text& text);

}  // namespace sollux
