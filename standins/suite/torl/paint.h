#pragma once

#include <variant>

#include "standins/suite/torl/image.h"
#include "standins/suite/torl/outline.h"

namespace torl {

struct Solid {
    Color color;
};

// The cell of a pattern is the unit square of the paint's space, and repeats in both directions.
struct ImagePattern {
    vusk::Ref<Image> image;  // No stencil. Its first row is at y = 1.
};

struct ShapePattern {
    Outline shape;  // Filled by the non-zero rule; the rest of the cell is clear.
    Color color;
};

// The colours of the two ends go on beyond them.
struct AxialGradient {
    Point from, to;
    Color fromColor, toColor;
};

struct MeshVertex {
    Point position;
    Color color;
};

struct TriangleMesh {
    std::vector<std::array<MeshVertex, 3>> triangles;
};

// The source of colour for fills, strokes, text and stencils. It never changes.
class Paint final : public vusk::Object {
public:
    using Kind = std::variant<Solid, ImagePattern, ShapePattern, AxialGradient, TriangleMesh>;

    // Colours are device RGB, as `torl::rgb` gives them. A pattern or gradient without any colour is kept as gray.
    static vusk::Ref<Paint> fromRgb(Kind kind);

    Paint(ColorSpace space, Kind kind) : fSpace(std::move(space)), fKind(std::move(kind)) {}

    const ColorSpace& space() const { return fSpace; }
    const Kind& kind() const { return fKind; }
    // Null when the paint is of another kind.
    template <class Wanted>
    const Wanted* as() const {
        return std::get_if<Wanted>(&fKind);
    }

    bool isTranslucent() const;
    vusk::Ref<Paint> converted(const ColorTransform& transform) const;
    // The paint that this one was converted from, if any.
    const Paint* source() const { return fSource.get(); }
    // Lives as long as the paint.
    ColorSpaceObject& spaceObject();

private:
    ColorSpace fSpace;
    Kind fKind;
    vusk::Ref<ColorSpaceObject> fSpaceObject;
    vusk::Ref<Paint> fSource;  // A paint never changes, so it is shared as it is.
};

}  // namespace torl
