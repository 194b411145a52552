/*
 * Builds images from raw samples, JPEG bytes or stencil masks, and derives versions of them in
 * other colour spaces. The factories settle the device space from the channel count and hand the
 * samples to a constructor that refuses mismatched sizes. Samples sit in a shared block, so a
 * conversion that leaves the values alone makes a second image over the same block. A stencil is
 * marked by having no colours at all, and the size and colour queries depend on that.
 */
#include "standins/suite/torl/image.h"

#include <stdexcept>

#include "standins/suite/torl/jpeg.h"

namespace torl {
namespace {

bool isBilevel(const Pixels& pixels) {
    return std::ranges::all_of(pixels.samples, [](std::uint8_t sample) { return sample == 0 || sample == 255; });
}

// Checks the buffer length as well as the size fields, so later loops may step through whole
// pixels. A 2 by 3 picture with 3 channels needs exactly 18 samples.
bool isWhole(const Pixels& pixels, int channels) {
    return pixels.width > 0 && pixels.height > 0 && pixels.channels == channels &&
           pixels.samples.size() == pixels.count() * channels;
}

ColorSpace deviceSpaceOf(const Pixels& colors) {
    return {colors.channels == 3 ? Family::RGB : colors.channels == 4 ? Family::CMYK : Family::Gray};
}

// Gives RGB back as one gray channel when each pixel has three equal samples. Gray, CMYK and
// malformed input come back as they are, and the constructor then judges them.
Pixels grayIfColorless(Pixels colors) {
    if (!isWhole(colors, 3)) return colors;
    const Bytes& samples = colors.samples;
    for (std::size_t i = 0; i < samples.size(); i += 3) {
        if (samples[i] != samples[i + 1] || samples[i] != samples[i + 2]) return colors;
    }
    return ColorTransform({Family::RGB}, {Family::Gray}).apply(colors);
}

}  // namespace

vusk::Ref<Image> Image::fromPixels(Pixels colors, Pixels alpha) {
    colors = grayIfColorless(std::move(colors));
    // Taken before the call below, which gives the colours away.
    const ColorSpace space = deviceSpaceOf(colors);
    return vusk::make<Image>(space, std::move(colors), std::move(alpha));
}

vusk::Ref<Image> Image::fromJpeg(std::span<const std::uint8_t> bytes, bool passThrough) {
    std::optional<DecodedJpeg> decoded = decodeJpeg(bytes);
    if (!decoded) return nullptr;
    // Going through fromPixels may turn colourless RGB into gray. The path below must not do that,
    // because the kept bytes still hold three channels and the space has to agree with them.
    if (!passThrough || !decoded->portable) return fromPixels(std::move(decoded->pixels));
    const ColorSpace space = deviceSpaceOf(decoded->pixels);
    vusk::Ref<Image> image = vusk::make<Image>(space, std::move(decoded->pixels), Pixels{});
    image->fData->jpeg.assign(bytes.begin(), bytes.end());
    return image;
}

vusk::Ref<Image> Image::stencil(Pixels mask) { return vusk::make<Image>(ColorSpace{}, Pixels{}, std::move(mask)); }

// Throws std::invalid_argument unless the samples fit. Without colours the alpha must be one whole
// channel, which makes a stencil; with them the channel count must equal that of the space.
Image::Image(ColorSpace space, Pixels colors, Pixels alpha) : fSpace(std::move(space)) {
    const bool alphaFits =
        alpha.empty() || (isWhole(alpha, 1) && alpha.width == colors.width && alpha.height == colors.height);
    const bool sound = colors.empty() ? isWhole(alpha, 1) : isWhole(colors, fSpace.components()) && alphaFits;
    if (!sound) throw std::invalid_argument("the samples of an image do not match its size");
    // An alpha of 255 throughout says nothing, so it is dropped. A stencil keeps even such an
    // alpha, as it has no other samples.
    if (!colors.empty() && std::ranges::all_of(alpha.samples, [](std::uint8_t sample) { return sample == 255; }))
        alpha = {};
    fData = std::make_shared<Data>(Data{std::move(colors), std::move(alpha), {}});
}

Image::Image(const Image& original, ColorSpace space) : fSpace(std::move(space)), fData(original.fData) {}

bool Image::isMonochrome() const { return isStencil() || (colors().channels == 1 && isBilevel(colors())); }

// An empty alpha counts as bilevel, so an opaque image gives false.
bool Image::isTranslucent() const { return !isStencil() && !isBilevel(alpha()); }

vusk::Ref<Image> Image::converted(const ColorTransform& transform, bool keepSource) const {
    // A stencil has no colours to convert, so it only takes on the target space. Sharing the block
    // also keeps the JPEG bytes, while an image made from transformed samples has none.
    const bool sharesSamples = isStencil() || transform.keepsValues();
    vusk::Ref<Image> image = sharesSamples ? vusk::make<Image>(*this, transform.target())
                                           : vusk::make<Image>(transform.target(), transform.apply(colors()), alpha());
    // A source whose samples are shared costs nothing to keep.
    if (keepSource || sharesSamples) image->fSource = const_cast<Image*>(this);
    return image;
}

}  // namespace torl
