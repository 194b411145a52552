#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <vector>

#include "standins/suite/qw/face.h"

namespace qw {

// A face, or a part of it, in the form that a PDF embeds: a TrueType file or a bare CFF table.
struct FontProgram {
    std::vector<std::byte> bytes;
    bool isSubset = false;
    // For each glyph that the program holds, by its id in the face, the number that selects it: its new glyph id, or
    // its CID when the program is a CID-keyed CFF.
    std::map<GlyphId, unsigned> selectors;
};

// The given glyphs and what they are built from; the whole face when it may not, or cannot, be cut down.
FontProgram makeFontProgram(const Face& face, const std::set<GlyphId>& glyphs);

}  // namespace qw
