#pragma once

#include "standins/suite/krv/play/clip.h"
#include "standins/suite/torl/paint.h"

namespace krv {

using BlendMode = vorn::TORLBlendMode;

// What a mark is made with. Without a paint it leaves no trace.
struct Ink {
    vusk::Ref<torl::Paint> paint;
    Matrix placement;  // Of a pattern's cell on the page.
    BlendMode blend = BlendMode::Normal;
    float blackShare = 0;  // Of an ink that only blackens: how much of the area.

    bool operator==(const Ink&) const = default;
};

// A filled area, or an image that the ink's placement and blend mode apply to.
struct Mark {
    Clip clip;
    Ink ink;
    Area area;
    vusk::Ref<torl::Image> image;
    float alpha = 1;
};

}  // namespace krv
