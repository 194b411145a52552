#pragma once

#include "standins/suite/qw/text.h"
#include "standins/suite/torl/graphics_state.h"

namespace sollux {

// Outlines and placements are in the space of the page.
struct FillMark {
    torl::Outline outline;
    torl::FillRule rule;
};

struct StrokeMark {
    torl::Outline outline;
};

struct ImageMark {
    vusk::Ref<torl::Image> image;
    torl::Matrix placement;
    bool mustStayExact = false;  // Lossy compression would show its edges.
};

// The paint of the state, over the whole clip.
struct ShadingMark {};

// In user space.
struct TextMark {
    vusk::Ref<qw::Text> text;
};

// One thing that is drawn, with all that decides how it looks.
struct Mark {
    std::variant<FillMark, StrokeMark, ImageMark, ShadingMark, TextMark> shape;
    torl::GraphicsState state;

    // It needs what lies under it to be mixed with it.
    bool isTransparent() const;
};

}  // namespace sollux
