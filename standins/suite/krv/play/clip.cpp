/*
 * Holds a clip as the intersection of one box and a short list of areas. Modes that amount to a
 * further intersection just add to that form; the others rebuild it. For that, each area becomes a
 * Scanner, the page is cut at levels common to them all, and the crossings found in the middle of
 * a strip are merged into one row. The rows turn into boxes, whose joint outline replaces the
 * former box and areas.
 */
#include "standins/suite/krv/play/clip.h"

#include <limits>

namespace krv {
namespace {

constexpr std::size_t kMostAreas = 16;
constexpr int kStripsAlongSlopes = 2048;
constexpr double kTolerance = 0.05;

// Where a level line enters and leaves something, from left to right.
using Crossings = std::vector<double>;

// An area that level lines cross one below the other.
class Scanner {
public:
    // Starting from the last point closes the figure. Level edges are dropped, as they would make
    // `at` divide by zero, and so are edges that are not finite. The rest are stored with the
    // smaller y as top and their direction as a sign.
    Scanner(const Area& area, Budget& budget) : fRule(area.rule) {
        for (const torl::Polyline& figure : area.outline.flattened(kTolerance)) {
            budget.spend(figure.points.size());
            for (Point from = figure.points.back(); const Point to : figure.points) {
                if (std::isfinite(from.x + from.y + to.x + to.y) && from.y != to.y) {
                    fWaiting.push_back(from.y < to.y ? Edge{from, to, 1} : Edge{to, from, -1});
                }
                from = to;
            }
        }
        // Descending order puts the edge with the smallest top at the back, where `at` can pop it.
        std::ranges::sort(fWaiting, std::greater(), [](const Edge& edge) { return edge.top.y; });
    }

    void addCorners(std::vector<double>& levels) const {
        for (const Edge& edge : fWaiting) levels.insert(levels.end(), {edge.top.y, edge.bottom.y});
    }

    bool slopes() const {
        return std::ranges::any_of(fWaiting, [](const Edge& edge) { return edge.top.x != edge.bottom.x; });
    }

    // Calls must come with rising `y`, since edges move from waiting to active and are then
    // discarded. `addCorners` and `slopes` read only the waiting edges, so they have to run before
    // the first call. An edge counts from its top up to, but not including, its bottom; where one
    // ends and the next begins, just one is hit.
    Crossings at(double y, Budget& budget) {
        for (; !fWaiting.empty() && fWaiting.back().top.y <= y; fWaiting.pop_back()) fActive.push_back(fWaiting.back());
        std::erase_if(fActive, [y](const Edge& edge) { return edge.bottom.y <= y; });
        budget.spend(1 + fActive.size());

        std::vector<std::pair<double, int>> hits;
        for (const auto& [top, bottom, direction] : fActive) {
            const double x = top.x + (y - top.y) / (bottom.y - top.y) * (bottom.x - top.x);
            hits.emplace_back(std::isfinite(x) ? x : top.x, direction);
        }
        std::ranges::sort(hits);

        Crossings crossings;
        for (int winding = 0; const auto& [x, direction] : hits) {
            winding += direction;
            const bool inside = fRule == FillRule::EvenOdd ? winding % 2 != 0 : winding != 0;
            // A crossing is kept only where inside and outside change. Two nested figures of equal
            // direction give the windings 1, 2, 1, 0: two crossings under NonZero, four under
            // EvenOdd.
            if (inside != (crossings.size() % 2 == 1)) crossings.push_back(x);
        }
        return crossings;
    }

private:
    struct Edge {
        Point top, bottom;
        int direction;
    };

