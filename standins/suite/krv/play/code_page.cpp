/*
 * Converts 8-bit text to UTF-16 character by character, so that the advances can be kept in step.
 * The character set selects a code page, which then decides whether one byte or two make up the
 * next character. The result has one unit and, if there were advances at all, one advance for each
 * character.
 */
#include "standins/suite/krv/play/code_page.h"

#include "platform/text.h"

namespace krv {
namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;

unsigned codePageOf(std::uint8_t charset) {
    switch (charset) {
        case 0: return 1252;    // Western
        case 77: return 10000;  // Macintosh
        case 128: return 932;   // Japanese
        case 129: return 949;   // Korean
        case 130: return 1361;  // Korean, Johab
        case 134: return 936;   // Simplified Chinese
        case 136: return 950;   // Traditional Chinese
        case 161: return 1253;  // Greek
        case 162: return 1254;  // Turkish
        case 163: return 1258;  // Vietnamese
        case 177: return 1255;  // Hebrew
        case 178: return 1256;  // Arabic
        case 186: return 1257;  // Baltic
        case 204: return 1251;  // Cyrillic
        case 222: return 874;   // Thai
        case 238: return 1250;  // Central European
        case 255: return 437;   // The console's
        default: return vorn::platform::kSystemCodePage;
    }
}

struct Character {
    char16_t unit;
    std::size_t size;
};

// A byte that is no character by itself may lead a pair.
Character firstCharacterOf(std::u16string_view bytes, unsigned codePage) {
    // ASCII is passed on without asking the code page.
    if (bytes.front() < 0x80) return {bytes.front(), 1};
    std::string sequence;
    for (const char16_t byte : bytes.substr(0, 2)) {
        sequence += static_cast<char>(byte);
        const std::u16string decoded = vorn::platform::fromCodePage(sequence, codePage);
        if (decoded.size() == 1) return {decoded.front(), sequence.size()};
    }
    // Only one byte is skipped after a failure, so the next one gets its own chance.
    return {kReplacementCharacter, 1};
}

}  // namespace

record::Text inUnicode(const record::Text& narrow, std::uint8_t charset) {
    record::Text text = narrow;
    text.encoding = record::Text::Encoding::Unicode;
    text.units.clear();
    text.advances.clear();
    for (std::size_t i = 0; i < narrow.units.size();) {
        const auto [unit, size] = firstCharacterOf(std::u16string_view(narrow.units).substr(i), codePageOf(charset));
        text.units += unit;
        if (!narrow.advances.empty()) {
            // The pair 0x82 0xA0 in code page 932 becomes the single unit U+3042; with advances of
            // 5 and 5 it moves on by 10. Advances must be absent or cover all units.
            text.advances.push_back(narrow.advances[i] + (size == 2 ? narrow.advances[i + 1] : Point()));
        }
        i += size;
    }
    return text;
}

}  // namespace krv
