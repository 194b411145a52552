// What decides how the samples of an image are best stored.
#pragma once

#include <optional>

#include "standins/suite/torl/pixels.h"

namespace sollux {

struct Palettized {
    torl::Bytes palette;  // The channels of each colour together.
    torl::Pixels indexes;
};

// None when there are more than 256 colours.
std::optional<Palettized> palettize(const torl::Pixels& pixels);

// True for photographs, and false for charts, text and screen shots, whose edges lossy compression would smear.
bool isContinuousTone(const torl::Pixels& pixels);

// The low `bits` of each sample of one channel, with each row padded to a whole byte.
torl::Bytes packSamples(const torl::Pixels& pixels, int bits);

// Each row as its difference from the row above, in the form of PDF's predictor 12.
torl::Bytes predictFromAbove(const torl::Pixels& pixels);

}  // namespace sollux
