#pragma once

#include <memory>

#include "standins/suite/krv/format/records.h"
#include "standins/suite/krv/play/budget.h"

namespace krv {

Outline outlineOf(std::span<const Box> boxes);

struct Area {
    Outline outline;
    FillRule rule = FillRule::NonZero;
};

// A part of the page, in the form that a port can clip to: what a box and a few areas have in common.
class Clip {
public:
    static constexpr Box kEverywhere{-32767, -32767, 32767, 32767};

    const Box& box() const { return fBox; }
    const std::vector<std::shared_ptr<const Area>>& areas() const { return fAreas; }

    // Results that are no intersection are cut into level strips, and are exact only within `page`.
    void combine(Area area, CombineMode mode, const Box& page, Budget& budget);
    void intersect(const Clip& other, const Box& page, Budget& budget);
    void offset(Point by, Budget& budget);

    bool operator==(const Clip&) const = default;

private:
    void intersect(Area area);
    void combineInStrips(const Area& area, CombineMode mode, const Box& page, Budget& budget);
    void keepShort(const Box& page, Budget& budget);

    Box fBox = kEverywhere;
    std::vector<std::shared_ptr<const Area>> fAreas;
};

}  // namespace krv
