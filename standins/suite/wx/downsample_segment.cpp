/*
 * Shrinks images that lie finer on the page than their rule allows, and hands on the others as
 * they are. `Image` combines the placement with the port's matrix, picks a rule by the kind of
 * image and works out each axis on its own, then `reduced` resamples colours and alpha alike.
 * `initialize` has to come first, as it stores the port and the procs that read its matrix.
 */
#include "standins/suite/wx/downsample_segment.h"

#include "standins/suite/torl/geometry.h"
#include "standins/suite/wx/resample.h"

namespace wx {
namespace {

using namespace vorn;
using torl::Pixels;

// With a threshold of 225 and a resolution of 150, 1000 pixels across 144 points (2 inches) exceed
// 2 * 225 * 1.005 = 452.25 and become 300, while 452 pixels stay.
int reducedCount(int count, double points, const ImageDownsampleRecord& rule) {
    // Metafiles place pictures on whole device pixels, so one that is meant to be at the threshold may be just above
    // it.
    constexpr double kSlack = 1.005;
    const double inches = points / 72;
    if (rule.method == DownsampleMethod::None || rule.resolution <= 0 ||
        !(count > inches * rule.thresholdResolution * kSlack))
        return count;
    return int(std::clamp(std::round(inches * rule.resolution), 1.0, double(count)));
}

// Resampling can leave values between black and white; 127 goes to 0 and 128 to 255.
void makeBilevel(Pixels& pixels) {
    for (std::uint8_t& sample : pixels.samples) sample = sample < 128 ? 0 : 255;
}

// Colours are weighted by their alpha while they are mixed, or those of clear pixels would show along the edges.
Pixels premultiplied(Pixels colors, const Pixels& alpha) {
    // Alpha has one sample for each pixel, so both planes need the same size: sample 7 of three
    // channels uses alpha 2. Adding 127 rounds: 200 at alpha 128 gives 25727 / 255 = 100.
    for (std::size_t i = 0; i < colors.samples.size(); ++i) {
        colors.samples[i] = std::uint8_t((colors.samples[i] * alpha.samples[i / colors.channels] + 127) / 255);
    }
    return colors;
}

Pixels unmultiplied(Pixels colors, const Pixels& alpha) {
    for (std::size_t i = 0; i < colors.samples.size(); ++i) {
        const int weight = alpha.samples[i / colors.channels];
        // Clear pixels keep their value, as there is nothing to divide by. Rounding can leave a
        // colour above its alpha, so the result is capped: 3 at weight 2 would give 383.
        if (weight > 0)
            colors.samples[i] = std::uint8_t(std::min((colors.samples[i] * 255 + weight / 2) / weight, 255));
    }
    return colors;
}

vusk::Ref<torl::Image> reduced(const torl::Image& image, int width, int height, DownsampleMethod method) {
    const auto shrink = [&](const Pixels& plane) {
        return plane.empty() ? Pixels() : resample(plane, width, height, method);
    };
    // Alpha is shrunk first because the colours are divided by it at the new size.
    Pixels alpha = shrink(image.alpha());
    Pixels colors = alpha.empty() ? shrink(image.colors())
                                  : unmultiplied(shrink(premultiplied(image.colors(), image.alpha())), alpha);
    if (image.isMonochrome()) makeBilevel(colors);
    if (!image.isTranslucent()) makeBilevel(alpha);
    return vusk::make<torl::Image>(image.space(), std::move(colors), std::move(alpha));
}

}  // namespace

void DownsampleSegment::initialize(vusk::Object&, vusk::Object& port) {
    // Held without a reference: the port keeps the manager and thereby this segment, so a counted
    // one would close a cycle.
    fPort = &port;
    fPortState = port.currentClass().methods<_t_TORLGStatePortInterface>();
}

const ImageDownsampleRecord& DownsampleSegment::ruleFor(const torl::Image& image) const {
    if (image.isMonochrome()) return fSettings.monochrome;
    return image.space().family == torl::Family::Gray ? fSettings.gray : fSettings.color;
}

void DownsampleSegment::Image(VUSKContainer object, const TORLMatrix* placement, std::uint32_t flags) {
    TORLMatrix userToPage;
    torl::check(fPortState.GetMatrix(fPort, &userToPage));
    const torl::Matrix toPage = torl::Matrix::from(placement).then(torl::Matrix::from(&userToPage));

    const auto& image = torl::expect<torl::Image>(object);
    const ImageDownsampleRecord& rule = ruleFor(image);
    const int width = reducedCount(image.width(), toPage.xScale(), rule);
    const int height = reducedCount(image.height(), toPage.yScale(), rule);
    if (width == image.width() && height == image.height()) return Segment::Image(object, placement, flags);
    Segment::Image(reduced(image, width, height, rule.method).get(), placement, flags);
}

}  // namespace wx
