/*
 * Rebuilds text runs so that they carry the Unicode characters of their glyphs. Announced text is
 * collected until it is cleared, and `recoverRunUnicode` then works through a list of runs, font
 * by font. A glyph's characters come from the font's cached entries, the translator or the glyph's
 * access paths; what remains is compared with the layout variants of the announced characters, and
 * at last gets U+FFFD. An empty list as the result means that there is nothing to put in place of
 * the given one.
 */
#include "structure/tags/unicode_recovery.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "clients/font/glyph_access.h"

namespace vorn {
namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;
constexpr char16_t kBullet = 0x2022;
constexpr std::u16string_view kReducibleSymbols = u"\uF076\uF0A7\uF0D8\uF0FC";

CQWEncoding unicodeEncoding() { return CQWEncoding(QWEncoding::NewFromPreDefEncoding(kQWUnicodeEncoding)); }

// Takes the id from the first four bytes of each record, by copying, since the bytes need not be
// aligned for an integer. A remainder shorter than a record is ignored.
std::vector<std::uint32_t> glyphIdsIn(const CVUSKSharedBuffer& records) {
    const auto bytes = records.bytes();
    std::vector<std::uint32_t> ids(bytes.size() / sizeof(QWGlyphRecord));
    for (std::size_t i = 0; i < ids.size(); ++i) std::memcpy(&ids[i], &bytes[i * sizeof(QWGlyphRecord)], sizeof ids[i]);
    return ids;
}

// Refuses paths without a feature tag and those that start with a bullet or in the private use
// area, U+E000 to U+F8FF, which say little about the character meant.
bool isUsable(const QWAccessPath& path) {
    if (path.characters.empty() || path.featureTags.empty()) return false;
    const char16_t first = path.characters.front();
    return first != kBullet && (first < 0xE000 || first > 0xF8FF);
}

// A small capital is its capital; otherwise the first path wins, but one from Latin-1 goes before all others.
std::u16string charactersOfBestPath(const CQWGlyphAccess& access) {
    std::u16string best;
    for (std::uint64_t index = 0, count = access.GetNumAccessPaths(); index < count; ++index) {
        const QWAccessPath path = access.GetNthAccessPath(index);
        if (!isUsable(path)) continue;
        // Returns at once, even if a Latin-1 path has been found before.
        if (std::ranges::count(path.featureTags, "c2sc") != 0) return path.characters;
        // Paths that start with U+0394, U+0041 and U+0042 give U+0041: it displaces the first, and
        // nothing displaces a Latin-1 path.
        if (best.empty() || (path.characters.front() <= 0xFF && best.front() > 0xFF)) best = path.characters;
    }
    return best;
}

std::set<std::uint32_t> glyphsForCharacters(std::u16string_view text, const CQWFontDict& font,
                                            std::uint32_t direction) {
    // Holds each character once, as a view into the caller's text, which must therefore outlive
    // the loop below.
    std::set<std::u16string_view> characters;
    while (!text.empty()) {
        // A surrogate pair such as D83D DE00 stays together as one character; a lone surrogate is
        // taken by itself.
        const bool pair = text.size() > 1 && (text[0] & 0xFC00) == 0xD800 && (text[1] & 0xFC00) == 0xDC00;
        characters.insert(text.substr(0, pair ? 2 : 1));
        text.remove_prefix(pair ? 2 : 1);
    }

    const CQWFontInstance instance = QWFontInstance::NewFontInstance(font, QWMatrix(), direction, unicodeEncoding());
    std::set<std::uint32_t> glyphs;
    for (const std::u16string_view character : characters) glyphs.insert(instance.GetGlyphID(character));
    // Glyph 0 stands for a character that the font lacks, so its variants would prove nothing.
    glyphs.erase(0);
    return glyphs;
}

// The characters of a run's glyphs in the two buffers that a text takes.
class RunUnicode {
public:
    void reserve(std::size_t glyphCount) {
        fUnits.reserve(glyphCount);
        // A glyph with one UTF-16 unit takes two entries, its count and one offset.
        fMap.reserve(2 * glyphCount);
    }

