// Conversions between the engine's UTF-16 and byte text.
#pragma once

#include <string>
#include <string_view>

namespace vorn::platform {

// What is not well formed, such as a lone surrogate, becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view text);
std::u32string toUtf32(std::u16string_view text);
std::u16string fromUtf32(std::u32string_view text);

// The system's ANSI code page, or Windows-1252 where there is none. A character that it lacks becomes '?'.
std::string toAnsi(std::u16string_view text);
std::u16string fromAnsi(std::string_view text);

// Only A to Z change.
std::u16string lowerAscii(std::u16string_view text);
bool startsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix);

}  // namespace vorn::platform
