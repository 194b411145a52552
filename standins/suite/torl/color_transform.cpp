/*
 * Converts single colours and whole pixel buffers between two colour spaces: unchanged, through a
 * profile link, or by device formulas on 8-bit samples. A single colour that needs converting
 * travels as an image of one pixel, so both forms of `apply` agree.
 */
#include "standins/suite/torl/color_transform.h"

namespace torl {
namespace {

using Sample = std::uint8_t;
using Rgb = std::array<Sample, 3>;

Rgb toDeviceRgb(const Sample* in, Family family) {
    if (family == Family::Gray) return {in[0], in[0], in[0]};
    if (family == Family::RGB) return {in[0], in[1], in[2]};
    // Black dims what each ink leaves: ink 55 without black gives 200, and black 255 gives 0
    // whatever the ink.
    const auto light = [in](int ink) { return Sample((255 - in[ink]) * (255 - in[3]) / 255); };
    return {light(0), light(1), light(2)};
}

void fromDeviceRgb(const Rgb& in, Family family, Sample* out) {
    if (family == Family::Gray) {
        out[0] = Sample((30 * in[0] + 59 * in[1] + 11 * in[2]) / 100);
    } else if (family == Family::RGB) {
        std::ranges::copy(in, out);
    } else {
        // The brightest channel decides the black, and the inks make up the rest: (200, 100, 50)
        // becomes inks 0, 127, 191 and black 55. Pure black would divide by zero, so its inks are
        // set to 0.
        const int lightest = std::ranges::max(in);
        for (int ink = 0; ink < 3; ++ink) out[ink] = Sample(lightest == 0 ? 0 : 255 * (lightest - in[ink]) / lightest);
        out[3] = Sample(255 - lightest);
    }
}

}  // namespace

ColorTransform::ColorTransform(const ColorSpace& source, ColorSpace target)
    : fSourceFamily(source.family), fTarget(std::move(target)) {
    // A gray source gets no link even with two profiles, because equal red, green and blue then
    // yield black ink alone.
    if (source.profile && fTarget.profile && source.family != Family::Gray && source != fTarget) {
        fLink = fTarget.profile->linkFrom(*source.profile);
    }
}

Color ColorTransform::apply(const Color& color) const {
    if (keepsValues()) return color;
    Pixels pixel(1, 1, ColorSpace{fSourceFamily}.components());
    std::transform(color.begin(), color.begin() + pixel.channels, pixel.samples.begin(), toSample);
    Color result{};
    std::ranges::transform(apply(pixel).samples, result.begin(), [](Sample sample) { return sample / 255.0f; });
    return result;
}

Pixels ColorTransform::apply(const Pixels& pixels) const {
    if (keepsValues()) return pixels;
    Pixels result(pixels.width, pixels.height, fTarget.components());
    for (int y = 0; y < pixels.height; ++y) {
        if (fLink) {
            fLink->convert(pixels.at(0, y), result.at(0, y), pixels.width);
            continue;
        }
        for (int x = 0; x < pixels.width; ++x)
            fromDeviceRgb(toDeviceRgb(pixels.at(x, y), fSourceFamily), fTarget.family, result.at(x, y));
    }
    return result;
}

}  // namespace torl
