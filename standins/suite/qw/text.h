#pragma once

#include <span>
#include <string>
#include <vector>

#include "interfaces/qw/text.h"
#include "standins/suite/qw/font.h"

namespace qw {

using Glyph = vorn::QWGlyphRecord;

// A run of glyphs of one font. The matrix takes a glyph from ems, with y upwards, to user space, where it is then
// moved to the glyph's own position.
class Text final : public vusk::Object {
public:
    // `characters` holds the text of each glyph; where it has none, the font says what the glyph stands for.
    Text(vusk::Ref<Font> font, const vorn::QWMatrix& matrix, std::vector<Glyph> glyphs,
         std::vector<std::u16string> characters = {});
    ~Text() override;

    const vusk::Ref<Font>& font() const { return fFont; }
    const vorn::QWMatrix& matrix() const { return fMatrix; }
    std::span<const Glyph> glyphs() const { return fGlyphs; }
    std::u16string charactersOf(std::size_t index) const;

    // The matrix with the slant of a synthetic italic in it.
    vorn::QWMatrix drawingMatrix() const;
    // In user space; to be filled by the non-zero winding rule.
    void outline(OutlineSink& sink) const;

private:
    static const vusk::Class& objectClass();

    vusk::Ref<Font> fFont;
    vorn::QWMatrix fMatrix;
    std::vector<Glyph> fGlyphs;
    std::vector<std::u16string> fCharacters;
    // Made when they are first lent through the text's methods.
    vorn::VUSKSharedBuffer fLentGlyphs = nullptr;
    vusk::Ref<Encoding> fLentEncoding;
};

class TextList final : public vusk::Object {
public:
    TextList();

    void add(vusk::Ref<Text> text) { fTexts.push_back(std::move(text)); }
    const std::vector<vusk::Ref<Text>>& texts() const { return fTexts; }

private:
    std::vector<vusk::Ref<Text>> fTexts;
};

}  // namespace qw
