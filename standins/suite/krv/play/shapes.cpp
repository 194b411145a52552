/*
 * Turns rectangles, ellipses and arcs into outlines. Curved shapes go through Arc, whose addTo
 * writes a line to the arc's start and then Bézier curves into a Continuation, and extend replays
 * that onto an Outline through a transform. A positive sweep counts as clockwise, as it looks
 * where y grows downwards.
 */
#include "standins/suite/krv/play/shapes.h"

namespace krv {
namespace {

using Kind = record::BoxedShape::Kind;
using Verb = Outline::Verb;

constexpr double kQuarterTurn = kFullTurn / 4;

Point centerOf(const Box& box) { return {(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2}; }

void addRoundRectangle(record::Continuation& figure, const Box& box, Point corner, bool clockwise) {
    // The corner gives the size of a whole ellipse, of which each corner shows a quarter, so it
    // may be as large as the box but no larger.
    const double width = std::min(std::abs(corner.x), box.width()), height = std::min(std::abs(corner.y), box.height());
    const Point corners[] = {
        {box.x1 - width, box.y1 - height}, {box.x0, box.y1 - height}, {box.x0, box.y0}, {box.x1 - width, box.y0}};
    for (int i = 0; i < 4; ++i) {
        // Counter-clockwise, the same quarters are taken in reverse and each from its far end: the
        // first is quarter 3, from 360 down to 270 degrees. The line that begins each arc draws
        // the straight side before it.
        const int quarter = clockwise ? i : 3 - i;
        const double start = (clockwise ? quarter : quarter + 1) * kQuarterTurn;
        Arc{Rect::at(corners[quarter], {width, height}).box(), start, clockwise ? kQuarterTurn : -kQuarterTurn}.addTo(
            figure);
    }
}

}  // namespace

Arc Arc::of(const record::AngleArc& arc) {
    // Turns beyond the first only draw over it.
    const double sweep =
        std::abs(arc.sweep) > 360 ? std::fmod(arc.sweep, 360) + std::copysign(360, arc.sweep) : arc.sweep;
    // A sweep of 800 degrees was cut to 80 + 360 = 440, which ends at the same point. The signs
    // turn because the record counts its angles counter-clockwise.
    return {Rect::at(arc.center, {}).box().grown(arc.radius), -arc.start / 360 * kFullTurn, -sweep / 360 * kFullTurn};
}

Arc Arc::of(const record::BoxedShape& shape, bool clockwise) {
    const Box box = shape.box.box();
    const auto angleOf = [&](Point radial) {
        const Point offset = radial - centerOf(box);
        // Scales the ellipse to a circle before measuring. In a box of 200 by 100, a radial
        // through (100, 50) from the center gives 45 degrees.
        return std::atan2(offset.y * box.width(), offset.x * box.height());
    };
    const double start = angleOf(shape.first);
    double sweep = angleOf(shape.second) - start;
    // Makes the sweep run the right way: from 90 to 0 degrees clockwise is 270, not -90. Equal
    // radials give the full ellipse.
    if (clockwise ? sweep <= 0 : sweep >= 0) sweep += clockwise ? kFullTurn : -kFullTurn;
    return {box, start, sweep};
}

Point Arc::at(double angle) const {
    return centerOf(box) + Point{box.width() * std::cos(angle), box.height() * std::sin(angle)} * 0.5;
}

void Arc::addTo(record::Continuation& continuation) const {
    continuation.verbs.push_back(Verb::Line);
    continuation.points.push_back(at(start));

    // At most a quarter turn per curve. The small allowance keeps rounding from splitting a full
    // turn into five pieces.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kQuarterTurn - 1e-6)));
    const double step = sweep / pieces;
    const auto handle = [&](double angle) {
        // The tangent at the angle, scaled to the usual length for a circular arc, about 0.552 of
        // the radius for a quarter turn. A negative step turns it round.
        return (at(angle + kQuarterTurn) - centerOf(box)) * (4 * std::tan(step / 4) / 3);
    };
    for (int i = 0; i < pieces; ++i) {
        const double from = start + i * step, to = from + step;
        continuation.verbs.push_back(Verb::Curve);
        continuation.points.insert(continuation.points.end(), {at(from) + handle(from), at(to) - handle(to), at(to)});
    }
}

Outline outlineOf(const record::BoxedShape& shape, double inset, bool clockwise) {
    Box box = shape.box.box();
    // The inset stops at half the box, so that a thick pen shrinks a small box to a line or a
    // point and does not turn it inside out.
    box = box.grown(-std::min({inset, box.width() / 2, box.height() / 2}));

    record::Continuation figure;
    if (shape.kind == Kind::Rectangle) {
        figure = {std::vector(4, Verb::Line), {{box.x1, box.y0}, {box.x0, box.y0}, {box.x0, box.y1}, {box.x1, box.y1}}};
        if (clockwise) std::ranges::reverse(figure.points);
    } else if (shape.kind == Kind::RoundRectangle) {
        addRoundRectangle(figure, box, shape.first, clockwise);
    } else {
        Arc arc =
            shape.kind == Kind::Ellipse ? Arc{box, 0, clockwise ? kFullTurn : -kFullTurn} : Arc::of(shape, clockwise);
        // The angles come from the full box, and only the drawing uses the inset one.
        arc.box = box;
        arc.addTo(figure);
    }
    // Each branch above begins with a line, which has nothing to start from in a new outline.
    figure.verbs.front() = Verb::Move;

    Outline outline;
    extend(outline, figure, {});
    if (shape.kind == Kind::Pie) outline.lineTo(centerOf(box));
    if (shape.kind != Kind::Arc) outline.close();
    return outline;
}

// Returns the last point used, before the transform, or nothing if no verb took one. `points` must
// hold as many as the verbs take: one for a move or line, three for a curve.
std::optional<Point> extend(Outline& outline, const record::Continuation& continuation, const Matrix& transform) {
    std::size_t used = 0;
    const auto next = [&] { return transform.apply(continuation.points[used++]); };
    for (const Verb verb : continuation.verbs) {
        if (verb == Verb::Move) outline.moveTo(next());
        if (verb == Verb::Line) outline.lineTo(next());
        if (verb == Verb::Close) outline.close();
        if (verb == Verb::Curve) {
            // Read into variables first, because the order in which a call's arguments are
            // evaluated is not fixed.
            const Point first = next(), second = next();
            outline.curveTo(first, second, next());
        }
    }
    return used == 0 ? std::nullopt : std::optional(continuation.points[used - 1]);
}

Outline withFiguresClosed(const Outline& outline) {
    record::Continuation figures{.points = {outline.points().begin(), outline.points().end()}};
    for (const Verb verb : outline.verbs()) {
        // Closes the figure before each move, and the call at the end closes the last. The first
        // Close thus meets an empty outline, and a closed figure gets a second one.
        if (verb == Verb::Move) figures.verbs.push_back(Verb::Close);
        figures.verbs.push_back(verb);
    }
    Outline closed;
    extend(closed, figures, {});
    closed.close();
    return closed;
}

}  // namespace krv
