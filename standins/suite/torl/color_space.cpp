/*
 * Compares colour spaces by family and profile id; a device space never equals a profiled one.
 */
#include "standins/suite/torl/color_space.h"

namespace torl {

bool ColorSpace::operator==(const ColorSpace& other) const {
    if (family != other.family) return false;
    return profile && other.profile ? profile->id() == other.profile->id() : !profile && !other.profile;
}

}  // namespace torl
