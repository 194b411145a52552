/*
 * Keeps the world transform, the window and the viewport as records change them, and composes them
 * into one matrix on request. The mode decides which extents are set here and whether later
 * records may alter them. Extents stay usable as divisors because unfit values are ignored.
 */
#include "standins/suite/krv/play/mapping.h"

namespace krv {

void Mapping::setMode(std::uint32_t mode) {
    // The isotropic mode starts out as the first metric one.
    constexpr double kUnitsPerMillimetre[] = {10, 100, 100 / 25.4, 1000 / 25.4, 1440 / 25.4, 10};
    if (mode < kPixels || mode > kAnisotropic || mode == fMode) return;
    fMode = mode;
    if (mode == kPixels) {
        fWindowExtent = fViewportExtent = {1, 1};
    } else if (mode != kAnisotropic) {
        // For a device 200 mm and 1000 pixels wide, mode 2 gives a window of 2000 units, so a unit
        // is half a pixel. The negative viewport height makes y grow upwards.
        fWindowExtent = fDevice.millimetres * kUnitsPerMillimetre[mode - kPixels - 1];
        fViewportExtent = {fDevice.pixels.x, -fDevice.pixels.y};
    }
}

void Mapping::setOrigin(bool viewport, Point origin) { (viewport ? fViewportOrigin : fWindowOrigin) = origin; }

void Mapping::setExtent(bool viewport, Point extent) {
    if (fMode < kIsotropic || !std::isnormal(extent.x) || !std::isnormal(extent.y)) return;
    (viewport ? fViewportExtent : fWindowExtent) = extent;
    if (fMode == kIsotropic) keepIsotropic();
}

void Mapping::scaleExtent(bool viewport, Point factor) {
    const Point extent = viewport ? fViewportExtent : fWindowExtent;
    setExtent(viewport, {extent.x * factor.x, extent.y * factor.y});
}

// Shrinks the viewport along the axis where a unit is physically longer, keeping its sign. With
// square pixels, a window of 100 by 100 and a viewport of 200 by 100 end up with a viewport of 100
// by 100.
void Mapping::keepIsotropic() {
    const double across = std::abs(fViewportExtent.x / fWindowExtent.x * fDevice.millimetres.x / fDevice.pixels.x);
    const double down = std::abs(fViewportExtent.y / fWindowExtent.y * fDevice.millimetres.y / fDevice.pixels.y);
    if (across > down) {
        fViewportExtent.x *= down / across;
    } else {
        fViewportExtent.y *= across / down;
    }
}

void Mapping::modifyTransform(const record::ModifyTransform& change) {
    using enum record::ModifyTransform::Mode;
    if (change.mode == Identity) fWorld = {};
    // A matrix without an inverse is ignored and leaves the world transform as it was.
    if (!change.matrix.inverse()) return;
    if (change.mode == Before) fWorld = change.matrix.then(fWorld);
    if (change.mode == After) fWorld = fWorld.then(change.matrix);
    if (change.mode == Set) fWorld = change.matrix;
}

Matrix Mapping::toDevice() const {
    const double x = fViewportExtent.x / fWindowExtent.x, y = fViewportExtent.y / fWindowExtent.y;
    const Matrix toViewport{
        x, 0, 0, y, fViewportOrigin.x - fWindowOrigin.x * x, fViewportOrigin.y - fWindowOrigin.y * y};
    return fWorld.then(toViewport).then(Matrix::scaling(1, fDevice.upwards ? -1 : 1));
}

}  // namespace krv
