/*
 * Converts paints and images on their way down the chain into the colour space that targetFor
 * chooses. Two segments differ only in that choice: one moves all but gray to a fixed target, the
 * other adds or removes profiles by policy. The base class does the conversion and follows the
 * blend mode through saves and restores.
 */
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

    // A page that cannot blend must be shown the colours that were blended, as they came. A paint always keeps its
    // source, being small; an image only while a blend mode stands.
    void SetBlendingMode(TORLBlendMode mode) override {
        // The list is never empty: it starts with one entry and GRestore keeps the last, so back()
        // is valid.
        fBlends.back() = mode != TORLBlendMode::Normal;
        Segment::SetBlendingMode(mode);
    }
    void GSave() override {
        fBlends.push_back(fBlends.back());
        Segment::GSave();
    }
    void GRestore() override {
        // A restore without a save leaves the current entry in place but is still passed on.
        if (fBlends.size() > 1) fBlends.pop_back();
        Segment::GRestore();
    }

protected:
    explicit SpaceSegment(torl::Dictionary& options) : fOptions(&options) {}

    virtual ColorSpace targetFor(const ColorSpace& source) const = 0;

    // A space that has a profile comes back unchanged. A default profile counts only if its family
    // matches; otherwise the space stays without one.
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
        // An equal target returns the object itself, with no transform. Otherwise the source is
        // read through its own or the default profile.
        const ColorSpace target = targetFor(colored.space());
        if (target == colored.space()) return &colored;
        const ColorTransform transform(tagged(colored.space()), target);
        if constexpr (std::is_same_v<Colored, torl::Image>) return colored.converted(transform, fBlends.back());
        return colored.converted(transform);
    }

    std::vector<bool> fBlends{false};  // Whether a blend mode stands, for each saved state.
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
        // A family numbered 1 reads bits 4 to 7, so a policy of 0x10 gives it 1 and takes its
        // profile away. Any value but 1 tags.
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
