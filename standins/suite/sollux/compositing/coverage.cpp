/*
 * Works out how much of each pixel an outline covers, by scan conversion. The outline is flattened
 * into edges sorted by their tops; each row of pixels is cut by four horizontal lines, and the
 * edges they cross are gathered from a list of active ones. The crossings become steps in
 * coverage, whose running sum along the row gives the samples. A row with the same crossings as
 * the one before it is copied instead.
 */
#include "standins/suite/sollux/compositing/coverage.h"

#include <array>
#include <cstring>

namespace sollux {
namespace {

constexpr int kLinesPerRow = 4;

struct Edge {
    torl::Point top;
    double bottom;
    double slope;
    // 1 for an edge that was drawn towards larger y, -1 for one that was turned over to put its
    // top first.
    int winding;
};

struct Crossing {
    double x;
    int winding;
};

// Where the lines of a row of pixels cross the edges, line by line.
struct Row {
    std::vector<Crossing> crossings;
    // Line n owns the crossings from the end of line n - 1 up to `lineEnds[n]`.
    std::array<std::size_t, kLinesPerRow> lineEnds{};

    bool operator==(const Row& other) const {
        return lineEnds == other.lineEnds &&
               std::ranges::equal(crossings, other.crossings, [](const Crossing& one, const Crossing& another) {
                   return one.x == another.x && one.winding == another.winding;
               });
    }
};

// Sorted by their tops, with the area's corner as the origin.
std::vector<Edge> edgesOf(const torl::Outline& outline, const PixelArea& area) {
    constexpr double kTolerance = 0.2;
    const torl::Point origin{double(area.left), double(area.top)};
    std::vector<Edge> edges;
    for (const torl::Polyline& line : outline.flattened(kTolerance)) {
        // Starting from the last point closes each polyline, whether or not it was closed when
        // drawn.
        torl::Point from = line.points.back() - origin;
        for (const torl::Point& point : line.points) {
            const torl::Point to = point - origin;
            // A horizontal edge divides by zero and a repeated point gives NaN. Both fail the test
            // below and are dropped, as no line can cross them.
            const double slope = (to.x - from.x) / (to.y - from.y);
            if (std::isfinite(slope))
                edges.push_back(from.y < to.y ? Edge{from, to.y, slope, 1} : Edge{to, from.y, slope, -1});
            from = to;
        }
    }
    std::ranges::sort(edges, {}, [](const Edge& edge) { return edge.top.y; });
    return edges;
}

// `steps` holds how coverage changes from each pixel to the next.
void addStep(std::vector<float>& steps, double x, float change) {
    // A crossing left of the area counts from its first pixel on. One to the right lands in the
    // two spare entries at the end, which are never summed.
    const double inside = std::clamp(x, 0.0, double(steps.size() - 2));
    const auto pixel = std::size_t(inside);
    // The pixel that holds the crossing is covered only in part. At x = 2.25 a change of 63.75
    // adds 47.81 to pixel 2 and 15.94 to pixel 3, so the sum is three quarters of the change at
    // pixel 2 and all of it from pixel 3 on.
    const auto beyond = float(inside - double(pixel));
    steps[pixel] += change * (1 - beyond);
    steps[pixel + 1] += change * beyond;
}

void addSpans(std::vector<float>& steps, std::vector<Crossing>& crossings, torl::FillRule rule) {
    std::ranges::sort(crossings, {}, &Crossing::x);
    // Even-odd looks at the lowest bit of the winding alone. All bits of -1 are set, so for the
    // other rule any winding but 0 is inside.
    const int insideBits = rule == torl::FillRule::EvenOdd ? 1 : -1;
    int winding = 0;
    for (const Crossing& crossing : crossings) {
        const bool wasInside = (winding & insideBits) != 0;
        winding += crossing.winding;
        if (wasInside != ((winding & insideBits) != 0))
            addStep(steps, crossing.x, (wasInside ? -255.0f : 255.0f) / kLinesPerRow);
    }
}

}  // namespace

PixelArea PixelArea::joined(const PixelArea& other) const {
    if (empty()) return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// Rounds outwards, so that 1.2 to 3.1 becomes 1 to 4. Intersecting first keeps the numbers within
// this area, and thus within what an int can hold.
PixelArea PixelArea::within(const torl::Box& bounds) const {
    const torl::Box common = box().intersected(bounds);
    if (!common.hasArea()) return {};
    return {int(std::floor(common.x0)), int(std::floor(common.y0)), int(std::ceil(common.x1)),
            int(std::ceil(common.y1))};
}

torl::Pixels coverageOf(const torl::Outline& outline, torl::FillRule rule, const PixelArea& area) {
    torl::Pixels coverage(area.width(), area.height(), 1);
    const std::vector<Edge> edges = edgesOf(outline, area);
    auto waiting = edges.begin();
    std::vector<Edge> active;
    Row row, lastRow;
    std::vector<Crossing> crossings;
    std::vector<float> steps(std::size_t(area.width()) + 2);
    for (int y = 0; y < area.height(); ++y) {
        row.crossings.clear();
        for (int line = 0; line < kLinesPerRow; ++line) {
            // The lines lie at 0.125, 0.375, 0.625 and 0.875 of the pixel's height.
            const double lineY = y + (line + 0.5) / kLinesPerRow;
            while (waiting != edges.end() && waiting->top.y <= lineY) active.push_back(*waiting++);
            // An edge holds its top but not its bottom, so a line through a corner where one edge
            // ends and the next begins meets only one of them.
            std::erase_if(active, [lineY](const Edge& edge) { return edge.bottom <= lineY; });
            for (const Edge& edge : active)
                row.crossings.push_back({edge.top.x + (lineY - edge.top.y) * edge.slope, edge.winding});
            row.lineEnds[line] = row.crossings.size();
        }
        // Between the top and bottom of a shape with upright sides, rows repeat.
        if (y > 0 && row == lastRow) {
            std::memcpy(coverage.at(0, y), coverage.at(0, y - 1), std::size_t(area.width()));
            continue;
        }
        // `lastRow` now holds this row for the next comparison, and `row` gets the old storage to
        // reuse.
        std::swap(row, lastRow);
        std::ranges::fill(steps, 0.0f);
        for (int line = 0; line < kLinesPerRow; ++line) {
            const auto begin = lastRow.crossings.begin();
            // `addSpans` sorts what it is given, so it gets a copy: `lastRow` must keep the order
            // in which the crossings were found, or equal rows would not compare as equal.
            crossings.assign(begin + std::ptrdiff_t(line ? lastRow.lineEnds[line - 1] : 0),
                             begin + std::ptrdiff_t(lastRow.lineEnds[line]));
            addSpans(steps, crossings, rule);
        }
        std::uint8_t* out = coverage.at(0, y);
        // The half makes the cut to an integer below round to the nearest.
        float level = 0.5f;
        for (int x = 0; x < area.width(); ++x) {
            level += steps[x];
            out[x] = std::uint8_t(std::clamp(level, 0.0f, 255.0f));
        }
    }
    return coverage;
}

}  // namespace sollux
