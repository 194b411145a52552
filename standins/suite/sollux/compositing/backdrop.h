#pragma once

#include "standins/suite/sollux/compositing/layer.h"
#include "standins/suite/sollux/mark.h"

namespace sollux {

// What a page shows so far, for standards that forbid transparency: a transparent mark is mixed into it here, and the
// page gets the opaque result. A page without such a mark is never rendered.
class Backdrop {
public:
    void add(Mark opaque);
    // An image of the pixels that the mark changes, with the others masked out; none when it changes nothing.
    std::optional<ImageMark> composite(const Mark& transparent);

private:
    // The pixels that a mark touches, and how strongly.
    struct Footprint {
        PixelArea area;
        torl::Pixels coverage;
    };

    void layOutCanvas(const torl::Clip* clip);
    Footprint render(const Mark& mark);
    Footprint footprintOf(const Mark& mark) const;
    torl::ColorTransform admit(const torl::ColorSpace& space);
    void mix(const torl::Pixels& colors, const Footprint& footprint, vorn::TORLBlendMode mode);

    std::vector<Mark> fUnrendered;
    torl::ColorSpace fSpace;  // Gray, until the first mark in colour decides it.
    torl::Pixels fCanvas;
    torl::Matrix fToPixels;
};

}  // namespace sollux
