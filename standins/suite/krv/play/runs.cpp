/*
 * Splits a line of placed glyphs into texts that each have one font and one orientation. runsOf
 * starts a new run where the font changes or, in vertical writing, where glyphs change between
 * upright and turned.
 */
#include "standins/suite/krv/play/runs.h"

#include "standins/suite/krv/play/canvas.h"
#include "standins/suite/qw/shaping.h"

namespace krv {
namespace {

// Stops, brackets and dashes turn with the line. A wide glyph without a character is a form made for vertical writing.
bool standsUpright(const qw::MappedCharacter& glyph) {
    const std::u16string text = glyph.font->translate(glyph.glyph);
    if (text.empty()) return glyph.font->advance(glyph.glyph) >= 1;
    // Only the first unit is tested, so a character beyond the basic plane counts by its high
    // surrogate and stands upright.
    const auto within = [unit = text.front()](char16_t first, char16_t last) { return unit >= first && unit <= last; };
    const bool turns = within(0x3001, 0x3002) || within(0x3008, 0x301F) || within(0x30FC, 0x30FC);
    return (within(0x2E80, 0xDBFF) && !turns) || within(0xF900, 0xFAFF) || within(0xFF10, 0xFF19) ||
           within(0xFF21, 0xFF3A) || within(0xFF41, 0xFF5A);
}

// A quarter turn to the left, about the middle of an ideograph's square.
Matrix uprightTurn() {
    constexpr Point kMiddle{0.5, 0.38};
    // The turn also moves the glyph's origin, from (0, 0) to (0.88, -0.12), which runsOf adds to
    // the glyph's place.
    return translation(kMiddle * -1).then({0, 1, -1, 0, kMiddle.x, kMiddle.y});
}

}  // namespace

vusk::Ref<qw::TextList> runsOf(std::span<const qw::MappedCharacter> glyphs, std::span<const Point> places,
                               const Matrix& glyphToPage, bool vertical) {
    auto texts = vusk::make<qw::TextList>();
    for (std::size_t i = 0; i < glyphs.size();) {
        const vusk::Ref<qw::Font>& font = glyphs[i].font;
        const bool upright = vertical && standsUpright(glyphs[i]);
        const Matrix shape = upright ? uprightTurn().then(glyphToPage) : glyphToPage;

        std::vector<qw::Glyph> run;
        std::vector<std::u16string> characters;
        const auto add = [&](qw::GlyphId glyph, Point offset) {
            const Point at = places[i] + shape.apply(offset);
            run.push_back({glyph, toCoordinate(at.x), toCoordinate(at.y)});
        };
        run.reserve(i == 0 ? glyphs.size() : 0);
        // The first glyph of a run always meets this condition, so the outer loop moves on.
        // `places` needs an entry for each glyph.
        for (; i < glyphs.size() && glyphs[i].font == font && (!vertical || standsUpright(glyphs[i]) == upright); ++i) {
            if (!glyphs[i].shaped) {
                add(glyphs[i].glyph, {});
                continue;
            }
            // Keeps the characters in step with the glyphs by giving empty strings to the unshaped
            // ones before: two of those and a word of three parts make five entries. Without
            // shaped words the list stays empty.
            characters.resize(run.size());
            for (const qw::ShapedWord::Part& part : glyphs[i].shaped->parts) {
                add(part.glyph, {part.x, part.y});
                characters.push_back(part.characters);
            }
        }
        // Only the linear part, as the places on the page are already in the run.
        const vorn::QWMatrix matrix{toCoordinate(shape.a), toCoordinate(shape.b), toCoordinate(shape.c),
                                    toCoordinate(shape.d)};
        texts->add(vusk::make<qw::Text>(font, matrix, std::move(run), std::move(characters)));
    }
    return texts;
}

}  // namespace krv
