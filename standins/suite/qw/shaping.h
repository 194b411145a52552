// Scripts whose glyphs depend on their neighbours: Arabic, the Indic ones, Thai, pointed Hebrew and the like.
#pragma once

#include "standins/suite/qw/font_set.h"

namespace qw {

// Lengths are in ems, from the word's left end and with y upwards.
struct ShapedWord {
    struct Part {
        GlyphId glyph;
        double x, y;
        std::u16string characters;  // Its share of the word's text; never empty.
    };

    std::vector<Part> parts;  // From left to right.
    double advance = 0;
};

// `mapped` is what `FontSet::map` made of `text`. The characters of each word in such a script become one entry.
void shapeWords(std::vector<MappedCharacter>& mapped, std::u16string_view text);

}  // namespace qw
