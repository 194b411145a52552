/*
 * Opacity and blend mode decide first, then an image's own alpha, or the paint for stencils and
 * other shapes.
 */
#include "standins/suite/sollux/mark.h"

namespace sollux {

bool Mark::isTransparent() const {
    if (state.alpha < 1 || state.blendMode != vorn::TORLBlendMode::Normal) return true;
    const auto* picture = std::get_if<ImageMark>(&shape);
    return picture && !picture->image->isStencil() ? picture->image->isTranslucent() : state.paint->isTranslucent();
}

}  // namespace sollux
