/*
 * Holds the table that pairs output-intent profiles with their condition identifiers.
 */
#include "settings/printing_conditions.h"

namespace vorn::NUBHelpers {
namespace {

// Two rows carry FOGRA27, so a search by identifier that takes the first match yields
// kFOGRA27Profile.
constexpr PrintingCondition kConditions[] = {
    {kSWOPProfile, "CGATS TR 001"},
    {"Euroscale Coated v2", "FOGRA1"},
    {"Euroscale Uncoated v2", "FOGRA4"},
    {kFOGRA27Profile, "FOGRA27"},
    {"Coated FOGRA27 (ISO 12647-2:2004)", "FOGRA27"},
    {"Japan Color 2001 Coated", "JC200103"},
    {"Japan Color 2001 Uncoated", "JC200104"},
    {"Japan Color 2002 Newspaper", "JCN2002"},
};

}  // namespace

constinit const std::span<const PrintingCondition> OutputIntentCatalogue = kConditions;

}  // namespace vorn::NUBHelpers
