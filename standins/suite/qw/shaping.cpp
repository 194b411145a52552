#include "standins/suite/qw/shaping.h"

#include <algorithm>

#include "standins/suite/qw/harfbuzz.h"

namespace qw {
namespace {

// What a glyph reads as when its syllable has more glyphs than characters.
constexpr std::u16string_view kWordJoiner = u"\u2060";

bool isOfShapedScript(char16_t unit) {
    const auto within = [unit](char16_t first, char16_t last) { return unit >= first && unit <= last; };
    // Arabic numbers run against their script, and its punctuation may belong to either side.
    if (unit < 0x0591 || unit == 0x060C || within(0x0660, 0x066C) || within(0x06F0, 0x06F9)) return false;
    return unit <= 0x109F || within(0x1780, 0x17FF);
}

bool isJoiner(char16_t unit) { return unit == 0x200C || unit == 0x200D; }

bool isPlainHebrew(char16_t unit) { return unit >= 0x05D0 && unit <= 0x05F4; }

// Each glyph of a syllable takes one of its characters and the last the rest, so that they read in the right order
// even where the shaper has moved a vowel before its consonant.
void shareText(ShapedWord& word, std::span<const hb_glyph_info_t> glyphs, std::u16string_view text) {
    std::size_t next = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto end = std::ranges::upper_bound(glyphs, glyphs[i].cluster, {}, &hb_glyph_info_t::cluster);
        const bool last = end == glyphs.begin() + i + 1;
        const std::size_t left = (end == glyphs.end() ? text.size() : end->cluster) - next;
        const std::size_t count = last ? left : std::min<std::size_t>(left, 1);
        word.parts[i].characters = count > 0 ? text.substr(next, count) : kWordJoiner;
        next += count;
    }
}

ShapedWord shape(const Face& face, std::u16string_view text) {
    const HbFont font(hb_font_create(face.harfBuzzFace()));
    requireAllocated(font.get() != hb_font_get_empty());
    const Owned<hb_buffer_t, hb_buffer_destroy> owner(hb_buffer_create());
    hb_buffer_t* buffer = owner.get();
    const std::vector<std::uint16_t> units(text.begin(), text.end());
    hb_buffer_add_utf16(buffer, units.data(), static_cast<int>(units.size()), 0, -1);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));  // Or the locale would choose the glyphs.
    hb_buffer_guess_segment_properties(buffer);
    hb_segment_properties_t properties;
    hb_buffer_get_segment_properties(buffer, &properties);
    // The shaper answers false only for an inert plan or font. Where the buffer could not grow it answers true, and the
    // buffer holds what it had then: none of the characters, where adding them failed.
    const bool shaped = hb_shape_plan_execute(face.shapePlan(properties), font.get(), buffer, nullptr, 0);
    requireAllocated(shaped && hb_buffer_allocation_successful(buffer));

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const double em = hb_face_get_upem(face.harfBuzzFace());
    ShapedWord word;
    for (unsigned i = 0; i < count; ++i) {
        const hb_glyph_position_t& position = positions[i];
        word.parts.push_back({glyphs[i].codepoint, word.advance + position.x_offset / em, position.y_offset / em});
        word.advance += position.x_advance / em;
    }

    const auto turnRound = [&] {
        if (hb_buffer_get_direction(buffer) != HB_DIRECTION_RTL) return;
        hb_buffer_reverse(buffer);
        std::ranges::reverse(word.parts);
    };
    turnRound();
    shareText(word, {glyphs, count}, text);
    turnRound();
    return word;
}

}  // namespace

void shapeWords(std::vector<MappedCharacter>& mapped, std::u16string_view text) {
    if (std::ranges::none_of(text, isOfShapedScript)) return;
    const auto isShaped = [&](const MappedCharacter& character) {
        return isOfShapedScript(text[character.firstUnit]) && !character.font->isMissing(character.glyph);
    };

    std::vector<MappedCharacter> words;
    for (auto next = mapped.begin(); next != mapped.end();) {
        MappedCharacter& word = words.emplace_back(std::move(*next++));
        if (!isShaped(word)) continue;
        const auto end = std::find_if_not(next, mapped.end(), [&](const MappedCharacter& character) {
            return isJoiner(text[character.firstUnit]) || (isShaped(character) && character.font == word.font);
        });
        const std::u16string_view letters = text.substr(word.firstUnit, 1 + (end - next));
        if (std::ranges::all_of(letters, isPlainHebrew)) {
            words.insert(words.end(), next, end);
        } else {
            word.unitCount = letters.size();
            // A table that HarfBuzz could not allocate for is one that the font lacks, and the word is shaped without.
            word.shaped = std::make_shared<const ShapedWord>(
                vusk::unlessAnyAllocationFailed([&] { return shape(word.font->face(), letters); }));
        }
        next = end;
    }
    mapped = std::move(words);
}

}  // namespace qw
