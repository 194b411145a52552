#pragma once

#include <functional>

#include "standins/suite/sollux/compositing/layer.h"
#include "standins/suite/sollux/mark.h"

namespace sollux {

// What a page shows so far, for standards that forbid transparency: a transparent mark is mixed into it here, and the
// page gets the opaque result. A page without such a mark is never rendered.
class Backdrop {
public:
    void add(Mark opaque);
    // The pixels that the mark changes join the patch. When it lies far from the patch so far, `makeRoom` is called
    // first.
    void composite(const Mark& transparent, const std::function<void()>& makeRoom);
    // So much has been rendered that the page should ask for no more.
    bool exhausted() const;

    bool hasPatch() const { return !fPatch.empty(); }
    // An image of the pixels that changed since the last call, with the others masked out.
    ImageMark takePatch();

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
    torl::Pixels fChanged;  // Of the canvas's size, and 0 outside the patch.
    PixelArea fPatch;
    double fRenderedPixels = 0;
};

}  // namespace sollux
