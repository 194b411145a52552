/*
 * Translates marks into calls that add elements to a host content. Each overload starts from the
 * clip, alpha and blend mode that unpainted gathers, adds the colours or resources its shape
 * needs, and hands on an outline, stream, shading or text. Host clips are made once and kept, so
 * marks that share a clip share its element.
 */
#include "standins/suite/sollux/mark_writer.h"

#include <ranges>

#include "standins/suite/sollux/host_geometry.h"
#include "standins/suite/sollux/text/text_writer.h"

namespace sollux {
namespace {

using torl::GraphicsState;
using torl::Matrix;
using vorn::TORLBlendMode;

constexpr HostMatrix kIdentity;

HostFixed fixed(double value) { return host().support->floatToFixed(value); }

// The mode serves as an index, so the names must stand in the order of the enum's values. For a
// mode beyond the table, at() throws instead of reading past the end.
HostAtom atomOf(TORLBlendMode mode) {
    constexpr std::array kNames{"Normal", "Multiply", "Screen", "Darken", "Lighten", "Difference", "Exclusion"};
    return mode == TORLBlendMode::Normal ? HostAtom::None : host().core->atomFromString(kNames.at(std::size_t(mode)));
}

// PDF/X-1a has no other colours than device CMYK and gray. A pipeline that converts to CMYK leaves nothing to do here.
template <class Colored>
vusk::Ref<Colored> permitted(const vusk::Ref<Colored>& colored, Standard standard) {
    const torl::ColorSpace& space = colored->space();
    // Gray with a profile becomes plain gray, while RGB and other spaces with a profile become
    // CMYK.
    if (standard != Standard::PdfX1a || (space.family != torl::Family::RGB && !space.profile)) return colored;
    return colored->converted({space, {space.family == torl::Family::Gray ? torl::Family::Gray : torl::Family::CMYK}});
}

}  // namespace

void MarkWriter::write(const Mark& mark, HostContent content) {
    std::visit([&](const auto& shape) { write(shape, mark.state, content); }, mark.shape);
}

void MarkWriter::write(const FillMark& fill, const GraphicsState& state, HostContent content) {
    HostGraphicsState painted = unpainted(state);
    painted.fill = colorOf(state);
    const HostPaintOp operation = fill.rule == torl::FillRule::EvenOdd ? HostPaintOp::EvenOddFill : HostPaintOp::Fill;
    host().contentWrite->addPath(content, HostOutline(fill.outline).data(), operation, &kIdentity, &painted);
}

// Lines are written in points. Only a pen that user space does not leave round needs a matrix.
void MarkWriter::write(const StrokeMark& stroke, const GraphicsState& state, HostContent content) {
    const Matrix& user = state.matrix;
    // The pen is the user matrix without its translation and overall size. With axes scaled by 4
    // and 1, the scale is 2 and the pen is 2 by 0.5: a width of 3 is written as 6, and the pen
    // spreads it to 12 and 3.
    const double scale = std::sqrt(std::abs(user.determinant()));
    // A matrix without an inverse takes the plain pen too, so that there is no division by a scale
    // of 0 and the inverse of the pen below exists.
    const bool round = user.isSimilarity() || !user.inverse();
    const Matrix pen = round ? Matrix{} : Matrix{user.a / scale, user.b / scale, user.c / scale, user.d / scale, 0, 0};

    const torl::LineStyle& line = state.line;
    std::vector<HostFixed> dashes;
    for (const float length : line.dashes) dashes.push_back(fixed(length * scale));
    // PDF allows no dash array of zeros alone, so such a line is drawn solid. Testing the
    // converted values also catches lengths that convert to zero.
    if (std::ranges::all_of(dashes, std::logical_not())) dashes.clear();

    HostGraphicsState painted = unpainted(state);
    painted.stroke = colorOf(state);
    painted.lineWidth = fixed(line.width * scale);
    painted.lineCap = std::int32_t(line.cap);
    painted.lineJoin = std::int32_t(line.join);
    // A ratio, so unlike the lengths it is not scaled.
    painted.miterLimit = fixed(line.miterLimit);
    // Only a pointer is handed over, so the vector has to live until addPath returns.
    painted.dashes = dashes.data();
    painted.dashCount = std::uint32_t(dashes.size());
    painted.dashPhase = fixed(line.dashPhase * scale);
    // The matrix acts on the outline as well as on the width, so the outline first goes through
    // the inverse of the pen to end up where it was on the page.
    const HostOutline outline(stroke.outline.transformed(pen.inverse().value()), dashes.empty());
    const HostMatrix matrix = toHost(pen);
    host().contentWrite->addPath(content, outline.data(), HostPaintOp::Stroke, &matrix, &painted);
}

void MarkWriter::write(const ImageMark& picture, const GraphicsState& state, HostContent content) {
    HostGraphicsState painted = unpainted(state);
    // Only a stencil takes its colour from the paint; other images bring their own.
    if (picture.image->isStencil()) painted.fill = colorOf(state);
    const auto fidelity = picture.mustStayExact ? ImageStore::Fidelity::Exact : ImageStore::Fidelity::AsConfigured;
    const HostObject stream = fResources.images().streamOf(*permitted(picture.image, fResources.standard()), fidelity);
    const HostMatrix matrix = toHost(picture.placement);
    host().contentWrite->addXObject(content, stream, &matrix, &painted);
}

void MarkWriter::write(const ShadingMark&, const GraphicsState& state, HostContent content) {
    const HostGraphicsState painted = unpainted(state);
    const HostObject shading = fResources.paints().shadingOf(*permitted(state.paint, fResources.standard()));
    const HostMatrix matrix = toHost(state.paintMatrix);
    host().contentWrite->addShading(content, shading, &matrix, &painted);
}

void MarkWriter::write(const TextMark& text, const GraphicsState& state, HostContent content) {
    TextTarget target{content, unpainted(state), state.matrix};
    target.state.fill = target.state.stroke = colorOf(state);
    fResources.text().show(*text.text, target);
}

HostGraphicsState MarkWriter::unpainted(const GraphicsState& state) {
    HostGraphicsState result;
    result.clip = clipOf(state.clip);
    result.fillAlpha = result.strokeAlpha = fixed(state.alpha);
    result.blendMode = atomOf(state.blendMode);
    return result;
}

HostColorValue MarkWriter::colorOf(const GraphicsState& state) {
    return fResources.paints().colorOf(*permitted(state.paint, fResources.standard()), state.paintMatrix);
}

HostClip MarkWriter::clipOf(const std::shared_ptr<const torl::Clip>& clip) {
    std::vector<std::shared_ptr<const torl::Clip>> unknown;
    // Goes outwards from the innermost clip until one is known or the chain ends. If A holds B, B
    // holds C and only A is known, this collects C, then B.
    for (const auto* link = &clip; *link && !fClips.contains(link->get()); link = &(*link)->parent)
        unknown.push_back(*link);

    const auto elementOf = [this](const auto& known) { return known ? fClips.at(known.get()).element.get() : nullptr; };
    // Runs from the outside in, so that B is kept before C names it as its parent; the lookup
    // throws for a parent that is not in the table.
    for (const auto& inner : unknown | std::views::reverse) {
        OwnedElement element(host().contentWrite->newClip(elementOf(inner->parent), HostOutline(inner->outline).data(),
                                                          inner->rule == torl::FillRule::EvenOdd));
        fClips[inner.get()] = {inner, std::move(element)};
    }
    return elementOf(clip);
}

}  // namespace sollux
