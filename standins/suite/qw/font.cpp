#include "standins/suite/qw/font.h"

#include <algorithm>
#include <tuple>

#include "standins/suite/qw/unicode.h"

namespace qw {
namespace {

// A face has at most 65,535 glyphs. From here on, an id is this number plus its character.
constexpr GlyphId kFirstCharacterGlyph = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr int kBoldWeight = 600;

std::optional<char32_t> ownCharacterOf(GlyphId glyph) {
    if (glyph < kFirstCharacterGlyph || glyph - kFirstCharacterGlyph > kLastCharacter) return std::nullopt;
    return glyph - kFirstCharacterGlyph;
}

}  // namespace

Font::Font(FontRequest request, std::shared_ptr<const Face> face)
    : fRequest(std::move(request)),
      fFace(std::move(face)),
      fSubstitute(!fFace->isNamed(fRequest.faceName)),
      fSymbols(symbolSetNamed(fRequest.faceName)) {}

bool Font::hasSyntheticBold() const { return fRequest.weight >= kBoldWeight && fFace->metrics().weight < kBoldWeight; }

bool Font::hasSyntheticItalic() const { return fRequest.italic && !fFace->metrics().italic; }

char32_t Font::meaningOf(char32_t character) const {
    const auto code = symbolCodeOf(character);
    if (!code || (fSymbols == SymbolSet::None && !fFace->isSymbolEncoded())) return character;
    if (*code <= ' ') return *code;
    // The pictures of a real dingbat face keep their private codes; a substitute can only show what Unicode has.
    const bool keepsCodes = fSymbols != SymbolSet::Symbol && fFace->isSymbolEncoded();
    return (keepsCodes ? std::nullopt : characterOfSymbol(fSymbols, *code)).value_or(kSymbolCodeBase + *code);
}

GlyphId Font::mappedGlyph(char32_t character) const {
    if (fFace->isSymbolEncoded()) {
        if (const auto code = symbolOfCharacter(fSymbols, character)) character = *code;
        if (const auto code = symbolCodeOf(character)) {
            const GlyphId glyph = fFace->glyphFor(kSymbolCodeBase + *code);
            return glyph != 0 ? glyph : fFace->glyphFor(*code);
        }
    }
    return fFace->glyphFor(character);
}

bool Font::covers(char32_t character) const { return isInvisible(character) || mappedGlyph(character) != 0; }

GlyphId Font::glyphFor(char32_t character) const {
    const GlyphId glyph = mappedGlyph(character);
    return glyph != 0 && translate(glyph) == unitsOf(character) ? glyph : kFirstCharacterGlyph + character;
}

bool Font::isMissing(GlyphId glyph) const {
    const auto character = ownCharacterOf(glyph);
    return character && !covers(*character);
}

GlyphId Font::faceGlyph(GlyphId glyph) const {
    const auto character = ownCharacterOf(glyph);
    GlyphId drawn = character ? mappedGlyph(*character) : glyph;
    if (drawn == 0 && character && isInvisible(*character)) drawn = mappedGlyph(' ');
    return drawn != 0 && drawn < fFace->glyphCount() ? drawn : missingGlyph();
}

// PDF/A forbids glyph 0, so a real glyph stands in where the face has one.
GlyphId Font::missingGlyph() const {
    for (const char32_t character : {U'□', kReplacementCharacter, U'?'}) {
        if (const GlyphId glyph = fFace->glyphFor(character)) return glyph;
    }
    return 0;
}

double Font::advance(GlyphId glyph) const {
    const auto character = ownCharacterOf(glyph);
    if (character && isInvisible(*character) && mappedGlyph(*character) == 0) return 0;
    return fFace->advance(faceGlyph(glyph));
}

std::u16string Font::translate(GlyphId glyph) const {
    if (const auto own = ownCharacterOf(glyph)) return unitsOf(*own);
    const auto character = fFace->characterFor(glyph);
    if (!character) return {};
    if (fFace->isSymbolEncoded()) return unitsOf(meaningOf(*character));
    // A ligature or a small capital that merely has a code too stands for the letters that it is made from.
    const bool derived = (isPresentationForm(*character) || isPrivateUse(*character)) &&
                         std::ranges::any_of(fFace->accessPaths(glyph), [](const AccessPath& path) {
                             return !isPrivateUse(path.characters.front());
                         });
    return derived ? std::u16string() : unitsOf(*character);
}

std::u16string Font::textOf(GlyphId glyph) const {
    if (std::u16string text = translate(glyph); !text.empty()) return text;
    const std::vector<AccessPath> paths = fFace->accessPaths(glyph);
    // The same choice as for announced text: a small capital is its capital, and Latin-1 goes before other scripts.
    const auto best = std::ranges::min_element(paths, {}, [](const AccessPath& path) {
        const char16_t first = path.characters.front();
        return std::tuple(isPrivateUse(first), !path.featureTags.ends_with("c2sc"), first > 0xFF);
    });
    return best != paths.end() ? best->characters : unitsOf(kReplacementCharacter);
}

}  // namespace qw
