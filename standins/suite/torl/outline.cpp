/*
 * Records paths as a list of verbs beside a flat list of points, and measures, transforms or
 * flattens them. The building methods make sure that a non-empty outline starts with a Move and
 * that a Close is followed by a new Move before anything is drawn. Readers walk both lists in step
 * and rely on this, since they take the current subpath without checking that there is one. The
 * start of the latest subpath is kept apart, because closing returns the current point to it.
 */
#include "standins/suite/torl/outline.h"

namespace torl {
namespace {

// Appends the curve from the last point already in `points`, which must not be empty. That point
// is not repeated.
void flattenCurve(std::vector<Point>& points, Point p1, Point p2, Point p3, double tolerance) {
    constexpr double kMostSteps = 200;
    // A copy, since the push_back below may move the vector's storage.
    const Point p0 = points.back();
    const double bend = std::max((p0 - p1 * 2 + p2).length(), (p1 - p2 * 2 + p3).length());
    // With n equal steps a cubic strays from its chords by at most 0.75 * bend / n², solved here
    // for n. A bend of 4 and a tolerance of 0.25 give the root of 12, about 3.46, hence 4 steps.
    const double wanted = std::ceil(std::sqrt(0.75 * bend / tolerance));
    // Evenly spaced control points on a line have no bend and take one step. The comparison also
    // sends a NaN to 1, and the cap applies before the cast so that an infinite value never
    // reaches int.
    const int steps = wanted > 1 ? int(std::min(wanted, kMostSteps)) : 1;
    for (int step = 1; step <= steps; ++step) {
        const double t = double(step) / steps, u = 1 - t;
        points.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
    }
}

}  // namespace

Outline Outline::of(const Box& box) {
    const Point corners[] = {{box.x0, box.y0}, {box.x1, box.y0}, {box.x1, box.y1}, {box.x0, box.y1}};
    Outline outline;
    outline.addPolygon(corners);
    return outline;
}

void Outline::moveTo(Point point) {
    // A Move right after another replaces it, so repeated moves leave no empty subpaths behind.
    if (!empty() && fVerbs.back() == Verb::Move) {
        fPoints.back() = point;
    } else {
        fVerbs.push_back(Verb::Move);
        fPoints.push_back(point);
    }
    fSubpathStart = point;
}

// Ensures that there is an open subpath to draw in. On an empty outline it starts at `fallback`;
// after a Close it starts again where the closed subpath began.
void Outline::continueFrom(Point fallback) {
    if (empty()) moveTo(fallback);
    if (fVerbs.back() == Verb::Close) moveTo(fSubpathStart);
}

void Outline::lineTo(Point point) {
    continueFrom(point);
    fVerbs.push_back(Verb::Line);
    fPoints.push_back(point);
}

void Outline::curveTo(Point control1, Point control2, Point end) {
    continueFrom(control1);
    fVerbs.push_back(Verb::Curve);
    fPoints.insert(fPoints.end(), {control1, control2, end});
}

void Outline::close() {
    if (!empty() && fVerbs.back() != Verb::Close) fVerbs.push_back(Verb::Close);
}

void Outline::addPolygon(std::span<const Point> corners) {
    if (corners.empty()) return;
    moveTo(corners.front());
    for (const Point& corner : corners.subspan(1)) lineTo(corner);
    close();
}

// The other outline brings its own first Move, so the lists can be joined as they are. Its subpath
// start takes over, as its last subpath is now the current one.
void Outline::append(const Outline& other) {
    if (other.empty()) return;
    fVerbs.insert(fVerbs.end(), other.fVerbs.begin(), other.fVerbs.end());
    fPoints.insert(fPoints.end(), other.fPoints.begin(), other.fPoints.end());
    fSubpathStart = other.fSubpathStart;
}

void Outline::clear() {
    fVerbs.clear();
    fPoints.clear();
    fSubpathStart = {};
}

std::optional<Point> Outline::currentPoint() const {
    if (empty()) return std::nullopt;
    return fVerbs.back() == Verb::Close ? fSubpathStart : fPoints.back();
}

Box Outline::bounds() const {
    Box box;
    for (const Point& point : fPoints) box.include(point);
    return box;
}

std::optional<Box> Outline::asBox() const {
    const bool fourCorners = fPoints.size() == 4 || (fPoints.size() == 5 && fPoints[4] == fPoints[0]);
    if (!fourCorners || fVerbs.back() != Verb::Close) return std::nullopt;
    // One Line fewer than points leaves room for a single Move and no Curve. Four points need
    // three Lines, and five, with the first corner repeated, need four.
    if (std::size_t(std::ranges::count(fVerbs, Verb::Line)) != fPoints.size() - 1) return std::nullopt;
    const std::vector<Point>& p = fPoints;
    // The sides must alternate between level and upright, starting with either. Coordinates are
    // compared exactly, so a rectangle skewed by rounding is not recognised.
    const bool acrossFirst = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    const bool upFirst = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    if (!acrossFirst && !upFirst) return std::nullopt;
    return bounds();
}

Outline Outline::transformed(const Matrix& matrix) const {
    Outline result = *this;
    for (Point& point : result.fPoints) point = matrix.apply(point);
    // Needed as well as the points, or drawing on after a Close would resume at the untransformed
    // start.
    result.fSubpathStart = matrix.apply(fSubpathStart);
    return result;
}

std::vector<Polyline> Outline::flattened(double tolerance) const {
    std::vector<Polyline> lines;
    // Advances by as many points as each verb owns, so the two lists stay aligned.
    const Point* next = fPoints.data();
    for (const Verb verb : fVerbs) {
        switch (verb) {
            case Verb::Move: lines.push_back({{*next++}, false}); break;
            case Verb::Line: lines.back().points.push_back(*next++); break;
            case Verb::Curve:
                flattenCurve(lines.back().points, next[0], next[1], next[2], tolerance);
                next += 3;
                break;
            case Verb::Close: lines.back().closed = true; break;
        }
    }
    return lines;
}

}  // namespace torl
