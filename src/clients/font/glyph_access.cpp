/*
 * Reads from the library which strings and layout features lead to a glyph, and which glyphs a
 * harvest found. Both kinds of result are walked the same way: ask for the count, then fetch by
 * index. Access paths arrive as raw bytes and packed tags, which are copied into strings that the
 * caller owns.
 */
#include "clients/font/glyph_access.h"

namespace vorn {

CQWGlyphAccess CQWGlyphAccess::NewGlyphAccess(const CQWTranslator& translator, std::uint32_t glyph) {
    return CQWGlyphAccess(resultOf(table().NewGlyphAccess, kOut, translator, glyph, 0U, 0U, 0U, "dflt"));
}

std::uint64_t CQWGlyphAccess::GetNumAccessPaths() const {
    // An empty handle counts as 0, so a loop over the paths ends at once.
    return *this ? resultOf(table().GetNumAccessPaths, *this, kOut) : 0;
}

QWAccessPath CQWGlyphAccess::GetNthAccessPath(std::uint64_t index) const {
    constexpr std::size_t kTagSize = 4;
    const std::uint8_t* bytes = nullptr;
    const char* tags = nullptr;
    std::size_t byteCount = 0, tagCount = 0;
    QWWord unused = 0;
    // The pointers and counts start at null and zero, so a call that writes nothing leads to an
    // empty path.
    call(table().GetNthAccessPath, *this, index, &bytes, &byteCount, &tags, &tagCount, &unused);

    QWAccessPath path;
    // The bytes are in big-endian order: 0x00 0x41 becomes 0x0041. An odd last byte is left out,
    // so 5 bytes give 2 units, and at most 64 units are kept.
    for (std::size_t at = 0; bytes && at + 1 < std::min(byteCount, kQWMaxGlyphTextBytes); at += 2) {
        path.characters += static_cast<char16_t>(bytes[at] << 8 | bytes[at + 1]);
    }
    // The tags lie end to end with no terminators, so the length must be given: tag 1 is the
    // characters 4 to 7. tagCount counts tags, not bytes.
    for (std::size_t tag = 0; tags && tag < tagCount; ++tag)
        path.featureTags.emplace_back(tags + tag * kTagSize, kTagSize);
    return path;
}

std::uint64_t CQWFeatureHarvest::GetNumHarvestedGlyphs() const {
    return *this ? resultOf(table().GetNumHarvestedGlyphs, *this, kOut) : 0;
}

// The index goes to the library as given; keep it below GetNumHarvestedGlyphs.
std::uint32_t CQWFeatureHarvest::GetNthHarvestedGlyph(std::uint64_t index) const {
    return resultOf(table().GetNthHarvestedGlyph, *this, index, kOut);
}

QWObject QWFeatureHarvest::NewFeatureHarvest(const CQWFontDict& font, const std::uint32_t* glyphs, std::size_t count) {
    // `count` is passed on unscaled, as a number of glyphs and not of bytes.
    return resultOf(procs<_t_QWFeatureHarvestInterface>().NewFeatureHarvest, kOut, font, glyphs, count);
}

}  // namespace vorn
