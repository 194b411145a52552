#include "platform/text.h"

#include <algorithm>

namespace vorn::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
constexpr bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

char32_t takeCharacter(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!isSurrogate(first)) return first;
    if (isLowSurrogate(first) || text.empty() || !isLowSurrogate(text.front())) return kReplacement;
    const char32_t second = text.front();
    text.remove_prefix(1);
    return 0x10000 + ((first & 0x3FF) << 10) + (second & 0x3FF);
}

// A broken sequence is taken only as far as it was right, so the character after it survives.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3F >> trailing);
    // The second byte's range rules out overlong forms, surrogates and what lies beyond U+10FFFF.
    unsigned least = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned most = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (; trailing > 0; --trailing, least = 0x80, most = 0xBF) {
        const unsigned next = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        if (next < least || next > most) return kReplacement;
        text.remove_prefix(1);
        character = character << 6 | (next & 0x3F);
    }
    return character;
}

void append(std::u16string& text, char32_t character) {
    if (character > 0x10FFFF || isSurrogate(character)) character = kReplacement;
    if (character < 0x10000) {
        text += static_cast<char16_t>(character);
    } else {
        text += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
        text += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
    }
}

void append(std::string& text, char32_t character) {
    constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeadBits[trailing] | character >> (6 * trailing));
    while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> (6 * trailing) & 0x3F));
}

}  // namespace

std::string toUtf8(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) append(result, takeCharacter(text));
    return result;
}

std::u16string fromUtf8(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    while (!text.empty()) append(result, takeCharacter(text));
    return result;
}

std::u32string toUtf32(std::u16string_view text) {
    std::u32string result;
    result.reserve(text.size());
    while (!text.empty()) result += takeCharacter(text);
    return result;
}

std::u16string fromUtf32(std::u32string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (const char32_t character : text) append(result, character);
    return result;
}

std::u16string lowerAscii(std::u16string_view text) {
    std::u16string result(text);
    std::ranges::transform(result, result.begin(), lower);
    return result;
}

bool startsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
    return std::ranges::equal(text.substr(0, prefix.size()), prefix, {}, lower, lower);
}

}  // namespace vorn::platform
