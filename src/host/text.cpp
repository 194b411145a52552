/*
 * Turns UTF-16 text into the two byte forms that the program writes, and reads UTF-16 back from a
 * host text object. `EncodeUtf8` takes one character at a time through `takeCharacter`, while
 * `MakePdfTextString` copies units as they are, surrogates included.
 */
#include "host/text.h"

namespace vorn {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The mask keeps the top six bits, so D800 to DBFF match here and DC00 to DFFF match below.
bool isHighSurrogate(char32_t unit) { return (unit & 0xFC00) == 0xD800; }
bool isLowSurrogate(char32_t unit) { return (unit & 0xFC00) == 0xDC00; }

// Removes one or two units from the front of `text`, which must not be empty.
char32_t takeCharacter(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (isLowSurrogate(first)) return kReplacementCharacter;
    if (!isHighSurrogate(first)) return first;
    // The unit after a lone high surrogate stays in `text` and is decoded on the next call.
    if (text.empty() || !isLowSurrogate(text.front())) return kReplacementCharacter;
    const char32_t second = text.front();
    text.remove_prefix(1);
    // D83D DE00 gives 3D << 10 | 200 = F600, and adding 10000 makes U+1F600.
    return 0x10000 + ((first & 0x3FF) << 10 | (second & 0x3FF));
}

}  // namespace

std::string MakePdfTextString(std::u16string_view text) {
    std::string bytes = "\xFE\xFF";
    bytes.reserve(2 + 2 * text.size());
    for (const char16_t unit : text) bytes += {static_cast<char>(unit >> 8), static_cast<char>(unit)};
    return bytes;
}

std::string EncodeUtf8(std::u16string_view text) {
    static constexpr char32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        // Counts the bytes after the lead byte. U+20AC passes two of the tests, so it gets lead E0
        // | 2 and two more bytes: E2 82 AC.
        int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes += static_cast<char>(kLeadBits[trailing] | character >> 6 * trailing);
        while (trailing-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
    }
    return bytes;
}

std::u16string host::Text::unicode() const {
    if (textProcs().isTextEmpty(raw())) return {};
    // The copy ends at the first zero unit, and a null pointer gives an empty string.
    const char16_t* units = textProcs().getTextUnicode(raw());
    return units ? units : u"";
}

}  // namespace vorn
