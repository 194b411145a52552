#include "standins/suite/sollux/compositing/backdrop.h"

#include <cstring>

#include "standins/suite/torl/stroker.h"
#include "standins/suite/torl/text_outline.h"
#include "standins/suite/zyn/profile.h"

namespace sollux {
namespace {

using torl::Family;
using torl::Matrix;
using torl::Pixels;
using vorn::TORLBlendMode;

constexpr double kPixelsPerPoint = 300.0 / 72;
constexpr double kMostColumns = 16384;
constexpr torl::Box kLargestPage{-32768, -32768, 32768, 32768};
// A page of text holds a few thousand marks. Holding on to all of a huge page's would take many times its metafile.
constexpr std::size_t kMostUnrendered = 4096;

int multiply(int a, int b) { return (a * b + 127) / 255; }

void attenuate(Pixels& coverage, const Pixels& by) {
    for (std::size_t i = 0; i < coverage.samples.size(); ++i)
        coverage.samples[i] = std::uint8_t(multiply(coverage.samples[i], by.samples[i]));
}

// The components are amounts of light.
int blend(int under, int over, TORLBlendMode mode) {
    switch (mode) {
        case TORLBlendMode::Normal: break;
        case TORLBlendMode::Multiply: return multiply(under, over);
        case TORLBlendMode::Screen: return under + over - multiply(under, over);
        case TORLBlendMode::Darken: return std::min(under, over);
        case TORLBlendMode::Lighten: return std::max(under, over);
        case TORLBlendMode::Difference: return std::abs(under - over);
        case TORLBlendMode::Exclusion: return under + over - 2 * multiply(under, over);
    }
    return over;
}

// Blends a mark's RGB colours with inks on RGB, and gives the inks of the outcome.
class RgbBlending {
public:
    // `over` covers the footprint's area, or is one pixel for all of it.
    RgbBlending(const torl::ColorSpace& inks, const torl::ColorSpace& rgb, const Pixels& over, TORLBlendMode mode)
        : fToRgb(inks, rgb), fFromRgb(rgb, inks), fOver(over), fMode(mode) {}

    // What a run of the canvas becomes where the mark covers it wholly. The run begins at (x, y) of the footprint's
    // area, and what is given lasts until the next call.
    const std::uint8_t* outcome(std::span<const std::uint8_t> run, int x, int y) {
        if (fOver.count() > 1) {
            fRun = blended(rowOf(run), x, y).samples;
            return fRun.data();
        }
        // A mark of one colour makes the same of each ink that it meets, and a page has few inks.
        fRun.resize(run.size());
        fUnknown.clear();
        fUnknownAt.clear();
        for (std::size_t at = 0; at < run.size(); at += kInks) {
            const std::span<const std::uint8_t> ink = run.subspan(at, kInks);
            if (const auto& [key, made] = fKnown[slotOf(ink)]; key == keyOf(ink)) {
                std::memcpy(&fRun[at], &made, kInks);
                continue;
            }
            fUnknown.insert(fUnknown.end(), ink.begin(), ink.end());
            fUnknownAt.push_back(at);
        }
        if (fUnknownAt.empty()) return fRun.data();
        const Pixels made = blended(rowOf(fUnknown), 0, 0);
        for (std::size_t i = 0; i < fUnknownAt.size(); ++i) {
            const std::size_t at = fUnknownAt[i];
            auto& [key, known] = fKnown[slotOf(run.subspan(at, kInks))];
            key = keyOf(run.subspan(at, kInks));
            std::memcpy(&known, made.at(int(i), 0), kInks);
            std::memcpy(&fRun[at], &known, kInks);
        }
        return fRun.data();
    }

private:
    static constexpr int kInks = 4;  // Blend modes meet inks on canvases of CMYK alone.
    static constexpr int kKnownBits = 10;
    static constexpr std::uint64_t kKnown = std::uint64_t(1) << 32;

    static std::uint64_t keyOf(std::span<const std::uint8_t> ink) {
        std::uint32_t value;
        std::memcpy(&value, ink.data(), kInks);
        return value | kKnown;
    }
    static std::size_t slotOf(std::span<const std::uint8_t> ink) {
        return std::uint32_t(keyOf(ink)) * 0x9E3779B1u >> (32 - kKnownBits);
    }

    static Pixels rowOf(std::span<const std::uint8_t> inks) {
        Pixels row(int(inks.size()) / kInks, 1, kInks);
        std::ranges::copy(inks, row.samples.begin());
        return row;
    }

