#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "standins/suite/qw/font.h"

namespace qw {

struct ShapedWord;

struct MappedCharacter {
    vusk::Ref<Font> font;  // The font that was asked, or a substitute that has the character.
    GlyphId glyph = 0;
    std::size_t firstUnit = 0;
    std::size_t unitCount = 1;                 // 2 for a surrogate pair.
    std::shared_ptr<const ShapedWord> shaped;  // When the units are a whole word, which is drawn in place of `glyph`.
};

// The fonts of one conversion. Nothing is looked for before it is needed, and nothing twice.
//
// Font files in the folder that the environment variable VORN_FONT_DIR names are preferred to installed ones.
class FontSet final : public vusk::Object {
public:
    // The named face or its closest substitute. Null only when there is no usable face at all.
    vusk::Ref<Font> find(const FontRequest& request);

    // One glyph for each character, without shaping. `font` is one that find gave.
    std::vector<MappedCharacter> map(const vusk::Ref<Font>& font, std::u16string_view text);

private:
    const std::vector<std::shared_ptr<const Face>>& suppliedFaces();
    std::shared_ptr<const Face> findSupplied(const FontRequest& request);
    vusk::Ref<Font> fontCovering(const vusk::Ref<Font>& font, char32_t character);

    std::optional<std::vector<std::shared_ptr<const Face>>> fSupplied;
    std::map<FontRequest, vusk::Ref<Font>> fFonts;
    std::map<std::pair<const Font*, char32_t>, vusk::Ref<Font>> fFallbackByCharacter;
    std::map<std::pair<const Font*, const Face*>, vusk::Ref<Font>> fFallbackByFace;
};

}  // namespace qw
