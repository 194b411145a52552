// Outlines and matrices in the forms that the host takes.
#pragma once

#include "standins/suite/sollux/host.h"
#include "standins/suite/torl/outline.h"

namespace sollux {

inline HostMatrix toHost(const torl::Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.e, matrix.f};
}

class HostOutline {
public:
    // With `foldRectangle`, a lone upright rectangle becomes one verb, which forgets where it began.
    HostOutline(const torl::Outline& outline, bool foldRectangle = true);
    HostOutline(const HostOutline&) = delete;

    const HostPathData* data() const { return &fData; }

private:
    void add(double number);

    std::vector<HostPathVerb> fVerbs;
    std::vector<float> fNumbers;
    HostPathData fData;
};

}  // namespace sollux
