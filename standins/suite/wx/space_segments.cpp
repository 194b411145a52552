#include "standins/suite/wx/space_segments.h"

#include "standins/suite/wx/color_segment.h"

namespace wx {
namespace {

using namespace vorn;
using torl::ColorSpace;
using torl::ColorTransform;
using torl::Family;

class SpaceSegment : public ColorSegment {
public:
    vusk::Ref<torl::Paint> convertPaint(torl::Paint& paint) override { return convert(paint); }

    void Image(VUSKContainer image, const TORLMatrix* placement, std::uint32_t flags) override {
        Segment::Image(convert(torl::expect<torl::Image>(image)).get(), placement, flags);
    }

protected:
    explicit SpaceSegment(torl::Dictionary& options) : fOptions(&options) {}

    virtual ColorSpace targetFor(const ColorSpace& source) const = 0;

    ColorSpace tagged(const ColorSpace& space) const {
        if (space.profile) return space;
        const TORLCCOKey key = space.family == Family::Gray  ? TORLCCOKey::DefaultGrayProfile
                               : space.family == Family::RGB ? TORLCCOKey::DefaultRGBProfile
                                                             : TORLCCOKey::DefaultCMYKProfile;
        auto* profile = vusk::cast<torl::Profile>(reinterpret_cast<VUSKContainer>(fOptions->option(key)));
        return {space.family, profile && profile->family() == space.family ? profile : nullptr};
    }

    vusk::Ref<torl::Dictionary> fOptions;

private:
    template <class Colored>
    vusk::Ref<Colored> convert(Colored& colored) const {
        const ColorSpace target = targetFor(colored.space());
        if (target == colored.space()) return &colored;
        return colored.converted(ColorTransform(tagged(colored.space()), target));
    }
};

class ProcessConversionSegment final : public SpaceSegment {
public:
    ProcessConversionSegment(ColorSpace target, torl::Dictionary& options)
        : SpaceSegment(options), fTarget(std::move(target)) {}

private:
    ColorSpace targetFor(const ColorSpace& source) const override {
        return source.family == Family::Gray ? source : fTarget;
    }

    ColorSpace fTarget;
};

class TagUntagSegment final : public SpaceSegment {
public:
    explicit TagUntagSegment(torl::Dictionary& options) : SpaceSegment(options) {}

private:
    // The policy has four bits for each family, in the order of their numbers.
    ColorSpace targetFor(const ColorSpace& source) const override {
        constexpr HOVValue kUntag = 1;
        const HOVValue policy = fOptions->option(TORLCCOKey::DICProfilePolicy) >> (4 * unsigned(source.family)) & 0xF;
        return policy == kUntag ? ColorSpace{source.family} : tagged(source);
    }
};

}  // namespace

vusk::Ref<Segment> newProcessConversionSegment(ColorSpace target, torl::Dictionary& options) {
    return vusk::make<ProcessConversionSegment>(std::move(target), options);
}

vusk::Ref<Segment> newTagUntagSegment(torl::Dictionary& options) { return vusk::make<TagUntagSegment>(options); }

}  // namespace wx
