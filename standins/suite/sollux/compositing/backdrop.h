#pragma once

#include <functional>

#include "standins/suite/sollux/compositing/canvas.h"
#include "standins/suite/sollux/compositing/layer.h"
#include "standins/suite/sollux/mark.h"

namespace sollux {

// How much flattening a page may cost.
struct FlatteningBudget {
    double mostPixels = 20e6;               // A larger page is rendered more coarsely.
    double mostRenderedPixels = 50 * 20e6;  // Rendered in all, after which the page gives up.
};

// The product's, unless a fuzz target has chosen a smaller one.
FlatteningBudget flatteningBudget();

// What a page shows so far, for standards that forbid transparency: a transparent mark is mixed into it here, and the
// page gets the opaque result. A short page without such a mark is never rendered; a long one is, as it goes, so that
// what it has drawn need not be held.
class Backdrop {
public:
    // Held back until something transparent needs it, or until so many wait that they are rendered at once.
    void add(Mark opaque);
    // Renders what is held back. False once a mark has been left out of the backdrop, or so much has been rendered
    // that the page should ask for no more: then nothing may be composited over it.
    bool catchUp(const torl::Clip* clip);
    // The pixels that the mark changes join the patch. When it lies far from the patch so far, `makeRoom` is called
    // first. Only after `catchUp` has succeeded.
    void composite(const Mark& transparent, const std::function<void()>& makeRoom);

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
    void renderUnrendered(const torl::Clip* clip);
    Footprint render(const Mark& mark);
    Footprint footprintOf(const Mark& mark) const;
    torl::ColorTransform admit(const torl::ColorSpace& space);
    // The colours in which the mark is mixed: the canvas's, or RGB where `onRgb` becomes true.
    template <class Colored>
    vusk::Ref<Colored> mixable(const Colored& colored, vorn::TORLBlendMode mode, bool& onRgb);
    torl::ColorSpace inks() const;
    torl::ColorSpace rgbOf(const torl::ColorSpace& inks);
    void mix(const torl::Pixels& colors, const Footprint& footprint, vorn::TORLBlendMode mode, bool onRgb);

    FlatteningBudget fBudget = flatteningBudget();
    std::vector<Mark> fUnrendered;
    torl::ColorSpace fSpace;  // Gray, until the first mark in colour decides it.
    torl::ColorSpace fInks;   // A profile that colours of the canvas were converted with, once one is seen.
    torl::ColorSpace fRgb;    // sRGB, once a blend mode needs it to meet inks that have a profile.
    Canvas fCanvas;
    torl::Matrix fToPixels;
    torl::Pixels fChanged;  // Made for the first transparent mark, of the canvas's size, and 0 outside the patch.
    PixelArea fPatch;
    double fRenderedPixels = 0;
    // What had been rendered when the last transparent mark was mixed in. Rendering held-back marks early must not
    // make the page give up sooner than it would have.
    double fSettledPixels = 0;
    // An opaque mark was kept out of the backdrop, which no longer shows what lies under a transparent one.
    bool fLacksMarks = false;
};

}  // namespace sollux
