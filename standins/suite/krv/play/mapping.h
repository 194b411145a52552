#pragma once

#include "standins/suite/krv/format/metafile.h"

namespace krv {

// From logical coordinates to the pixels of the recording device: the world transform, then window to viewport.
class Mapping {
public:
    explicit Mapping(const Device& device) : fDevice(device) {}

    void setMode(std::uint32_t mode);
    void setOrigin(bool viewport, Point origin);
    void setExtent(bool viewport, Point extent);
    void scaleExtent(bool viewport, Point factor);
    void modifyTransform(const record::ModifyTransform& change);

    Matrix toDevice() const;
    const Matrix& worldTransform() const { return fWorld; }

private:
    enum Mode : std::uint32_t { kPixels = 1, kIsotropic = 7, kAnisotropic };

    void keepIsotropic();

    Device fDevice;
    std::uint32_t fMode = kPixels;
    Point fWindowOrigin, fWindowExtent{1, 1}, fViewportOrigin, fViewportExtent{1, 1};
    Matrix fWorld;
};

}  // namespace krv
