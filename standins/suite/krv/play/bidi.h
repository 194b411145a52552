// Right-to-left text in one line, without explicit embeddings.
#pragma once

#include <string>
#include <vector>

namespace krv {

struct VisualOrder {
    std::u16string mirroredText;      // Still in logical order, with the brackets of right-to-left runs turned round.
    std::vector<std::size_t> places;  // For each unit, its place from the left.
};

bool needsReordering(std::u16string_view text, bool rightToLeft);
VisualOrder visualOrderOf(std::u16string_view text, bool rightToLeft);

}  // namespace krv
