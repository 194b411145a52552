// Between the engine's char16_t and the system's wchar_t, which both hold UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace vorn::platform {

inline std::wstring toWide(std::u16string_view text) { return {text.begin(), text.end()}; }
inline std::u16string fromWide(std::wstring_view text) { return {text.begin(), text.end()}; }

}  // namespace vorn::platform
