/*
 * Holds marks back while they still fit the pattern of colours, shapes, repeated colours. A full
 * match goes to resolve, which paints each colour within each shape; a mismatch goes to release,
 * which paints the held marks unchanged and in order. At the end of the marks release must be
 * called, or those still held are lost.
 */
#include "standins/suite/krv/play/xor_bracket.h"

namespace krv {
namespace {

bool repeats(const Mark& mark, const Mark& earlier) {
    if (mark.area.outline != earlier.area.outline || mark.ink.placement != earlier.ink.placement) return false;
    if (mark.image && earlier.image) return mark.image->colors() == earlier.image->colors();
    // A pattern is made anew with its brush, while one colour always has the same paint.
    return !mark.image && !earlier.image && (mark.ink == earlier.ink || !mark.ink.paint->as<torl::Solid>());
}

}  // namespace

void XorBracket::offer(Mark mark) {
    if (mark.ink.blend == BlendMode::Difference) {
        // fRepeats is always shorter than fColors here, as equal lengths are resolved at once.
        // After a release, this mark starts a new bracket.
        if (!fShapes.empty() && !repeats(mark, fColors[fRepeats.size()])) release();
        (fShapes.empty() ? fColors : fRepeats).push_back(std::move(mark));
        if (fRepeats.size() == fColors.size()) resolve();
    } else if (mark.ink.blackShare > 0 && !fColors.empty() && fRepeats.empty()) {
        fShapes.push_back(std::move(mark));
    } else {
        release();
        fPaint(mark);
    }
}

void XorBracket::release() {
    if (fColors.empty()) return;
    // The lists are emptied before anything is painted.
    for (const auto& step : {std::exchange(fColors, {}), std::exchange(fShapes, {}), std::exchange(fRepeats, {})}) {
        std::ranges::for_each(step, fPaint);
    }
}

void XorBracket::resolve() {
    constexpr std::uint64_t kCostOfMark = 100;
    const std::vector<Mark> colors = std::exchange(fColors, {}), shapes = std::exchange(fShapes, {});
    fRepeats.clear();
    // Charges for the marks beyond a single row: 3 colours and 2 shapes cost 100 * 2 * 1.
    fBudget.spend(kCostOfMark * (colors.size() - 1) * (shapes.size() - 1));
    for (const Mark& shape : shapes) {
        Clip inside = shape.clip;
        inside.combine(shape.area, CombineMode::And, fPage, fBudget);
        for (Mark color : colors) {
            color.clip.intersect(inside, fPage, fBudget);
            color.ink.blend = BlendMode::Normal;
            // A shape that blackens only in part lets the same part of the colour through.
            color.alpha = shape.ink.blackShare;
            fPaint(color);
        }
    }
}

}  // namespace krv