    // Writes the number of units, then the byte offset of each in the shared buffer. "A" followed
    // by "fi" gives the units "Afi" and the map 1, 0, 2, 2, 4.
    void addGlyph(std::u16string_view characters) {
        fMap.push_back(characters.size());
        for (const char16_t unit : characters) {
            fMap.push_back(fUnits.size() * sizeof(char16_t));
            fUnits += unit;
        }
    }

    // Empty when the copy cannot be made.
    CQWText attachedToCopyOf(const CQWText& text) const {
        const CVUSKSharedBuffer glyphs = text.GetGlyphs();
        const CVUSKSharedBuffer units = bufferOf(std::as_bytes(std::span(fUnits)));
        const CVUSKSharedBuffer map = bufferOf(std::as_bytes(std::span(fMap)));
        if (!glyphs || !units || !map) return {};
        // The vector and the matrix are kept in locals because the call below takes pointers to
        // them.
        const std::vector<float> design = text.GetDesignVector();
        const QWMatrix matrix = text.GetCharMatrix();
        return CQWText(QWNewText::NewText(text.GetFont(), &matrix, glyphs, text.GetEncoding(), text.HasVertGlyphs(),
                                          design.empty() ? nullptr : design.data(), design.size(),
                                          text.GetWritingDirection(), units, map, 2, {}, {}));
    }

private:
    static CVUSKSharedBuffer bufferOf(std::span<const std::byte> bytes) {
        CVUSKSharedBuffer buffer = NewSharedBuffer(bytes.size());
        // A buffer of the wrong size counts as a failed allocation; the empty handle returned
        // makes `attachedToCopyOf` give up.
        if (buffer.bytes().size() != bytes.size()) return {};
        std::copy_n(bytes.data(), bytes.size(), buffer.bytes().data());
        return buffer;
    }

    std::u16string fUnits;
    std::vector<std::uint64_t> fMap;
};

}  // namespace

void UnicodeRecovery::announceUnicodeText(std::u16string_view text) {
    // Appends to what was announced before, without the null characters, so variants are sought
    // for all text since the last clear.
    std::ranges::remove_copy(text, std::back_inserter(fUnicodeText), u'\0');
    fUnicodeTextPending = true;
}

void UnicodeRecovery::clearUnicodeText() {
    // Also forgets the glyphs that were given U+FFFD, so they can be looked up afresh with later
    // text.
    fGlyphMap.clear();
    fUnicodeText.clear();
    fUnicodeTextPending = false;
}

// Works for the whole list or not at all: a run without a font, or one that cannot be copied,
// gives up the rebuilt list. Once one run is mapped, the others are copied along with it, so that
// number and order stay the same.
CQWTextList UnicodeRecovery::recoverRunUnicode(VUSKContainer textList) {
    if (!fUnicodeTextPending && !fConformanceLevelA) return {};

    const CQWTextList given(textList);
    const CQWTextList rebuilt(QWNewTextList::NewEmptyTextList());
    bool anyMapped = false;
    for (std::uint64_t index = 0, count = given.GetNumText(); index < count; ++index) {
        const CQWText text = given.GetNthText(index);
        const CQWFontDict font = text.GetFont();
        if (!font) return {};
        // Runs in the same font share one cache, so a glyph resolved in one run is not looked up
        // again in the next.
        FontGlyphs& known = fGlyphMap[font.object()];
        known.font = font;

        const std::vector<std::uint32_t> glyphs = glyphIdsIn(text.GetGlyphs());
        RunUnicode unicode;
        if (mapGlyphsToText(glyphs, known, text.GetWritingDirection())) {
            anyMapped = true;
            unicode.reserve(glyphs.size());
            // `at` finds every glyph, because `mapGlyphsToText` returns true only after giving
            // each one an entry, if need be U+FFFD.
            for (const std::uint32_t glyph : glyphs) unicode.addGlyph(known.texts.at(glyph).characters);
        }
        // Text with the wrong characters is better than no text on the page.
        const CQWText copy = unicode.attachedToCopyOf(text);
        if (!copy || !rebuilt.AddText(copy)) return {};
    }
    return anyMapped ? rebuilt : CQWTextList();
}