    FillRule fRule;
    std::vector<Edge> fWaiting, fActive;
};

bool belongs(bool inFirst, bool inSecond, CombineMode mode) {
    switch (mode) {
        case CombineMode::And: return inFirst && inSecond;
        case CombineMode::Or: return inFirst || inSecond;
        case CombineMode::Xor: return inFirst != inSecond;
        case CombineMode::Difference: return inFirst && !inSecond;
        case CombineMode::Copy: break;
    }
    return inSecond;
}

// An odd number of passed crossings means inside. For {0, 10} and {4, 6}, Difference gives {0, 4,
// 6, 10}. Equal values are passed together, so they are judged once.
Crossings combined(const Crossings& first, const Crossings& second, CombineMode mode) {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    Crossings result;
    for (std::size_t i = 0, j = 0; i < first.size() || j < second.size();) {
        const double x = std::min(i < first.size() ? first[i] : kNone, j < second.size() ? second[j] : kNone);
        while (i < first.size() && first[i] == x) ++i;
        while (j < second.size() && second[j] == x) ++j;
        if (belongs(i % 2 == 1, j % 2 == 1, mode) != (result.size() % 2 == 1)) result.push_back(x);
    }
    return result;
}

std::vector<double> stripLevels(const std::vector<Scanner>& scanners, const Box& page) {
    std::vector<double> levels{page.y0, page.y1};
    for (const Scanner& scanner : scanners) scanner.addCorners(levels);
    if (std::ranges::any_of(scanners, &Scanner::slopes)) {
        // Upright sides give the same row anywhere between two corners, but sloping ones need
        // steps: on a page 792 high, about 0.39 each.
        for (int i = 1; i < kStripsAlongSlopes; ++i) levels.push_back(page.y0 + page.height() * i / kStripsAlongSlopes);
    }
    std::erase_if(levels, [&](double y) { return y < page.y0 || y > page.y1; });
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

}  // namespace

Outline outlineOf(std::span<const Box> boxes) {
    Outline outline;
    for (const Box& box : boxes) {
        if (box.hasArea()) outline.append(Outline::of(box));
    }
    return outline;
}

void Clip::combine(Area area, CombineMode mode, const Box& page, Budget& budget) {
    if (mode == CombineMode::Copy) *this = {};
    if (mode == CombineMode::Copy || mode == CombineMode::And) {
        intersect(std::move(area));
    } else if (mode == CombineMode::Difference && area.rule == FillRule::EvenOdd) {
        // Under the even-odd rule, a surrounding rectangle flips inside and outside, which makes
        // the difference a plain intersection within the page.
        area.outline.append(Outline::of(page.grown(1)));
        intersect(std::move(area));
    } else {
        combineInStrips(area, mode, page, budget);
    }
    keepShort(page, budget);
}

void Clip::intersect(const Clip& other, const Box& page, Budget& budget) {
    fBox = fBox.intersected(other.fBox);
    fAreas.insert(fAreas.end(), other.fAreas.begin(), other.fAreas.end());
    keepShort(page, budget);
}

void Clip::offset(Point by, Budget& budget) {
    // The unlimited box stays put, so that it still compares equal to `kEverywhere`.
    if (fBox != kEverywhere) fBox = translation(by).apply(fBox);
    for (auto& area : fAreas) {
        budget.spend(area->outline.points().size());
        // Areas may be shared with other clips, so a moved copy takes the place of the old one.
        // Clips compare areas by pointer, hence even a zero offset makes them differ.
        area = std::make_shared<Area>(Area{area->outline.transformed(translation(by)), area->rule});
    }
}

// An empty outline admits nothing and so empties the box.
void Clip::intersect(Area area) {
    if (area.outline.empty()) {
        fBox = {};
    } else if (const auto box = area.outline.asBox()) {
        fBox = fBox.intersected(*box);
    } else {
        fAreas.push_back(std::make_shared<Area>(std::move(area)));
    }
}

// The seventeenth area triggers a merge; And with the page itself changes nothing within the page.
void Clip::keepShort(const Box& page, Budget& budget) {
    if (fAreas.size() > kMostAreas) combineInStrips({Outline::of(page)}, CombineMode::And, page, budget);
}

void Clip::combineInStrips(const Area& area, CombineMode mode, const Box& page, Budget& budget) {
    std::vector<Scanner> scanners;
    scanners.emplace_back(Area{outlineOf({&fBox, 1})}, budget);
    for (const auto& own : fAreas) scanners.emplace_back(*own, budget);
    scanners.emplace_back(area, budget);

    const std::vector<double> levels = stripLevels(scanners, page);
    std::vector<Box> strips;
    Crossings above;
    for (std::size_t i = 1; i < levels.size(); ++i) {
        const double y = (levels[i - 1] + levels[i]) / 2;
        Crossings row = scanners.front().at(y, budget);
        for (std::size_t k = 1; k < scanners.size(); ++k) {
            // The clip's own parts are joined by And first; only the last scanner, the new area,
            // takes part with `mode`.
            row = combined(row, scanners[k].at(y, budget), k + 1 < scanners.size() ? CombineMode::And : mode);
        }
        if (row == above) {
            // An unchanged row lengthens the boxes of the strip just above instead of adding new
            // ones.
            for (Box& strip : std::span(strips).last(row.size() / 2)) strip.y1 = levels[i];
            continue;
        }
        budget.spend(4 * row.size());
        for (std::size_t k = 1; k < row.size(); k += 2)
            strips.push_back({row[k - 1], levels[i - 1], row[k], levels[i]});
        above = std::move(row);
    }
    *this = {};
    intersect({outlineOf(strips)});
}

}  // namespace krv