    Pixels blended(const Pixels& under, int x, int y) const {
        Pixels mixed = fToRgb.apply(under);
        const bool uniform = fOver.count() == 1;
        for (int i = 0; i < mixed.width; ++i) {
            const std::uint8_t* over = fOver.at(uniform ? 0 : x + i, uniform ? 0 : y);
            std::uint8_t* color = mixed.at(i, 0);
            for (int c = 0; c < 3; ++c) color[c] = std::uint8_t(blend(color[c], over[c], fMode));
        }
        return fFromRgb.apply(mixed);
    }

    torl::ColorTransform fToRgb, fFromRgb;
    const Pixels& fOver;
    TORLBlendMode fMode;
    std::array<std::pair<std::uint64_t, std::uint32_t>, std::size_t(1) << kKnownBits> fKnown{};
    torl::Bytes fRun, fUnknown;
    std::vector<std::size_t> fUnknownAt;
};

// The outline, on the page, of what a mark may paint.
struct Silhouette {
    const torl::GraphicsState& state;
    double pixelSize;

    FillMark operator()(const FillMark& fill) const { return fill; }
    FillMark operator()(const ImageMark& picture) const {
        return solid(torl::Outline::of(torl::kUnitSquare), picture.placement);
    }
    FillMark operator()(const ShadingMark&) const { return solid(torl::Outline::of(kLargestPage), {}); }
    FillMark operator()(const TextMark& text) const { return solid(torl::outlineOf(*text.text), state.matrix); }

    FillMark operator()(const StrokeMark& stroke) const {
        const std::optional<Matrix> toUser = state.matrix.inverse();
        if (!toUser) return {};
        const double pixel = pixelSize / std::sqrt(std::abs(state.matrix.determinant()));
        return solid(strokedArea(stroke.outline.transformed(*toUser), state.line, pixel), state.matrix);
    }

