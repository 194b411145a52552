#pragma once

#include <memory>
#include <span>

#include "standins/suite/torl/color_transform.h"

namespace torl {

// A picture that never changes.
class Image final : public vusk::Object {
public:
    // One, three or four channels are device gray, RGB or CMYK; RGB without any colour is kept as gray. `alpha` is
    // empty, or one channel of the same size; the colours are not multiplied by it.
    static vusk::Ref<Image> fromPixels(Pixels colors, Pixels alpha = {});
    // Null when the bytes are no JPEG. With `passThrough` they go into the PDF as they are, unless the picture must be
    // downsampled or converted.
    static vusk::Ref<Image> fromJpeg(std::span<const std::uint8_t> bytes, bool passThrough);
    // Lets the current paint through where the one channel of `mask` is 255, and not where it is 0.
    static vusk::Ref<Image> stencil(Pixels mask);

    Image(ColorSpace space, Pixels colors, Pixels alpha);
    // The same samples, understood in another space.
    Image(const Image& original, ColorSpace space);

    int width() const { return (isStencil() ? alpha() : colors()).width; }
    int height() const { return (isStencil() ? alpha() : colors()).height; }
    const ColorSpace& space() const { return fSpace; }
    const Pixels& colors() const { return fData->colors; }
    // Empty when every pixel is opaque.
    const Pixels& alpha() const { return fData->alpha; }
    // The bytes to pass through; mostly empty.
    const Bytes& jpeg() const { return fData->jpeg; }

    bool isStencil() const { return colors().empty(); }
    // A stencil, or black and white alone.
    bool isMonochrome() const;
    // Some pixel is neither opaque nor clear.
    bool isTranslucent() const;

    // Remembers this image as its source where `keepSource` says so, and wherever the two share their samples.
    vusk::Ref<Image> converted(const ColorTransform& transform, bool keepSource = false) const;
    const Image* source() const { return fSource.get(); }

private:
    struct Data {
        Pixels colors;
        Pixels alpha;
        Bytes jpeg;
    };

    ColorSpace fSpace;
    std::shared_ptr<Data> fData;
    vusk::Ref<Image> fSource;  // An image never changes, so it is shared as it is.
};

}  // namespace torl
