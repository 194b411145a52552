#pragma once

#include <vorn/host/content_types.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>

namespace addin::pdf {

struct Point {
    double x, y;
};

Point transform(const HostMatrix& matrix, Point point);
// Maps a point through `inner` and then through `outer`.
HostMatrix concat(const HostMatrix& outer, const HostMatrix& inner);

HostMatrix fromFixed(const HostFixedMatrix& matrix);
HostFixedMatrix toFixed(const HostMatrix& matrix);

// Empty unless given its sides.
struct Box {
    static constexpr float kFar = std::numeric_limits<float>::infinity();

    float left = kFar, bottom = kFar, right = -kFar, top = -kFar;

    static Box everything() { return {-kFar, -kFar, kFar, kFar}; }
    static Box of(const HostFixedRect& rect);

    bool empty() const { return !(left <= right && bottom <= top); }
    void include(Point point);
    void include(const Box& other);
    Box grownBy(float margin) const { return {left - margin, bottom - margin, right + margin, top + margin}; }
    Box intersection(const Box& other) const;
    bool contains(const Box& other) const;
    Box transformed(const HostMatrix& matrix) const;
    // All zero when it is empty.
    HostFixedRect fixed() const;
};

// Pages have hundreds of thousands, so the numbers and the verbs behind them are one allocation.
class Outline {
public:
    // Throws `Error` when the numbers do not fit the verbs.
    explicit Outline(const HostPathData& data);

    bool empty() const { return fVerbCount == 0; }
    bool isRectangle() const { return fVerbCount == 1 && verbs()[0] == HostPathVerb::Rectangle; }
    // Holds the control points too.
    Box bounds() const;

    // Calls `visit(verb, numbers, count)` for each segment.
    template <class Visit>
    void forEachSegment(Visit visit) const {
        const float* numbers = reinterpret_cast<const float*>(fData.get());
        for (const HostPathVerb verb : std::span(verbs(), fVerbCount)) {
            visit(verb, numbers, numberCount(verb));
            numbers += numberCount(verb);
        }
    }

private:
    static int numberCount(HostPathVerb verb);
    const HostPathVerb* verbs() const {
        return reinterpret_cast<const HostPathVerb*>(fData.get() + fNumberCount * sizeof(float));
    }

    std::unique_ptr<std::byte[]> fData;
    std::uint32_t fVerbCount = 0, fNumberCount = 0;
};

}  // namespace addin::pdf
