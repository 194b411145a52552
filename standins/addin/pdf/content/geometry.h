#pragma once

#include <vorn/host/content_types.h>

#include <limits>
#include <vector>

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

class Outline {
public:
    // Throws `Error` when the numbers do not fit the verbs.
    explicit Outline(const HostPathData& data);

    bool empty() const { return fVerbs.empty(); }
    bool isRectangle() const { return fVerbs.size() == 1 && fVerbs[0] == HostPathVerb::Rectangle; }
    // Holds the control points too.
    Box bounds() const;

    // Calls `visit(verb, numbers, count)` for each segment.
    template <class Visit>
    void forEachSegment(Visit visit) const {
        const float* numbers = fNumbers.data();
        for (const HostPathVerb verb : fVerbs) {
            visit(verb, numbers, numberCount(verb));
            numbers += numberCount(verb);
        }
    }

private:
    static int numberCount(HostPathVerb verb);

    std::vector<HostPathVerb> fVerbs;
    std::vector<float> fNumbers;
};

}  // namespace addin::pdf
