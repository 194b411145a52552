/*
 * Makes font instances and translators from a font and an encoding, and uses them to go from a
 * character to a glyph number and from a glyph number back to text. Text passes as UTF-16 units on
 * the caller's side, but the library is given and returns lengths in bytes, so both directions
 * convert. In the calls, kOut marks the argument place where the library writes the result that
 * resultOf returns.
 */
#include "clients/font/font_instance.h"

namespace vorn {

std::uint32_t CQWFontInstance::GetGlyphID(std::u16string_view character) const {
    // An empty instance also gives 0, so the caller cannot tell it from a font without the glyph.
    if (!*this) return 0;
    std::size_t consumed = 0;
    // The length is in bytes: one unit is 2, a surrogate pair 4. `consumed` is required by the
    // call but not used afterwards.
    return resultOf(table().GetGlyphID, *this, kOut, character.data(), character.size() * sizeof(char16_t), &consumed,
                    1U);
}

CQWFontInstance QWFontInstance::NewFontInstance(const CQWFontDict& font, const QWMatrix& matrix,
                                                std::uint32_t direction, const CQWEncoding& encoding,
                                                std::span<const float> designVector, const QWInfoRecord& info,
                                                QWObject further, const QWInfoRecord& secondInfo) {
    // The two tables have different types for this slot, hence a generic lambda. `more` is empty
    // for the older one and holds the three words of `secondInfo` for the newer.
    const auto make = [&](const auto& slot, auto... more) {
        return CQWFontInstance(resultOf(slot, kOut, font, &matrix, direction, encoding, designVector.data(),
                                        designVector.size(), info.first, info.second, info.third, further, more...));
    };
    // The older table is required even when the newer one would be used.
    const auto* older = GetQWFontInstanceProcs();
    if (!older) return {};
    const auto* newer = GetQWFontInstanceV2Procs();
    // Without the newer table `secondInfo` is dropped silently, and the instance is made from the
    // rest.
    return newer ? make(newer->NewFontInstance, secondInfo.first, secondInfo.second, secondInfo.third)
                 : make(older->NewFontInstance);
}

CQWTranslator CQWTranslator::NewTranslator(const CQWEncoding& encoding, const CQWFontDict& font) {
    return CQWTranslator(resultOf(table().NewTranslator, kOut, encoding, font));
}

std::u16string CQWTranslator::TranslateGlyphID(std::uint32_t glyph) const {
    char16_t units[kQWMaxGlyphTextBytes / sizeof(char16_t)] = {};
    std::size_t byteCount = 0;
    if (!*this || !resultOf(table().TranslateGlyphID, *this, kOut, glyph, units, sizeof units, &byteCount, 2U))
        return {};
    // The reported size is capped at the buffer before it becomes a count of units: 6 bytes give 3
    // units, and a report of 200 gives 64, the whole buffer.
    return {units, std::min(byteCount, sizeof units) / sizeof(char16_t)};
}

}  // namespace vorn
