/*
 * Turns a path and a line style into polygons to fill. The path is flattened, each polyline is cut
 * into the dashes that are drawn, and each piece becomes a bar for each segment, joins at the
 * corners between them, and caps at the ends or one more join where the line is closed. The bars,
 * joins and caps overlap freely, so they go through addConvex(), which gives them one direction of
 * turn.
 */
#include "standins/suite/torl/stroker.h"

#include <numbers>
#include <numeric>

namespace torl {
namespace {

double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
Point leftOf(Point direction) { return {-direction.y, direction.x}; }

// The pieces of the line that the dashes leave.
std::vector<Polyline> dashed(Polyline line, const LineStyle& style, double pixel) {
    constexpr double kMostPeriods = 20'000;
    if (style.dashes.empty()) return {line};
    const Polyline whole = line;
    // The side that closes the line is dashed too. The uncut copy goes without it, because
    // Stroker::add() closes that one itself.
    if (line.closed) line.points.push_back(line.points.front());
    const double period = std::accumulate(style.dashes.begin(), style.dashes.end(), 0.0);
    double length = 0;
    for (std::size_t i = 1; i < line.points.size(); ++i) length += (line.points[i] - line.points[i - 1]).length();
    // Dashes that repeat within less than a pixel, or more than kMostPeriods times, give a solid
    // line, which bounds the loops below. A period of zero ends here too.
    if (period < pixel || !(length < period * kMostPeriods)) return {whole};

    std::size_t dash = 0;
    const auto lengthOf = [&](std::size_t index) { return style.dashes[index % style.dashes.size()]; };
    // Two periods, because an odd number of dashes swaps drawn and gap at each repeat. With one
    // dash of 3 and a phase of 4, left is -1, then 2 in dash 1, a gap. Modulo one period it would
    // be 2 in dash 0, which is drawn.
    double left = lengthOf(0) - std::fmod(std::abs(style.dashPhase), 2 * period);
    while (left < 0) left += lengthOf(++dash);

    std::vector<Polyline> pieces;
    if (dash % 2 == 0) pieces.push_back({{line.points.front()}});
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const Point from = line.points[i - 1], along = line.points[i] - from;
        const double span = along.length();
        // left is the distance from the start of this segment to the end of the current dash. The
        // end of a gap (odd) opens a piece at that point; the end of a drawn dash (even) adds the
        // last point to its piece.
        for (; left < span; left += lengthOf(++dash)) {
            if (dash % 2 != 0) pieces.emplace_back();
            pieces.back().points.push_back(from + along * (left / span));
        }
        left -= span;
        if (dash % 2 == 0) pieces.back().points.push_back(line.points[i]);
    }
    return pieces;
}

class Stroker {
public:
    Stroker(const LineStyle& style, double pixel) : fStyle(style), fRadius(std::max<double>(style.width, pixel) / 2) {}

    void add(Polyline line) {
        std::vector<Point>& points = line.points;
        if (line.closed) points.push_back(points.front());
        // A repeated point would make a segment of length zero, and heading() divides by the
        // length.
        points.erase(std::unique(points.begin(), points.end()), points.end());
        if (points.size() == 1) {
            if (fStyle.cap == vorn::TORLLineCap::Round) addDisc(points.front());
            return;
        }
        const auto heading = [&](std::size_t end) {
            const Point along = points[end] - points[end - 1];
            return along * (fRadius / along.length());
        };
        for (std::size_t i = 1; i < points.size(); ++i) {
            addBar(points[i - 1], points[i], heading(i));
            if (i > 1) addJoin(points[i - 1], heading(i - 1), heading(i));
        }
        const Point first = heading(1), last = heading(points.size() - 1);
        if (line.closed) return addJoin(points.front(), last, first);
        addCap(points.front(), first * -1);
        addCap(points.back(), last);
    }

    const Outline& area() const { return fArea; }

private:
    // All polygons turn the same way, so that no two cancel where they overlap.
    void addConvex(std::vector<Point> corners) {
        // In a convex polygon the first turn has the direction of all the others.
        if (cross(corners[1] - corners[0], corners[2] - corners[0]) < 0) std::ranges::reverse(corners);
        fArea.addPolygon(corners);
    }

    // Headings are as long as the radius.
    void addBar(Point from, Point to, Point heading) {
        const Point side = leftOf(heading);
        addConvex({from + side, from - side, to - side, to + side});
    }

    void addDisc(Point centre) {
        constexpr int kSides = 24;
        std::vector<Point> corners;
        for (int side = 0; side < kSides; ++side) {
            const double angle = 2 * std::numbers::pi * side / kSides;
            corners.push_back(centre + Point{std::cos(angle), std::sin(angle)} * fRadius);
        }
        addConvex(std::move(corners));
    }

    void addCap(Point end, Point outwards) {
        if (fStyle.cap == vorn::TORLLineCap::Round) addDisc(end);
        if (fStyle.cap == vorn::TORLLineCap::Square) addBar(end, end + outwards, outwards);
    }

    void addJoin(Point corner, Point in, Point out) {
        if (fStyle.join == vorn::TORLLineJoin::Round) return addDisc(corner);
        // For a positive cross product leftOf() points to the inside of the turn, so the sign
        // flips to reach the side where the two bars leave a wedge open.
        const double outside = cross(in, out) > 0 ? -1 : 1;
        const Point from = leftOf(in) * outside, to = leftOf(out) * outside, middle = (from + to) * 0.5;
        // The middle is shorter than the radius by the cosine of half the turn, and the tip lies
        // beyond the radius by the same factor, hence miter squared. Headings (1,0) and (0,1) with
        // radius 1 give middle (0.5,-0.5), miter 1.41 and the tip (1,-1). A full reversal makes
        // miter infinite, so a finite limit bevels it.
        const double miter = fRadius / middle.length();
        if (fStyle.join == vorn::TORLLineJoin::Miter && miter <= fStyle.miterLimit) {
            addConvex({corner, corner + from, corner + middle * (miter * miter), corner + to});
        } else {
            addConvex({corner, corner + from, corner + to});
        }
    }

    // Refers to the caller's style, which has to outlive the stroker.
    const LineStyle& fStyle;
    double fRadius;
    Outline fArea;
};

}  // namespace

Outline strokedArea(const Outline& path, const LineStyle& style, double pixel) {
    Stroker stroker(style, pixel);
    for (Polyline& line : path.flattened(pixel / 4)) {
        for (Polyline& piece : dashed(std::move(line), style, pixel)) stroker.add(std::move(piece));
    }
    return stroker.area();
}

}  // namespace torl
