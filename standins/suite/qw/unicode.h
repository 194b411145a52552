#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace qw {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct DecodedCharacter {
    char32_t character;
    std::size_t unitCount;
};

// The first character of a text that is not empty. Half a surrogate pair is U+FFFD.
inline DecodedCharacter firstCharacterOf(std::u16string_view text) {
    const char32_t first = text[0];
    if ((first & 0xF800) != 0xD800) return {first, 1};
    if (first >= 0xDC00 || text.size() < 2 || (text[1] & 0xFC00) != 0xDC00) return {kReplacementCharacter, 1};
    return {0x10000 + ((first - 0xD800) << 10) + (text[1] - 0xDC00), 2};
}

inline std::u16string unitsOf(char32_t character) {
    if (character < 0x10000) return {static_cast<char16_t>(character)};
    return {static_cast<char16_t>(0xD7C0 + (character >> 10)), static_cast<char16_t>(0xDC00 + (character & 0x3FF))};
}

constexpr bool isPrivateUse(char32_t character) {
    return (character >= 0xE000 && character <= 0xF8FF) || character >= 0xF0000;
}

// Ligatures and positional forms that have a code only for the sake of older character sets.
constexpr bool isPresentationForm(char32_t character) {
    return (character >= 0xFB00 && character <= 0xFDFF) || (character >= 0xFE70 && character <= 0xFEFC);
}

// Controls, joiners, direction marks and variation selectors: a face that lacks one shows nothing for it.
constexpr bool isInvisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
           (c >= 0xE0000 && c <= 0xE0FFF);
}

inline bool equalIgnoringCase(std::u16string_view left, std::u16string_view right) {
    return left.size() == right.size() && vorn::platform::startsWithIgnoringCase(left, right);
}

}  // namespace qw
