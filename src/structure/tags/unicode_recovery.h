#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "clients/font/text.h"

namespace vorn {

// Office draws much of its text as bare glyph ids, and announces the real text beforehand. This gives each glyph of
// such a run the characters that it stands for, so that the PDF's text can be searched, copied and read aloud.
class UnicodeRecovery {
public:
    // PDF/A-2a and PDF/A-3a allow no private-use characters, so Word's four common bullets get plain codes instead.
    void setConformanceLevelA(bool levelA) { fConformanceLevelA = levelA; }
    bool isConformanceLevelA() const { return fConformanceLevelA; }

    // Adds to the announced text. Units that are 0 are skipped.
    void announceUnicodeText(std::u16string_view text);
    bool isUnicodeTextPending() const { return fUnicodeTextPending; }
    // At the end of the announced text, before a page is tried again, and before a new pass.
    void clearUnicodeText();

    // An equal list whose texts carry their characters. Empty when the given list is to be passed on as it is.
    CQWTextList recoverRunUnicode(VUSKContainer textList);

private:
    using GlyphSet = std::set<std::uint32_t>;

    struct GlyphText {
        std::u16string characters;
        bool reducedSymbol = false;
    };

    struct FontGlyphs {
        CQWFontDict font;  // Held so that no other font can come to have its address.
        std::unordered_map<std::uint32_t, GlyphText> texts;
    };

    // True when the run is to be rebuilt; each of its glyphs then has an entry.
    bool mapGlyphsToText(std::span<const std::uint32_t> glyphs, FontGlyphs& known, std::uint32_t direction) const;
    // From the font alone. Null when it does not explain the glyph.
    const GlyphText* lookupGlyphUnicode(std::uint32_t glyph, FontGlyphs& known) const;
    void mapVariantsOfAnnouncedText(GlyphSet& unmapped, FontGlyphs& known, std::uint32_t direction) const;

    std::u16string fUnicodeText;
    bool fUnicodeTextPending = false;
    bool fConformanceLevelA = false;
    std::map<QWObject, FontGlyphs> fGlyphMap;
};

}  // namespace vorn
