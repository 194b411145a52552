#pragma once

#include "structure/refinement/text_style.h"

namespace vorn {

// Word draws an item's bullet or number as the first run of its body, followed by one character in Arial. This moves
// the two into a Lbl element in front of the body. Gives the number of paths that it met before them.
int BuildListLabel(const RefinementTarget& target, host::StructElement body, host::StructElement item,
                   RgbColorCache& colors);

}  // namespace vorn
