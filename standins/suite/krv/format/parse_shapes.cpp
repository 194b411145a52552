/*
 * Reads the records that consist of point lists, along with gradients. `parsePolyRecord` first
 * settles whether points are 16 or 32 bits wide, then builds either figures that stand alone or a
 * continuation of verbs and points. Counts are checked against the record by taking the bytes
 * first, before anything is allocated or indexed from them.
 */
#include "standins/suite/krv/format/parsers.h"

namespace krv {
namespace {

using enum RecordType;
using Verb = Outline::Verb;
using Points = std::span<const Point>;

std::vector<Point> readPoints(Reader& in, std::uint64_t count, bool narrow) {
    // Taking the bytes first bounds the vector below, since a count that the record cannot hold
    // throws before the allocation.
    Reader list(in.take(count * (narrow ? 4 : 8)));
    std::vector<Point> points(count);
    for (Point& point : points) point = narrow ? list.shortPoint() : list.point();
    return points;
}

void addFigure(record::Figures& figures, Points points, bool curved) {
    if (points.size() < 2) return;
    figures.outline.moveTo(points[0]);
    // A curve uses three points after the start. Of 8 curved points, one starts the figure, six
    // make two curves and the last is dropped.
    const std::size_t step = curved ? 3 : 1;
    for (points = points.subspan(1); points.size() >= step; points = points.subspan(step)) {
        curved ? figures.outline.curveTo(points[0], points[1], points[2]) : figures.outline.lineTo(points[0]);
    }
    if (figures.filled) figures.outline.close();
}

record::Figures parseSeveralFigures(Reader& in, bool narrow, bool filled) {
    const std::uint64_t figureCount = in.u32(), pointCount = in.u32();
    // The counts of all figures come before the first point, so they get a reader of their own.
    Reader counts(in.take(4 * figureCount));
    const std::vector<Point> points = readPoints(in, pointCount, narrow);

    record::Figures figures{.filled = filled};
    for (Points rest = points; counts.left() > 0;) {
        const std::uint32_t count = counts.u32();
        // With 6 points and counts of 3 and 4, the second figure finds only 3 left and the record
        // is refused.
        if (count > rest.size()) throw Refusal("its figures have more points than it holds");
        addFigure(figures, rest.first(count), false);
        rest = rest.subspan(count);
    }
    return figures;
}

std::vector<Verb> verbsOf(Bytes types) {
    constexpr int kCloseFigure = 1, kCurve = 4, kMove = 6;
    std::vector<Verb> verbs;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const int type = types[i] & ~kCloseFigure;
        // A curve has three type bytes, and the last one carries the close flag. The bytes 6, 4,
        // 4, 5 give Move, Curve, Close. A curve cut short ends the list.
        if (type == kCurve) i += 2;
        if (i >= types.size()) break;
        verbs.push_back(type == kMove ? Verb::Move : type == kCurve ? Verb::Curve : Verb::Line);
        if (types[i] & kCloseFigure) verbs.push_back(Verb::Close);
    }
    return verbs;
}

}  // namespace

Record parsePolyRecord(RecordType type, Reader& in) {
    // Relies on the 16-bit types being numbered from `kPolyBezier16` upward.
    const bool narrow = type >= kPolyBezier16;
    const auto is = [type](RecordType wide, RecordType narrowForm) { return type == wide || type == narrowForm; };
    // Passes over the bounds, which nothing here uses.
    in.rect();
    if (is(kPolyPolyline, kPolyPolyline16)) return parseSeveralFigures(in, narrow, false);
    if (is(kPolyPolygon, kPolyPolygon16)) return parseSeveralFigures(in, narrow, true);

    const std::vector<Point> points = readPoints(in, in.u32(), narrow);
    if (is(kPolyDraw, kPolyDraw16)) return record::Continuation{verbsOf(in.take(points.size())), points};
    if (is(kPolylineTo, kPolylineTo16)) return record::Continuation{std::vector(points.size(), Verb::Line), points};
    if (is(kPolyBezierTo, kPolyBezierTo16)) {
        // Seven points give two verbs, which leaves the seventh point without one.
        return record::Continuation{std::vector(points.size() / 3, Verb::Curve), points};
    }
    record::Figures figures{.filled = is(kPolygon, kPolygon16)};
    addFigure(figures, points, is(kPolyBezier, kPolyBezier16));
    return figures;
}

record::Gradient parseGradient(Reader& in) {
    using Mode = record::Gradient::Mode;
    constexpr std::uint64_t kVertexSize = 16;
    in.rect();
    const std::uint64_t vertexCount = in.u32(), shapeCount = in.u32();
    record::Gradient gradient{Mode{in.u32()}};
    if (gradient.mode > Mode::Triangles) throw Refusal("its gradient is of an unknown kind");

    const Reader vertices(in.take(kVertexSize * vertexCount));
    // A triangle has three indexes and a rectangle two. Vertices are copied out in index order, so
    // a shared one appears repeatedly.
    for (Reader indexes(in.take(shapeCount * (gradient.mode == Mode::Triangles ? 12 : 8))); indexes.left() > 0;) {
        Reader vertex(vertices.at(kVertexSize * indexes.u32(), kVertexSize));
        const Point at = vertex.point();
        const Bytes levels = vertex.take(6);
        // Levels are 16-bit little-endian, so the odd bytes are the high halves: 0xFF00 becomes
        // 0xFF.
        gradient.vertices.push_back({at, rgb(levels[1], levels[3], levels[5])});
    }
    return gradient;
}

}  // namespace krv
