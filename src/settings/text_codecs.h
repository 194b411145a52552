// Text settings. A dictionary stores one as bin data: of type "JoboptionsString", its bytes with the parentheses
// escaped, or of type "JoboptionsUnicodeString", its UTF-16 in hexadecimal. Decoded, it is a string of either kind.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "binding/objects/nub_object.h"

namespace vorn::NUBHelpers {

inline constexpr char kJoboptionsString[] = "JoboptionsString";
inline constexpr char kJoboptionsUnicodeString[] = "JoboptionsUnicodeString";

// Bytes in the binding library's memory. Empty when they cannot be had.
class CByteBuffer {
public:
    CByteBuffer() = default;
    explicit CByteBuffer(std::int64_t length);
    explicit CByteBuffer(std::string_view bytes);
    CByteBuffer(const CByteBuffer& other) : CByteBuffer(other.view()) {}
    CByteBuffer(CByteBuffer&&) noexcept = default;

    char* data() const { return fData.get(); }
    std::int64_t length() const { return fData ? fLength : 0; }
    std::string_view view() const { return {data(), static_cast<std::size_t>(length())}; }

private:
    struct Free {
        void operator()(char* block) const;
    };

    std::unique_ptr<char, Free> fData;
    std::int64_t fLength = 0;
};

// "(" is "\050" and ")" is "\051". A backslash is not escaped.
CByteBuffer EscapeParentheses(const CByteBuffer& text);
CByteBuffer UnescapeParentheses(const CByteBuffer& text);

// Four digits for each code unit, low byte first.
CByteBuffer UnicodeToHexText(const CNUBUnicodeString& text);

// The code units of the whole groups before the first character that is no digit, then two zero units. A leading
// "FEFF" or "FFFE" gives the byte order.
CByteBuffer HexTextToUnicode(const CByteBuffer& digits);

// Negative for a character that is no hexadecimal digit.
int HexDigitValue(char character);

// Bin data of exactly these bytes, which are not escaped.
CNUBBinData makeJoboptionsString(std::string_view bytes);

// What is no string, or an empty one, gives an empty "JoboptionsString".
CNUBBinData encodeSettingText(const CNUBObject& text);

// What is no text setting comes back as it is.
CNUBObject decodeSettingText(const CNUBObject& stored);

CNUBObject emptyUnicodeString();

// Strings of different kinds are never equal.
bool StringValuesEqual(const CNUBObject& left, const CNUBObject& right);

// The value may be a string of either kind.
bool EqualsCString(const CNUBObject& value, const char* text);

}  // namespace vorn::NUBHelpers
