#include "standins/addin/pdf/content/geometry.h"

#include <algorithm>

#include "standins/addin/pdf/error.h"
#include "standins/addin/pdf/objects/fixed.h"

namespace addin::pdf {

Point transform(const HostMatrix& m, Point p) { return {m.a * p.x + m.c * p.y + m.e, m.b * p.x + m.d * p.y + m.f}; }

HostMatrix concat(const HostMatrix& outer, const HostMatrix& inner) {
    const HostMatrix linear{outer.a, outer.b, outer.c, outer.d, 0, 0};
    const Point x = transform(linear, {inner.a, inner.b});
    const Point y = transform(linear, {inner.c, inner.d});
    const Point origin = transform(outer, {inner.e, inner.f});
    return {x.x, x.y, y.x, y.y, origin.x, origin.y};
}

HostMatrix fromFixed(const HostFixedMatrix& m) {
    return {fromFixed(m.a), fromFixed(m.b), fromFixed(m.c), fromFixed(m.d), fromFixed(m.e), fromFixed(m.f)};
}

HostFixedMatrix toFixed(const HostMatrix& m) {
    return {toFixed(m.a), toFixed(m.b), toFixed(m.c), toFixed(m.d), toFixed(m.e), toFixed(m.f)};
}

Box Box::of(const HostFixedRect& rect) {
    Box box;
    box.include(Point{fromFixed(rect.left), fromFixed(rect.top)});
    box.include(Point{fromFixed(rect.right), fromFixed(rect.bottom)});
    return box;
}

void Box::include(Point point) {
    const auto x = static_cast<float>(point.x), y = static_cast<float>(point.y);
    include(Box{x, y, x, y});
}

void Box::include(const Box& other) {
    if (other.empty()) return;
    *this = {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
             std::max(top, other.top)};
}

Box Box::intersection(const Box& other) const {
    const Box common{std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                     std::min(top, other.top)};
    return common.empty() ? Box() : common;
}

bool Box::contains(const Box& other) const {
    return left <= other.left && bottom <= other.bottom && right >= other.right && top >= other.top;
}

Box Box::transformed(const HostMatrix& matrix) const {
    if (empty() || matrix == HostMatrix{}) return *this;
    Box result;
    for (const float x : {left, right}) {
        for (const float y : {bottom, top}) result.include(transform(matrix, {x, y}));
    }
    return result;
}

HostFixedRect Box::fixed() const {
    return empty() ? HostFixedRect{} : HostFixedRect{toFixed(left), toFixed(top), toFixed(right), toFixed(bottom)};
}

Outline::Outline(const HostPathData& data) {
    const std::span verbs(data.verbs, data.verbCount);
    std::size_t needed = 0;
    for (const HostPathVerb verb : verbs) needed += numberCount(verb);
    require(needed == data.numberCount && needed <= UINT32_MAX / sizeof(float),
            "a path's numbers do not fit its verbs");
    fVerbCount = static_cast<std::uint32_t>(verbs.size());
    fNumberCount = static_cast<std::uint32_t>(needed);
    if (verbs.empty()) return;
    const std::size_t numbersSize = needed * sizeof(float);
    fData = std::make_unique_for_overwrite<std::byte[]>(numbersSize + verbs.size());
    std::copy_n(reinterpret_cast<const std::byte*>(data.numbers), numbersSize, fData.get());
    std::copy_n(reinterpret_cast<const std::byte*>(verbs.data()), verbs.size(), fData.get() + numbersSize);
}

int Outline::numberCount(HostPathVerb verb) {
    switch (verb) {
        case HostPathVerb::MoveTo:
        case HostPathVerb::LineTo: return 2;
        case HostPathVerb::CurveTo: return 6;
        case HostPathVerb::Rectangle: return 4;
        case HostPathVerb::Close: return 0;
    }
    throw Error("a path has an unknown verb");
}

Box Outline::bounds() const {
    Box box;
    forEachSegment([&](HostPathVerb verb, const float* n, int count) {
        if (verb == HostPathVerb::Rectangle) {
            box.include(Point{n[0] + n[2], n[1] + n[3]});
            count = 2;
        }
        for (int i = 0; i < count; i += 2) box.include(Point{n[i], n[i + 1]});
    });
    return box;
}

}  // namespace addin::pdf
