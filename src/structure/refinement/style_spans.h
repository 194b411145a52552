#pragma once

#include <span>

#include "structure/refinement/text_style.h"

namespace vorn {

// A run within the content of a marked-content kid.
struct RunPosition {
    int element;
    int run;

    auto operator<=>(const RunPosition&) const = default;
};

// Runs whose style differs from that of their node.
struct TextStyleSpan {
    int kidIndex;
    RunPosition first;
    RunPosition last;
    TextStyleRecord style;
};

// Makes a Span element of each span, given in content order. The text around them stays the element's own.
void RegroupStyleSpans(const RefinementTarget& target, host::StructElement element,
                       std::span<const TextStyleSpan> spans);

}  // namespace vorn
