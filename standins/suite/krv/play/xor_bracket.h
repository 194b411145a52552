#pragma once

#include <functional>

#include "standins/suite/krv/play/mark.h"

namespace krv {

// Metafiles fill a shape with a picture, or translucently, in three steps: they XOR the colours onto the page, blacken
// the shape, and XOR the same colours again. No blend mode undoes itself as XOR does, so the steps are recognised here
// and become the colours clipped to the shape.
class XorBracket {
public:
    using Paint = std::function<void(const Mark&)>;

    XorBracket(Paint paint, const Box& page, Budget& budget) : fPaint(std::move(paint)), fPage(page), fBudget(budget) {}

    // Paints the mark, unless it may be one of the steps.
    void offer(Mark mark);
    // Paints the marks that were held back, as they are.
    void release();

private:
    void resolve();

    Paint fPaint;
    Box fPage;
    Budget& fBudget;
    std::vector<Mark> fColors, fShapes, fRepeats;
};

}  // namespace krv
