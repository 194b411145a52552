/*
 * Makes paints from RGB colours and converts them to other spaces, treating the different kinds
 * through one visitor. A conversion copies the kind, rewrites its colours in place and links the
 * new paint to the old one. Image patterns take a separate route, because their colours are in the
 * image.
 */
#include "standins/suite/torl/paint.h"

namespace torl {
namespace {

// Visits by reference, so a visitor may change the colours. Image patterns are passed over, and
// the caller must deal with them.
template <class Visit>
void forEachColor(Paint::Kind& kind, const Visit& visit) {
    if (auto* solid = std::get_if<Solid>(&kind)) {
        visit(solid->color);
    } else if (auto* pattern = std::get_if<ShapePattern>(&kind)) {
        visit(pattern->color);
    } else if (auto* gradient = std::get_if<AxialGradient>(&kind)) {
        visit(gradient->fromColor);
        visit(gradient->toColor);
    } else if (auto* mesh = std::get_if<TriangleMesh>(&kind)) {
        for (auto& triangle : mesh->triangles) {
            for (MeshVertex& vertex : triangle) visit(vertex.color);
        }
    }
}

}  // namespace

vusk::Ref<Paint> Paint::fromRgb(Kind kind) {
    ColorSpace space{Family::RGB};
    if (const auto* pattern = std::get_if<ImagePattern>(&kind)) {
        space = pattern->image->space();
    } else if (!std::holds_alternative<Solid>(kind)) {
        bool colorless = true;
        // With three equal components the first already is the gray value, so the colours need no
        // rewriting. A single solid colour stays RGB even when it is gray.
        forEachColor(kind, [&](const Color& color) { colorless &= color[0] == color[1] && color[1] == color[2]; });
        if (colorless) space = {Family::Gray};
    }
    return vusk::make<Paint>(std::move(space), std::move(kind));
}

bool Paint::isTranslucent() const {
    const auto* pattern = as<ImagePattern>();
    return pattern && pattern->image->isTranslucent();
}

vusk::Ref<Paint> Paint::converted(const ColorTransform& transform) const {
    Kind kind = fKind;
    forEachColor(kind, [&](Color& color) { color = transform.apply(color); });
    if (auto* pattern = std::get_if<ImagePattern>(&kind)) pattern->image = pattern->image->converted(transform);
    vusk::Ref<Paint> paint = vusk::make<Paint>(transform.target(), std::move(kind));
    paint->fSource = const_cast<Paint*>(this);
    return paint;
}

ColorSpaceObject& Paint::spaceObject() {
    // Made on first request and then kept, so later calls return the same object.
    if (!fSpaceObject) fSpaceObject = vusk::make<ColorSpaceObject>(fSpace);
    return *fSpaceObject;
}

}  // namespace torl
