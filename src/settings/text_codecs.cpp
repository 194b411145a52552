/*
 * Converts text settings between string objects and the bin data a dictionary stores, and compares
 * strings of both kinds. encodeSettingText picks the form: Unicode text becomes hexadecimal
 * digits, other text becomes bytes with escaped parentheses. decodeSettingText reads the type name
 * of the bin data and runs the opposite conversion. The conversions hand their results on as
 * CByteBuffer, whose memory comes from gBindingCore, so that has to be ready before a non-empty
 * buffer is made.
 */
#include "settings/text_codecs.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace vorn::NUBHelpers {
namespace {

constexpr std::string_view kOpeningEscape = "\\050";
constexpr std::string_view kClosingEscape = "\\051";
constexpr std::size_t kDigitsPerUnit = 4;

bool consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

CNUBBinData makeBinData(const char* type, std::string_view bytes) {
    return CNUBBinData(type, std::as_bytes(std::span(bytes)));
}

// Copies the bytes instead of casting the pointer, as a char buffer promises no alignment for
// char16_t. The text is passed on as a zero-terminated string, so the two zero units from
// HexTextToUnicode do not become part of it.
CNUBObject unicodeStringOf(const CByteBuffer& units) {
    std::u16string text(units.view().size() / sizeof(char16_t), u'\0');
    if (!text.empty()) std::memcpy(text.data(), units.data(), text.size() * sizeof(char16_t));
    return CNUBUnicodeString(text.c_str());
}

}  // namespace

// A length of zero or less allocates nothing. After a failed allocation fLength keeps the
// requested size, but length() answers 0 because fData is null, and view() is empty.
CByteBuffer::CByteBuffer(std::int64_t length)
    : fData(length > 0 ? static_cast<char*>(gBindingCore.memory.Alloc(length)) : nullptr), fLength(length) {}

CByteBuffer::CByteBuffer(std::string_view bytes) : CByteBuffer(std::ssize(bytes)) {
    if (fData) std::ranges::copy(bytes, data());
}

void CByteBuffer::Free::operator()(char* block) const { gBindingCore.memory.Free(block); }

CByteBuffer EscapeParentheses(const CByteBuffer& text) {
    std::string escaped;
    for (const char character : text.view()) {
        switch (character) {
            case '(': escaped += kOpeningEscape; break;
            case ')': escaped += kClosingEscape; break;
            default: escaped += character;
        }
    }
    return CByteBuffer(escaped);
}

CByteBuffer UnescapeParentheses(const CByteBuffer& text) {
    std::string plain;
    for (std::string_view rest = text.view(); !rest.empty();) {
        if (consume(rest, kOpeningEscape)) {
            plain += '(';
        } else if (consume(rest, kClosingEscape)) {
            plain += ')';
        } else {
            plain += rest.front();
            rest.remove_prefix(1);
        }
    }
    return CByteBuffer(plain);
}

CByteBuffer UnicodeToHexText(const CNUBUnicodeString& text) {
    std::string digits;
    for (const char16_t unit : text.view()) {
        // Low byte first: the unit 0x3042 becomes "4230".
        for (const int shift : {4, 0, 12, 8}) digits += "0123456789ABCDEF"[(unit >> shift) & 0xF];
    }
    return CByteBuffer(digits);
}

CByteBuffer HexTextToUnicode(const CByteBuffer& digits) {
    std::string_view rest = digits.view();
    rest = {rest.begin(), std::ranges::find_if(rest, [](char character) { return HexDigitValue(character) < 0; })};
    const bool bigEndian = consume(rest, "FEFF");
    if (!bigEndian) consume(rest, "FFFE");

    std::u16string units;
    for (; rest.size() >= kDigitsPerUnit; rest.remove_prefix(kDigitsPerUnit)) {
        const int first = HexDigitValue(rest[0]) * 16 + HexDigitValue(rest[1]);
        const int second = HexDigitValue(rest[2]) * 16 + HexDigitValue(rest[3]);
        // Without "FEFF" the second pair is the high byte: "4230" gives 0x30 * 256 + 0x42 =
        // 0x3042. After "FEFF" the same unit is written "3042".
        units += static_cast<char16_t>(bigEndian ? first * 256 + second : second * 256 + first);
    }
    units.append(2, u'\0');
    return CByteBuffer({reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t)});
}

int HexDigitValue(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    if (character >= 'a' && character <= 'f') return character - 'a' + 10;
    return -1;
}

CNUBBinData makeJoboptionsString(std::string_view bytes) { return makeBinData(kJoboptionsString, bytes); }

CNUBBinData encodeSettingText(const CNUBObject& text) {
    // Hexadecimal digits contain no parentheses, so only the byte form needs EscapeParentheses.
    if (const CNUBUnicodeString unicode(text, kNoError); !unicode.view().empty()) {
        return makeBinData(kJoboptionsUnicodeString, UnicodeToHexText(unicode).view());
    }
    return makeJoboptionsString(EscapeParentheses(CByteBuffer(CNUBString(text, kNoError).view())).view());
}

CNUBObject decodeSettingText(const CNUBObject& stored) {
    const CNUBBinData data(stored, kNoError);
    if (!data) return stored;

    const std::string_view type = data.GetTypeName();
    const CByteBuffer bytes(data.view());
    if (type == kJoboptionsUnicodeString) return unicodeStringOf(HexTextToUnicode(bytes));
    // The view has no closing zero, so a std::string is made to supply one for c_str().
    if (type == kJoboptionsString) return CNUBString(std::string(UnescapeParentheses(bytes).view()).c_str());
    return stored;
}

CNUBObject emptyUnicodeString() { return CNUBUnicodeString(u""); }

bool StringValuesEqual(const CNUBObject& left, const CNUBObject& right) {
    const CNUBString leftBytes(left, kNoError);
    const CNUBString rightBytes(right, kNoError);
    // One byte string is enough to rule out the Unicode comparison; both have to be byte strings
    // to be equal.
    if (leftBytes || rightBytes) return leftBytes && rightBytes && leftBytes.IsEqual(rightBytes);
    return CNUBUnicodeString(left, kNoError).IsEqual(CNUBUnicodeString(right, kNoError));
}

bool EqualsCString(const CNUBObject& value, const char* text) {
    if (StringValuesEqual(value, CNUBString(text))) return true;

    std::u16string widened;
    // The cast keeps a byte above 0x7F from being sign-extended: 0xE9 becomes 0x00E9, not 0xFFE9.
    for (const char character : std::string_view(text)) widened += static_cast<unsigned char>(character);
    return StringValuesEqual(value, CNUBUnicodeString(widened.c_str()));
}

}  // namespace vorn::NUBHelpers
