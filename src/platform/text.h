// Conversions between the engine's UTF-16 and byte text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorn::platform {

// What is not well formed, such as a lone surrogate, becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view text);
std::u32string toUtf32(std::u16string_view text);
std::u16string fromUtf32(std::u32string_view text);

// The system's ANSI code page, or Windows-1252 where there is none. A character that it lacks becomes '?', never a
// look-alike that the code page has.
std::string toAnsi(std::u16string_view text);
std::u16string fromAnsi(std::string_view text);

// What a reader may take the text for once it has carried it through a code page that fits each character it lacks
// with a look-alike: the forms, other than the text itself, that the ANSI and OEM code pages of Windows give, as one
// table holds them on every system. Only the look-alikes of ASCII letters and digits, of white space and of + - . / \ :
// are made, and what a code page lacks altogether stays as it is rather than becoming '?'.
std::vector<std::u16string> bestFitReadings(std::u16string_view text);

// By its Windows number. Empty unless the code page is known and all of the text is well formed in it.
inline constexpr unsigned kSystemCodePage = 0;
std::u16string fromCodePage(std::string_view text, unsigned codePage);

// Only A to Z change.
std::u16string lowerAscii(std::u16string_view text);
bool startsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix);

}  // namespace vorn::platform
