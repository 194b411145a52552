#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "standins/suite/qw/font_program.h"
#include "standins/suite/sollux/pdf_objects.h"

namespace sollux {

// The composite font through which one document uses one face.
//
// Each pairing of a glyph and a text gets a code of its own, so the ToUnicode map is right even where one glyph stands
// for several characters. Pages are written with those codes long before the subset, and its glyph ids, can be known.
class EmbeddedFont {
public:
    struct Code {
        std::uint16_t value = 0;
        float width = 0;  // In ems, rounded as the dictionary has it.
    };

    EmbeddedFont(std::shared_ptr<const qw::Face> face, const PdfObjects& objects);

    const qw::Face& face() const { return *fFace; }
    // Empty until `commit`.
    HostObject dictionary() const { return fDictionary; }

    Code codeFor(qw::GlyphId glyph, const std::u16string& text);

    // Embeds the glyphs that have been used, and completes the dictionary.
    void commit() const;

private:
    int widthOf(qw::GlyphId glyph) const;
    HostObject widths(std::span<const unsigned> cids) const;
    HostObject descriptor(const std::string& name, const qw::FontProgram& program,
                          std::span<const unsigned> cids) const;
    HostObject systemInfo() const;
    HostObject textStream(const std::string& text, HostObject attributes) const;

    std::shared_ptr<const qw::Face> fFace;
    PdfObjects fObjects;
    HostObject fDictionary;
    // By glyph, and then by text.
    std::vector<std::map<std::u16string, Code>> fCodes;
    // By code, from code 1 on.
    std::vector<qw::GlyphId> fGlyphs;
    std::vector<std::u16string> fTexts;
};

}  // namespace sollux