bool UnicodeRecovery::mapGlyphsToText(std::span<const std::uint32_t> glyphs, FontGlyphs& known,
                                      std::uint32_t direction) const {
    GlyphSet unmapped;
    bool hasReducedSymbol = false;
    for (const std::uint32_t glyph : glyphs) {
        // Failed lookups are not cached, so this spares repeating one for each occurrence of the
        // glyph.
        if (unmapped.contains(glyph)) continue;
        if (const GlyphText* text = lookupGlyphUnicode(glyph, known)) {
            hasReducedSymbol |= text->reducedSymbol;
        } else {
            unmapped.insert(glyph);
        }
    }
    // Without announced text a run is rewritten only for the sake of a reduced symbol; otherwise
    // it is left as it is.
    if (!fUnicodeTextPending && !hasReducedSymbol) return false;

    if (!unmapped.empty()) mapVariantsOfAnnouncedText(unmapped, known, direction);
    // Comes last, since an entry made earlier would be found by the lookup and hide a real match.
    // It stays cached until `clearUnicodeText`.
    for (const std::uint32_t glyph : unmapped) known.texts[glyph] = {{kReplacementCharacter}};
    return true;
}

const UnicodeRecovery::GlyphText* UnicodeRecovery::lookupGlyphUnicode(std::uint32_t glyph, FontGlyphs& known) const {
    if (const auto entry = known.texts.find(glyph); entry != known.texts.end()) return &entry->second;

    const CQWTranslator translator = CQWTranslator::NewTranslator(unicodeEncoding(), known.font);
    std::u16string characters = translator.TranslateGlyphID(glyph);
    // The access paths are asked only when the translator knows no characters.
    if (characters.empty()) characters = charactersOfBestPath(CQWGlyphAccess::NewGlyphAccess(translator, glyph));
    if (characters.empty()) return nullptr;

    const bool reduce =
        fConformanceLevelA && characters.size() == 1 && kReducibleSymbols.find(characters) != std::u16string::npos;
    // Keeps the low byte, so U+F0A7 becomes U+00A7 and U+F076 becomes U+0076.
    if (reduce) characters.front() &= 0xFF;
    return &(known.texts[glyph] = {std::move(characters), reduce});
}

// A glyph that a layout feature derives from the glyph of an announced character gets that character's text.
void UnicodeRecovery::mapVariantsOfAnnouncedText(GlyphSet& unmapped, FontGlyphs& known, std::uint32_t direction) const {
    for (const std::uint32_t source : glyphsForCharacters(fUnicodeText, known.font, direction)) {
        if (unmapped.empty()) return;
        // Harvested for one source at a time, so that each variant can be traced to its character.
        const CQWFeatureHarvest harvest(QWFeatureHarvest::NewFeatureHarvest(known.font, &source, 1));
        for (std::uint64_t index = 0, count = harvest.GetNumHarvestedGlyphs(); index < count; ++index) {
            const std::uint32_t variant = harvest.GetNthHarvestedGlyph(index);
            if (variant == source || !unmapped.contains(variant)) continue;
            if (const GlyphText* text = lookupGlyphUnicode(source, known)) {
                // Copies the reduced mark along with the characters. As the variant then leaves
                // `unmapped`, the first source to reach it wins, and sources come in ascending
                // order of glyph id.
                known.texts[variant] = *text;
                unmapped.erase(variant);
            }
        }
    }
}

}  // namespace vorn
