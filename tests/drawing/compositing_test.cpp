/*
 * Checks the filling and stroking of outlines by area instead of by single pixels. An outline, or
 * the outline that the stroker makes of a line, is turned into coverage samples, and their sum is
 * compared with an area worked out by hand.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <numeric>

#include "standins/suite/sollux/compositing/coverage.h"
#include "standins/suite/torl/stroker.h"

namespace sollux {
namespace {

using torl::FillRule;
using torl::Outline;
using vorn::TORLLineCap;
using vorn::TORLLineJoin;

// A fully covered pixel counts 255 and a partly covered one its share, so the sum over 255 is the
// area in pixels, within a field of 200 by 200.
double areaOf(const Outline& outline, FillRule rule = FillRule::NonZero) {
    const torl::Pixels coverage = coverageOf(outline, rule, {0, 0, 200, 200});
    return std::accumulate(coverage.samples.begin(), coverage.samples.end(), 0.0) / 255;
}

// The inner square of 20 runs the same way as the outer one of 100, so it vanishes under the
// nonzero rule and leaves a hole of 400 under even-odd. The huge box is cut to 200 by 100, and one
// with NaN covers nothing.
TEST(Coverage, FollowsTheFillRuleAndStopsAtTheArea) {
    Outline nested = Outline::of({10.5, 10, 110.5, 110});
    nested.append(Outline::of({30, 30, 50, 50}));
    EXPECT_NEAR(areaOf(nested), 10000, 2);
    EXPECT_NEAR(areaOf(nested, FillRule::EvenOdd), 9600, 2);
    EXPECT_EQ(areaOf(Outline::of({-1e30, -1e30, 1e30, 100})), 20000);
    EXPECT_EQ(areaOf(Outline::of({NAN, 0, INFINITY, 100})), 0);
}

TEST(Stroker, CoversWhatCapsJoinsAndDashesAddOrLeave) {
    // Two legs of 100 at a right angle, drawn with a pen of 20: they overlap in a square of 10.
    Outline corner;
    for (const torl::Point point : {torl::Point{40, 40}, {140, 40}, {140, 140}}) corner.lineTo(point);
    // Two legs of 100 by 20 less the overlap of 100. A full miter adds a square of 100. The limit
    // of 1.2 is below the 1.41 of a right angle, so half of it remains. Square caps add 200 each,
    // round ones half a disc each, and a round join a quarter. The last pattern starts 60 into its
    // dash, which leaves 20, a gap of 80 and a dash of 80.
    constexpr double kLegs = 4000 - 100, kDisc = 100 * std::numbers::pi;
    const std::pair<torl::LineStyle, double> cases[] = {
        {{20, TORLLineCap::Butt, TORLLineJoin::Miter, 10, {}, 0}, kLegs + 100},
        {{20, TORLLineCap::Butt, TORLLineJoin::Miter, 1.2f, {}, 0}, kLegs + 50},
        {{20, TORLLineCap::Square, TORLLineJoin::Bevel, 10, {}, 0}, kLegs + 50 + 400},
        {{20, TORLLineCap::Round, TORLLineJoin::Round, 10, {}, 0}, kLegs + kDisc * 1.25},
        {{20, TORLLineCap::Butt, TORLLineJoin::Miter, 10, {30, 20}, 0}, 20 * 4 * 30},
        {{20, TORLLineCap::Butt, TORLLineJoin::Miter, 10, {80}, 60}, 20 * (20 + 80)},
    };
    for (const auto& [style, area] : cases) EXPECT_NEAR(areaOf(strokedArea(corner, style, 1)), area, 8);
}

}  // namespace
}  // namespace sollux
