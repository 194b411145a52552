// The CMaps of a composite font whose codes are two bytes long and count from 1.
#pragma once

#include <span>
#include <string>

namespace sollux {

// The character collection of every embedded font: its CIDs mean nothing outside it.
inline constexpr char kCidRegistry[] = "Vorn";
inline constexpr char kCidOrdering[] = "Identity";

std::string toUnicodeCMap(std::span<const std::u16string> texts);

std::string encodingCMap(const std::string& name, std::span<const unsigned> cids);

}  // namespace sollux
