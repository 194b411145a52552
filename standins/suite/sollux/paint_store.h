#pragma once

#include "standins/suite/sollux/image_store.h"
#include "standins/suite/torl/paint.h"

namespace sollux {

// Paints as the colours, patterns and shadings of a document.
class PaintStore {
public:
    PaintStore(PdfObjects objects, ColorSpaces& spaces, ImageStore& images)
        : fObjects(objects), fSpaces(spaces), fImages(images) {}

    HostColorValue colorOf(const torl::Paint& paint, const torl::Matrix& toPage);
    // The paint is a gradient or a mesh.
    HostObject shadingOf(const torl::Paint& paint);

private:
    HostObject patternOf(const torl::Paint& paint, const torl::Matrix& toPage);
    HostObject tilingOf(const torl::Paint& paint, const torl::Matrix& toPage);
    HostObject axialShading(const torl::ColorSpace& space, const torl::AxialGradient& gradient);
    HostObject meshShading(const torl::ColorSpace& space, const torl::TriangleMesh& mesh);
    HostObject numbersOf(const torl::Matrix& matrix) const;

    PdfObjects fObjects;
    ColorSpaces& fSpaces;
    ImageStore& fImages;
    // Tiling patterns, under the bytes of what describes them: a brush is mostly made anew for each shape.
    std::map<std::string, HostObject> fTilings;
};

}  // namespace sollux
