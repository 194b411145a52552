/*
 * Translates between the codes of two symbol fonts and Unicode characters. A face name selects the
 * set, `symbolCodeOf` reduces a character of the text to a code, and one table per set serves both
 * directions: indexed by code one way, searched by character the other.
 */
#include "standins/suite/qw/symbols.h"

#include "standins/suite/qw/unicode.h"

namespace qw {
namespace {

// Both tables begin at the space and have 16 codes to a line. A further space marks a code without a counterpart that
// common fonts have.
constexpr std::uint8_t kFirstCode = 0x20;

// A character's place is its code less 0x20: α at index 65 is code 0x61.
constexpr std::u32string_view kSymbol =
    U" !∀#∃%&∋()∗+,−./"
    U"0123456789:;<=>?"
    U"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟ"
    U"ΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_"
    U"‾αβχδεφγηιϕκλμνο"
    U"πθρστυϖωξψζ{|}∼ "
    U"                "
    U"                "
    U"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓"
    U"°±″≥×∝∂•÷≠≡≈…⏐⎯↵"
    U"ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉"
    U"∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓"
    U"◊⟨®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪"
    U" ⟩∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭ ";

// Some characters stand at several codes, such as ✉ at 0x2A and 0x2B.
constexpr std::u32string_view kWingdings =
    U" ✏✂✁    ☎✆✉✉    "
    U"      ⌛⌨      ✇✍"
    U"✍✌   ☜☞☝☟ ☺😐☹ ☠⚐"
    U"⚑✈☼ ❄✝✞✝✠✡☪☯ॐ☸♈♉"
    U"♊♋♌♍♎♏♐♑♒♓&&●❍■□"
    U"◻❑❒⬧⧫◆❖⬥⌧⍓⌘❀✿❝❞ "
    U"⓪①②③④⑤⑥⑦⑧⑨⑩⓿❶❷❸❹"
    U"❺❻❼❽❾❿        ·•"
    U"▪○○○◉◎○▪◻▲✦★✶✴✹✵"
    U"⌖⌖⟡⌑ ✪✰         "
    U"                "
    U"     ⌫⌦ ➢  ⬅➲  ←"
    U"→↑↓↖↗↙↘⬅➔⬆⬇⬉⬈⬋⬊⇦"
    U"⇨⇧⇩⬄⇳⬁⬀⬃⬂▭▫✗✓☒☑ ";

// With 224 entries, every code from 0x20 to 0xFF has a place, so the lookup needs no upper bound.
static_assert(kSymbol.size() == 0x100 - kFirstCode && kWingdings.size() == 0x100 - kFirstCode);

std::u32string_view tableOf(SymbolSet set) {
    return set == SymbolSet::Symbol ? kSymbol : set == SymbolSet::Wingdings ? kWingdings : U"";
}

}  // namespace

// The whole name must match, so "Segoe UI Symbol" is not taken for Symbol.
SymbolSet symbolSetNamed(std::u16string_view faceName) {
    if (equalIgnoringCase(faceName, u"Symbol")) return SymbolSet::Symbol;
    return equalIgnoringCase(faceName, u"Wingdings") ? SymbolSet::Wingdings : SymbolSet::None;
}

std::optional<std::uint8_t> symbolCodeOf(char32_t character) {
    // U+F0B7 leaves page 0xF000 and gives code 0xB7; U+2022 leaves 0x2000 and gives none.
    const char32_t page = character & ~char32_t{0xFF};
    if (page != 0 && page != kSymbolCodeBase) return std::nullopt;
    return static_cast<std::uint8_t>(character);
}

std::optional<char32_t> characterOfSymbol(SymbolSet set, std::uint8_t code) {
    // Codes below the first would make the index negative.
    if (set == SymbolSet::None || code < kFirstCode) return std::nullopt;
    const char32_t character = tableOf(set)[code - kFirstCode];
    return character != ' ' ? std::optional(character) : std::nullopt;
}

std::optional<std::uint8_t> symbolOfCharacter(SymbolSet set, char32_t character) {
    // The search runs from the start, so a repeated character gives its lowest code: ✉ gives 0x2A.
    const std::size_t index = tableOf(set).find(character);
    if (index == std::u32string_view::npos) return std::nullopt;
    return static_cast<std::uint8_t>(kFirstCode + index);
}

}  // namespace qw
