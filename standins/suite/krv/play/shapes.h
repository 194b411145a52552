#pragma once

#include "standins/suite/krv/format/records.h"

namespace krv {

// A piece of an ellipse, between angles that grow from +x towards +y.
struct Arc {
    static Arc of(const record::AngleArc& arc);
    static Arc of(const record::BoxedShape& shape, bool clockwise);

    Point at(double angle) const;
    // Adds a line to the arc's start, and then its curves.
    void addTo(record::Continuation& continuation) const;

    Box box;
    double start, sweep;
};

// `inset` keeps a pen's line inside the shape's box. Clockwise is meant where y grows downwards.
Outline outlineOf(const record::BoxedShape& shape, double inset, bool clockwise);

// Goes on from the outline's current point; gives the last point, untransformed.
std::optional<Point> extend(Outline& outline, const record::Continuation& continuation, const Matrix& transform);

Outline withFiguresClosed(const Outline& outline);

}  // namespace krv
