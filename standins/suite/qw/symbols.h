// What the codes of Windows' two common symbol fonts stand for.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qw {

enum class SymbolSet { None, Symbol, Wingdings };

inline constexpr char32_t kSymbolCodeBase = 0xF000;

SymbolSet symbolSetNamed(std::u16string_view faceName);

// Text in a symbol font gives a code either as it is or from U+F000 on.
std::optional<std::uint8_t> symbolCodeOf(char32_t character);

std::optional<char32_t> characterOfSymbol(SymbolSet set, std::uint8_t code);
std::optional<std::uint8_t> symbolOfCharacter(SymbolSet set, char32_t character);

}  // namespace qw
