#pragma once

#include "standins/suite/krv/play/clip.h"
#include "standins/suite/krv/play/mapping.h"

namespace krv {

// What a device context remembers, and what saving it saves.
struct State {
    static constexpr std::uint32_t kCopyPen = 13;

    State(const Device& device, const Matrix& pixelsToPage);

    Matrix toPage() const { return mapping.toDevice().then(deviceToPage); }
    double pixelSize() const { return deviceToPage.xScale(); }
    Color resolve(ColorRef color) const;
    // Gives the black of a monochrome bitmap the colour of text, and its white that of the background.
    void tint(Raster& monochrome) const;

    Matrix deviceToPage;
    Mapping mapping;
    Point position;
    Point brushOrigin;  // In device pixels.

    std::shared_ptr<const Pen> pen;
    std::shared_ptr<const Brush> brush;
    std::shared_ptr<const LogicalFont> font;
    std::shared_ptr<const Palette> palette;

    ColorRef textColor = kBlack;
    ColorRef backgroundColor = kWhite;
    bool opaqueBackground = true;
    bool clockwiseArcs = false;
    FillRule fillRule = FillRule::EvenOdd;
    std::uint32_t mix = kCopyPen;
    std::uint32_t textAlign = 0;
    double miterLimit = 10;

    // In page coordinates. Marks are confined to both, but records can change only the first.
    Clip clip, metaClip;
};

// The stock object that a handle names, if it names one.
std::optional<record::Object> stockObject(std::uint32_t handle);

}  // namespace krv
