// A point, rectangle or matrix is stored as an array of its fields, or as a dictionary under their names. A value of
// the wrong shape is reported, and a field that it lacks reads as zero.
#pragma once

#include "binding/objects/nub_object.h"

namespace vorn::NUBHelpers {

struct FloatPoint {
    float x = 0, y = 0;
};

struct FloatRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct FloatMatrix {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

FloatPoint makePoint(const CNUBObject& object);
// A rectangle whose corners are swapped is reported, and given as it is.
FloatRect makeRect(const CNUBObject& object);
// The identity for what is neither array nor dictionary.
FloatMatrix makeMatrix(const CNUBObject& object);

}  // namespace vorn::NUBHelpers
