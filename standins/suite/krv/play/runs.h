#pragma once

#include "standins/suite/krv/geometry.h"
#include "standins/suite/qw/font_set.h"
#include "standins/suite/qw/text.h"

namespace krv {

// Glyphs whose origins on the page are `places`, as runs of one font each. In a line of `vertical` writing, East Asian
// characters stand across the baseline.
vusk::Ref<qw::TextList> runsOf(std::span<const qw::MappedCharacter> glyphs, std::span<const Point> places,
                               const Matrix& glyphToPage, bool vertical);

}  // namespace krv
