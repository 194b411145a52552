/*
 * Rewrites an outline as a list of verbs and a flat list of floats, with every number brought
 * within the limit, and keeps both alive for as long as the host reads them through `data()`.
 */
#include "standins/suite/sollux/host_geometry.h"

namespace sollux {
namespace {

// The largest real number that every reader, and PDF/A-1, allows. No page reaches that far.
constexpr double kLimit = 32767;

HostPathVerb toHost(torl::Outline::Verb verb) {
    switch (verb) {
        case torl::Outline::Verb::Move: return HostPathVerb::MoveTo;
        case torl::Outline::Verb::Line: return HostPathVerb::LineTo;
        case torl::Outline::Verb::Curve: return HostPathVerb::CurveTo;
        case torl::Outline::Verb::Close: break;
    }
    return HostPathVerb::Close;
}

}  // namespace

HostOutline::HostOutline(const torl::Outline& outline, bool foldRectangle) {
    const std::optional<torl::Box> box = foldRectangle ? outline.asBox() : std::nullopt;
    // A box from -20000 to 20000 has corners within the limit but a width of 40000. Clamping that
    // would move its far side, so it is written as a path.
    if (box && box->width() <= kLimit && box->height() <= kLimit) {
        fVerbs.push_back(HostPathVerb::Rectangle);
        for (const double number : {box->x0, box->y0, box->width(), box->height()}) add(number);
    } else {
        for (const torl::Outline::Verb verb : outline.verbs()) fVerbs.push_back(toHost(verb));
        for (const torl::Point& point : outline.points()) {
            add(point.x);
            add(point.y);
        }
    }
    // Set last, because the vectors may move their storage while they grow.
    fData = {fVerbs.data(), fVerbs.size(), fNumbers.data(), fNumbers.size()};
}

void HostOutline::add(double number) {
    // `clamp` would let NaN through, so it is caught first.
    fNumbers.push_back(std::isnan(number) ? 0 : float(std::clamp(number, -kLimit, kLimit)));
}

}  // namespace sollux
