#include "standins/suite/krv/play/canvas.h"

#include "standins/suite/torl/errors.h"

namespace krv {
namespace {

vorn::TORLMatrix toPort(const Matrix& m) {
    return {toCoordinate(m.a), toCoordinate(m.b), toCoordinate(m.c),
            toCoordinate(m.d), toCoordinate(m.e), toCoordinate(m.f)};
}

bool narrows(const Clip& wanted, const Clip& present) {
    return present.box().contains(wanted.box()) && wanted.areas().size() >= present.areas().size() &&
           std::equal(present.areas().begin(), present.areas().end(), wanted.areas().begin());
}

}  // namespace

float toCoordinate(double value) {
    constexpr double kFarthest = 1e7;
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -kFarthest, kFarthest));
}

template <class Slot, class... Arguments>
void Canvas::call(const Slot& slot, Arguments... arguments) {
    torl::check(slot(&fPort, arguments...));
}

Canvas::Canvas(vusk::Object& port, const Box& page, Budget& budget)
    : fPort(port),
      fMethods(port.currentClass().methods<vorn::_t_TORLPortInterface>()),
      fStateMethods(port.currentClass().methods<vorn::_t_TORLGStatePortInterface>()),
      fPage(page),
      fBudget(budget),
      fBracket([this](const Mark& mark) { paint(mark); }, page, budget) {
    call(fMethods.GSave);
}

void Canvas::finish() { call(fMethods.GRestore); }

void Canvas::fill(Outline outline, FillRule rule, const Ink& ink) {
    if (!outline.empty() && ink.paint) fBracket.offer({fWantedClip, ink, {std::move(outline), rule}});
}

void Canvas::stroke(const Outline& outline, const torl::LineStyle& style, const Matrix& penSpace, const Ink& ink) {
    if (outline.points().size() < 2 || !ink.paint || !prepare(ink)) return;
    applyLine(style);
    trace(outline);
    if (penSpace == Matrix()) return call(fMethods.Stroke);

    const vorn::TORLMatrix matrix = toPort(penSpace);
    call(fMethods.GSave);
    call(fMethods.Concat, &matrix);
    call(fMethods.Stroke);
    call(fMethods.GRestore);
}

void Canvas::show(qw::TextList& texts, const Ink& ink) {
    if (ink.paint && prepare(ink)) call(fMethods.Show, &texts, 0u, 0u);
}

void Canvas::image(torl::Image& image, const Matrix& placement, BlendMode blend, float alpha) {
    if (placement.inverse()) fBracket.offer({fWantedClip, {{}, placement, blend}, {}, &image, alpha});
}

void Canvas::paint(const Mark& mark) {
    if (!applyClip(mark.clip)) return;
    applyInk(mark.ink);
    if (mark.alpha < 1) call(fMethods.SetAlpha, mark.alpha, 0u);
    if (mark.image) {
        const vorn::TORLMatrix matrix = toPort(Matrix{1, 0, 0, -1, 0, 1}.then(mark.ink.placement));
        call(fMethods.Image, mark.image.get(), &matrix, 0u);
    } else {
        trace(mark.area.outline);
        call(mark.area.rule == FillRule::EvenOdd ? fMethods.EOFill : fMethods.Fill);
    }
    if (mark.alpha < 1) call(fMethods.SetAlpha, 1.0f, 0u);
}

void Canvas::shade(torl::Paint& gradient, const Matrix& placement) {
    if (!placement.inverse() || !prepare({})) return;
    const vorn::TORLMatrix matrix = toPort(placement);
    call(fMethods.ShadingFill, &gradient, &matrix);
}

void Canvas::within(const Outline& area, const std::function<void()>& marks) {
    const Clip outer = fWantedClip;
    fWantedClip.combine({area}, CombineMode::And, fPage, fBudget);
    marks();
    fWantedClip = outer;
}

void Canvas::comment(Bytes data) {
    fBracket.release();
    if (!data.empty()) call(fStateMethods.AddComment, data.data(), static_cast<std::uint32_t>(data.size()));
}

// False when nothing of the page is left to draw on.
bool Canvas::applyClip(const Clip& clip) {
    const Box& box = clip.box();
    if (!box.intersected(fPage).hasArea()) return false;
    // Each mark may have to repeat its clip in the page.
    for (const auto& area : clip.areas()) fBudget.spend(area->outline.points().size() / 16);
    if (clip == fState.clip) return true;

    const bool boxChanges = box != fState.clip.box();
    if (!narrows(clip, fState.clip) || (boxChanges && !fState.clip.box().contains(fPage))) {
        call(fMethods.GRestore);
        call(fMethods.GSave);
        fState = {};
    }
    if (box != fState.clip.box() && !box.contains(fPage))
        clipTo(Outline::of(box.intersected(fPage)), FillRule::NonZero);
    for (const auto& area : std::span(clip.areas()).subspan(fState.clip.areas().size())) {
        clipTo(area->outline, area->rule);
    }
    fState.clip = clip;
    return true;
}

// For a mark that is painted at once.
bool Canvas::prepare(const Ink& ink) {
    fBracket.release();
    if (!applyClip(fWantedClip)) return false;
    applyInk(ink);
    return true;
}

void Canvas::applyInk(const Ink& ink) {
    if (std::exchange(fState.ink.blend, ink.blend) != ink.blend) call(fMethods.SetBlendingMode, ink.blend);
    if (!ink.paint || ink == fState.ink) return;
    const vorn::TORLMatrix placement = toPort(ink.placement);
    call(fMethods.SetColorServer, ink.paint.get(), &placement, 1u);
    fState.ink = ink;
}

void Canvas::applyLine(const torl::LineStyle& style) {
    const auto differs = [&](auto member) { return !fState.line || *fState.line.*member != style.*member; };
    using Style = torl::LineStyle;
    if (differs(&Style::width)) call(fMethods.SetLineWidth, style.width);
    if (differs(&Style::cap)) call(fMethods.SetLineCap, style.cap);
    if (differs(&Style::join)) call(fMethods.SetLineJoin, style.join);
    if (differs(&Style::miterLimit)) call(fMethods.SetMiterLimit, style.miterLimit);
    if (differs(&Style::dashes)) {
        call(fMethods.SetLineDash, style.dashes.data(), static_cast<std::uint32_t>(style.dashes.size()), 0.0f);
    }
    fState.line = style;
}

void Canvas::clipTo(const Outline& outline, FillRule rule) {
    trace(outline);
    call(rule == FillRule::EvenOdd ? fMethods.EOClip : fMethods.Clip);
    call(fMethods.NewPath);
}

void Canvas::trace(const Outline& outline) {
    fBudget.spend(outline.points().size());
    const auto add = [&](const auto& slot, auto... points) {
        std::apply([&](auto... values) { call(slot, values...); },
                   std::tuple_cat(std::tuple(toCoordinate(points.x), toCoordinate(points.y))...));
    };
    if (const auto box = outline.asBox()) return add(fMethods.Rect, Point{box->x0, box->y0}, Point{box->x1, box->y1});

    const Point* next = outline.points().data();
    for (const Outline::Verb verb : outline.verbs()) {
        switch (verb) {
            case Outline::Verb::Move: add(fMethods.MoveTo, *next++); break;
            case Outline::Verb::Line: add(fMethods.LineTo, *next++); break;
            case Outline::Verb::Curve:
                add(fMethods.CurveTo, next[0], next[1], next[2]);
                next += 3;
                break;
            case Outline::Verb::Close: call(fMethods.ClosePath); break;
        }
    }
}

}  // namespace krv
