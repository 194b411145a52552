#pragma once

#include <memory>
#include <string>

#include "standins/suite/qw/face.h"
#include "standins/suite/qw/font_request.h"
#include "standins/suite/qw/handles.h"
#include "standins/suite/qw/symbols.h"

namespace qw {

// A face as it answers one request.
//
// A font's glyph ids are those of its face, and further ones beyond them that each stand for a single character: one
// that the face lacks, or that shares its glyph with another. So the text of a glyph is always the character that it
// was asked for by, even when nothing but the glyph ids is passed on.
class Font final : public vusk::Object {
public:
    Font(FontRequest request, std::shared_ptr<const Face> face);

    const FontRequest& request() const { return fRequest; }
    const Face& face() const { return *fFace; }
    const std::shared_ptr<const Face>& sharedFace() const { return fFace; }

    // The face is not the one that was named, so glyph indexes meant for that one may show other letters.
    bool isSubstitute() const { return fSubstitute; }
    bool hasSyntheticBold() const;
    bool hasSyntheticItalic() const;

    // What a character of a text in this font stands for. Only symbol fonts change it.
    char32_t meaningOf(char32_t character) const;
    bool covers(char32_t character) const;
    // The glyph of the face; 0 when it has none.
    GlyphId mappedGlyph(char32_t character) const;
    // Never 0: a character that the face lacks has an id too, and is drawn as a box.
    GlyphId glyphFor(char32_t character) const;

    // The id stands for a character that the face lacks.
    bool isMissing(GlyphId glyph) const;
    // The glyph of the face that draws an id.
    GlyphId faceGlyph(GlyphId glyph) const;
    double advance(GlyphId glyph) const;  // In ems.

    // The character that the glyph stands for by itself; empty for one that only layout features reach.
    std::u16string translate(GlyphId glyph) const;
    // As translate, but layout features are followed back too. U+FFFD when nothing explains the glyph.
    std::u16string textOf(GlyphId glyph) const;

private:
    GlyphId missingGlyph() const;

    FontRequest fRequest;
    std::shared_ptr<const Face> fFace;
    bool fSubstitute;
    SymbolSet fSymbols;
};

}  // namespace qw
