/*
 * Carries out the port calls that take more than a line. Points go through the current matrix as
 * they join the path, so later matrix changes do not move them, whereas path objects are
 * transformed when they are used. The results reach the subclass through the paint hooks, already
 * in the port's space. `stateMethods` gives callers outside access to the matrix and the save
 * level.
 */
#include "standins/suite/torl/gstate_port.h"

#include "standins/suite/torl/path.h"

namespace torl {

using namespace vorn;

GStatePort::GStatePort(const vusk::Class& portClass) : Port(portClass) {
    // A device gray paint is there from the start, so painting before the first `SetColorServer`
    // finds one.
    fState.paint = vusk::make<Paint>(ColorSpace{}, Solid{});
}

Point GStatePort::currentPoint() const {
    const std::optional<Point> point = fPath.currentPoint();
    // Reached when `RMoveTo` or `CurveToV` is called on a path that has not been started.
    if (!point) throw std::logic_error("the path has no current point");
    return *point;
}

// The offset is a distance, so the matrix's translation is taken out again: with a scale of 2 and
// a shift of 10, dx = 3 gives 16 - 10 = 6.
void GStatePort::RMoveTo(float dx, float dy) { fPath.moveTo(currentPoint() + place(dx, dy) - place(0, 0)); }

void GStatePort::CurveTo(float x1, float y1, float x2, float y2, float x3, float y3) {
    fPath.curveTo(place(x1, y1), place(x2, y2), place(x3, y3));
}

void GStatePort::CurveToV(float x2, float y2, float x3, float y3) {
    // The current point serves as the first control point. It is in the port's space already and
    // must not be placed again.
    fPath.curveTo(currentPoint(), place(x2, y2), place(x3, y3));
}

void GStatePort::Rect(float x0, float y0, float x1, float y1) {
    // All four corners are placed one by one, since the matrix may turn or skew the rectangle.
    fPath.addPolygon(std::array{place(x0, y0), place(x1, y0), place(x1, y1), place(x0, y1)});
}

void GStatePort::clipTo(Outline outline, FillRule rule) {
    const std::optional<Box> box = outline.asBox();
    // A rectangle around all that the present clip leaves would change nothing, so the chain is
    // not made longer. Without a present clip the rectangle is kept.
    if (box && fState.clip && box->contains(fState.clip->bounds)) return;
    fState.clip = std::make_shared<torl::Clip>(fState.clip, std::move(outline), rule);
}

void GStatePort::ClipPath(VUSKContainer path) {
    const Path& edge = expect<Path>(path);
    clipTo(edge.outline().transformed(fState.matrix), edge.rule());
}

void GStatePort::GRestore() {
    if (fSaved.empty()) throw std::logic_error("there is no saved graphics state");
    fState = std::move(fSaved.back());
    fSaved.pop_back();
    // Called after the pop, so `mayHoldBack` is already false and the outer state is back.
    if (fSaved.empty()) settle();
}

void GStatePort::SetLineDash(const float* dashes, std::uint32_t count, float phase) {
    const std::span lengths(dashes, dashes ? count : 0);
    // One negative or non-finite length, or lengths that are all zero, make the line solid: {3, 0}
    // is kept, {0, 0} and {3, -1} are dropped whole. The phase then becomes 0 as well.
    const bool usable =
        std::ranges::all_of(lengths, [](float length) { return length >= 0 && std::isfinite(length); }) &&
        std::ranges::any_of(lengths, [](float length) { return length > 0; });
    fState.line.dashes.assign(lengths.begin(), usable ? lengths.end() : lengths.begin());
    fState.line.dashPhase = usable && std::isfinite(phase) ? phase : 0;
}

void GStatePort::SetColorServer(VUSKContainer paint, const TORLMatrix* placement, std::uint32_t) {
    fState.paint = &expect<Paint>(paint);
    // The current matrix is applied now, so later changes to it do not move the paint.
    fState.paintMatrix = Matrix::from(placement).then(fState.matrix);
}

void GStatePort::FillPath(VUSKContainer path) {
    const Path& area = expect<Path>(path);
    paintFill(area.outline().transformed(fState.matrix), area.rule());
}

void GStatePort::StrokePath(VUSKContainer path) {
    paintStroke(expect<Path>(path).outline().transformed(fState.matrix));
}

void GStatePort::Image(VUSKContainer image, const TORLMatrix* placement, std::uint32_t) {
    paintImage(expect<torl::Image>(image), Matrix::from(placement).then(fState.matrix));
}

void GStatePort::ShadingFill(VUSKContainer paint, const TORLMatrix* placement) {
    paintShading(expect<Paint>(paint), Matrix::from(placement).then(fState.matrix));
}

_t_TORLGStatePortInterface GStatePort::stateMethods() {
    _t_TORLGStatePortInterface methods;
    methods.IsGStatePort = [](VUSKContainer) { return 1u; };
    // Returns a bare number with no error handle to report a wrong type, so `self` has to be a
    // `GStatePort`.
    methods.CurrentGStateLevel = [](VUSKContainer self) {
        return std::uint32_t(static_cast<GStatePort*>(self)->fSaved.size());
    };
    methods.GetMatrix = [](VUSKContainer self, TORLMatrix* matrix) {
        return errorOf([&] { *matrix = expect<GStatePort>(self).fState.matrix.toPort(); });
    };
    methods.SetMatrix = [](VUSKContainer self, const TORLMatrix* matrix) {
        return errorOf([&] { expect<GStatePort>(self).fState.matrix = Matrix::from(matrix); });
    };
    methods.AddComment = [](VUSKContainer self, const void* record, std::uint32_t size) {
        auto* port = static_cast<GStatePort*>(self);
        // What was held back is painted first, so that the comment keeps its place in the order.
        // If that fails the comment is still passed on, and the error is returned afterwards.
        const VUSKErrorRef error = errorOf([&] { port->settle(); });
        // What the callback throws belongs to the program, and is not ours to catch.
        port->addComment(record, size);
        return error;
    };
    return methods;
}

}  // namespace torl
