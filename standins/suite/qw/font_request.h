#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace qw {

// What a Windows logical font says about the face that it wants.
struct FontRequest {
    std::u16string faceName;
    int weight = 400;  // 0 counts as 400.
    bool italic = false;
    std::uint8_t charSet = 1;
    std::uint8_t pitchAndFamily = 0;

    auto operator<=>(const FontRequest&) const = default;
};

}  // namespace qw