    static FillMark solid(const torl::Outline& outline, const Matrix& toPage) {
        return {outline.transformed(toPage), torl::FillRule::NonZero};
    }
};

Pixels crop(const Pixels& source, const PixelArea& area) {
    Pixels part(area.width(), area.height(), source.channels);
    for (int y = 0; y < part.height; ++y)
        std::memcpy(part.at(0, y), source.at(area.left, area.top + y), std::size_t(part.width) * part.channels);
    return part;
}

bool isBlank(std::span<const std::uint8_t> mask) { return std::ranges::all_of(mask, std::logical_not()); }

// What the mask hides need not be stored. Colours near its edge stay, for readers that smooth across it.
void blankHiddenBlocks(Pixels& colors, const Pixels& mask, std::uint8_t paper) {
    constexpr int kBlock = 32, kMargin = 8;
    const PixelArea whole{0, 0, mask.width, mask.height};
    for (int top = 0; top < mask.height; top += kBlock) {
        for (int left = 0; left < mask.width; left += kBlock) {
            const PixelArea block = whole.within(PixelArea{left, top, left + kBlock, top + kBlock}.box());
            if (!isBlank(crop(mask, whole.within(block.box().grown(kMargin))).samples)) continue;
            for (int y = top; y < block.bottom; ++y)
                std::fill_n(colors.at(left, y), block.width() * colors.channels, paper);
        }
    }
}

}  // namespace

// Past the budget, the marks still wait, so that it is where they are rendered that the backdrop learns what it lacks.
void Backdrop::add(Mark opaque) {
    fUnrendered.push_back(std::move(opaque));
    if (fUnrendered.size() >= kMostUnrendered) renderUnrendered(fUnrendered.front().state.clip.get());
}

// The budget may run out while the held-back marks are rendered, so it is judged only after them.
bool Backdrop::catchUp(const torl::Clip* clip) {
    renderUnrendered(clip);
    return !fLacksMarks && fSettledPixels <= fBudget.mostRenderedPixels;
}

void Backdrop::composite(const Mark& transparent, const std::function<void()>& makeRoom) {
    if (fChanged.empty()) fChanged = Pixels(fCanvas.width(), fCanvas.height(), 1);
    const auto [area, coverage] = render(transparent);
    fSettledPixels = fRenderedPixels;
    if (isBlank(coverage.samples)) return;
    if (fPatch.joined(area).size() > 2 * (fPatch.size() + area.size())) makeRoom();
    fPatch = fPatch.joined(area);
    for (int y = 0; y < area.height(); ++y) {
        std::uint8_t* changed = fChanged.at(area.left, area.top + y);
        std::transform(changed, changed + area.width(), coverage.at(0, y), changed,
                       [](int before, int now) { return std::uint8_t(before || now ? 255 : 0); });
    }
}

ImageMark Backdrop::takePatch() {
    const PixelArea area = std::exchange(fPatch, {});
    Pixels colors = fCanvas.crop(area), mask = crop(fChanged, area);
    for (int y = area.top; y < area.bottom; ++y) std::fill_n(fChanged.at(area.left, y), area.width(), 0);
    blankHiddenBlocks(colors, mask, fSpace.family == Family::CMYK ? 0 : 255);
    const Matrix toArea{double(area.width()), 0, 0, -double(area.height()), double(area.left), double(area.bottom)};
    return {vusk::make<torl::Image>(fSpace, std::move(colors), std::move(mask)),
            toArea.then(fToPixels.inverse().value()), true};
}

// A port learns the size of its page only from its outermost clip.
void Backdrop::layOutCanvas(const torl::Clip* clip) {
    while (clip && clip->parent) clip = clip->parent.get();
    const torl::Box page = clip ? clip->bounds.intersected(kLargestPage) : kLargestPage;
    if (!page.hasArea()) return;
    const double scale = std::min({kPixelsPerPoint, std::sqrt(fBudget.mostPixels / page.width() / page.height()),
                                   kMostColumns / std::max(page.width(), page.height())});
    fToPixels = {scale, 0, 0, -scale, -page.x0 * scale, page.y1 * scale};
    fCanvas = Canvas(int(std::ceil(page.width() * scale)), int(std::ceil(page.height() * scale)), 255);
}

// Every mark lies within the clip that the page begins with, so any of them lays the canvas out as the page's first
// transparent mark would.
void Backdrop::renderUnrendered(const torl::Clip* clip) {
    if (fCanvas.empty()) layOutCanvas(clip);
    for (const Mark& mark : fUnrendered) {
        if (fRenderedPixels > fBudget.mostRenderedPixels) {
            fLacksMarks = true;
            break;
        }
        render(mark);
    }
    fUnrendered.clear();
}

Backdrop::Footprint Backdrop::render(const Mark& mark) {
    Footprint footprint = footprintOf(mark);
    if (footprint.area.empty()) return {};
    fRenderedPixels += double(footprint.area.size());

    const torl::GraphicsState& state = mark.state;
    const auto* picture = std::get_if<ImageMark>(&mark.shape);
    Layer layer;
    bool onRgb = false;
    if (picture) {
        const vusk::Ref<torl::Image> image = mixable(*picture->image, state.blendMode, onRgb);
        layer = layerOf(*image, picture->placement.then(fToPixels), footprint.area);
        attenuate(footprint.coverage, layer.opacity);
    }
    if (!picture || picture->image->isStencil()) {
        const vusk::Ref<torl::Paint> paint = mixable(*state.paint, state.blendMode, onRgb);
        if (const auto* solid = paint->as<torl::Solid>(); solid && !picture) {
            // Opaque all over: one pixel of it stands for the layer, and it leaves the coverage as it is.
            layer.colors = Pixels(1, 1, paint->space().components());
            std::transform(solid->color.begin(), solid->color.begin() + layer.colors.channels, layer.colors.at(0, 0),
                           torl::toSample);
        } else {
            layer = layerOf(*paint, state.paintMatrix.then(fToPixels), footprint.area);
            attenuate(footprint.coverage, layer.opacity);
        }
    }
    if (state.alpha < 1)
        attenuate(footprint.coverage,
                  Pixels(footprint.area.width(), footprint.area.height(), 1, torl::toSample(state.alpha)));
    mix(layer.colors, footprint, state.blendMode, onRgb);
    return footprint;
}

Backdrop::Footprint Backdrop::footprintOf(const Mark& mark) const {
    const FillMark silhouette = std::visit(Silhouette{mark.state, 1 / fToPixels.a}, mark.shape);
    const torl::Outline outline = silhouette.outline.transformed(fToPixels);
    const torl::Clip* clip = mark.state.clip.get();
    PixelArea area = PixelArea{0, 0, fCanvas.width(), fCanvas.height()}.within(outline.bounds());
    if (clip) area = area.within(fToPixels.apply(clip->bounds));
    if (area.empty()) return {};

    Pixels coverage = coverageOf(outline, silhouette.rule, area);
    for (; clip; clip = clip->parent.get()) {
        const torl::Outline edge = clip->outline.transformed(fToPixels);
        if (!clip->isBox || !edge.bounds().contains(area.box()))
            attenuate(coverage, coverageOf(edge, clip->rule, area));
    }
    return {area, std::move(coverage)};
}

// How the colours of `space` get onto the canvas, which takes on the first space that is not gray.
torl::ColorTransform Backdrop::admit(const torl::ColorSpace& space) {
    if (fSpace.family == Family::Gray && space.family != Family::Gray) {
        fCanvas.convert(torl::ColorTransform(fSpace, space));
        fSpace = space;
    }
    return {space, fSpace};
}

// `colors` covers the footprint's area, or is one pixel for all of it. They are RGB where `onRgb` says so.
void Backdrop::mix(const Pixels& colors, const Footprint& footprint, TORLBlendMode mode, bool onRgb) {
    const int channels = fCanvas.channels();
    const bool uniform = colors.count() == 1;
    const int step = uniform ? 0 : colors.channels;
    const PixelArea& area = footprint.area;
    std::optional<RgbBlending> rgb;
    if (onRgb) rgb.emplace(inks(), rgbOf(inks()), colors, mode);
    // Where one colour covers a run wholly, the run becomes a copy of this.
    torl::Bytes solidRun;
    if (uniform && mode == TORLBlendMode::Normal) {
        for (int x = Canvas::runLength(0, area.width()); x > 0; --x)
            solidRun.insert(solidRun.end(), colors.samples.begin(), colors.samples.end());
    }
    for (int y = 0; y < area.height(); ++y) {
        const std::uint8_t* over = colors.at(0, uniform ? 0 : y);
        const std::uint8_t* coverage = footprint.coverage.at(0, y);
        for (int x = 0; x < area.width();) {
            const int length = Canvas::runLength(area.left + x, area.width() - x);
            // A tile is made only where something shows.
            if (isBlank({coverage + x, std::size_t(length)})) {
                x += length;
                over += step * length;
                continue;
            }
            const std::span<std::uint8_t> run = fCanvas.run(area.left + x, area.top + y, length);
            if (!solidRun.empty() &&
                std::all_of(coverage + x, coverage + x + length, [](int share) { return share == 255; })) {
                std::memcpy(run.data(), solidRun.data(), run.size());
                x += length;
                continue;
            }
            const std::uint8_t* blended = rgb ? rgb->outcome(run, x, y) : nullptr;
            for (auto under = run.begin(); under != run.end(); under += channels, over += step, ++x) {
                const int share = coverage[x];
                if (share == 255 && mode == TORLBlendMode::Normal) {
                    std::copy_n(over, channels, under);
                    continue;
                }
                for (int i = 0; share > 0 && i < channels; ++i) {
                    const int outcome = rgb                             ? blended[i]
                                        : mode == TORLBlendMode::Normal ? over[i]
                                                                        : blend(under[i], over[i], mode);
                    under[i] = std::uint8_t((outcome * share + under[i] * (255 - share) + 127) / 255);
                }
                if (rgb) blended += channels;
            }
        }
    }
}

// Blend modes stand for GDI's raster operations, which work on RGB, never on amounts of ink. So a mark that blends with
// inks is mixed in the RGB colours that it was converted from.
template <class Colored>
vusk::Ref<Colored> Backdrop::mixable(const Colored& colored, TORLBlendMode mode, bool& onRgb) {
    const Colored* origin = &colored;
    for (const Colored* step = origin; step; step = step->source()) {
        const torl::ColorSpace& space = step->space();
        if (!fInks.profile && space.family == Family::CMYK && space.profile) fInks = space;
        origin = step;
    }
    const torl::ColorTransform toCanvas = admit(colored.space());
    onRgb = mode != TORLBlendMode::Normal && fSpace.family == Family::CMYK;
    return onRgb ? origin->converted({origin->space(), rgbOf(inks())}) : colored.converted(toCanvas);
}

// The canvas's own profile, or else the one that its colours were converted with before they lost it.
torl::ColorSpace Backdrop::inks() const { return fSpace.profile || !fInks.profile ? fSpace : fInks; }

// GDI's colours are sRGB, carried to and from inks by their profile where they have one.
torl::ColorSpace Backdrop::rgbOf(const torl::ColorSpace& inks) {
    if (!inks.profile) return {Family::RGB};
    if (!fRgb.profile) {
        const std::span<const std::byte> bytes = zyn::sRGB().bytes();
        fRgb = {Family::RGB,
                torl::Profile::fromBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                                         inks.profile->intent())};
    }
    return fRgb;
}

}  // namespace sollux
