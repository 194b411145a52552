#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "standins/suite/torl/geometry.h"

namespace torl {

using FillRule = vorn::TORLFillRule;

// A subpath with its curves replaced by short lines.
struct Polyline {
    std::vector<Point> points;
    bool closed = false;
};

// Subpaths of lines and cubic curves.
class Outline {
public:
    // Move and Line take one point, Curve three and Close none.
    enum class Verb : std::uint8_t { Move, Line, Curve, Close };

    static Outline of(const Box& box);

    void moveTo(Point point);
    // Without a current point, a line or curve begins a subpath at its own first point.
    void lineTo(Point point);
    void curveTo(Point control1, Point control2, Point end);
    void close();
    void addPolygon(std::span<const Point> corners);
    void append(const Outline& other);
    void clear();

    bool operator==(const Outline&) const = default;
    bool empty() const { return fVerbs.empty(); }
    std::span<const Verb> verbs() const { return fVerbs; }
    std::span<const Point> points() const { return fPoints; }
    std::optional<Point> currentPoint() const;

    // Encloses the control points too.
    Box bounds() const;
    // The box, when the outline is one closed rectangle with upright sides.
    std::optional<Box> asBox() const;
    Outline transformed(const Matrix& matrix) const;
    // No line strays from its curve by much more than `tolerance`.
    std::vector<Polyline> flattened(double tolerance) const;

private:
    void continueFrom(Point fallback);

    std::vector<Verb> fVerbs;
    std::vector<Point> fPoints;
    Point fSubpathStart;
};

}  // namespace torl
