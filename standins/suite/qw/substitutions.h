#pragma once

#include <map>
#include <string>
#include <vector>

#include "standins/suite/qw/face.h"
#include "standins/suite/qw/table_reader.h"

namespace qw {

// One way in which a layout feature makes a glyph.
struct Substitution {
    std::vector<GlyphId> sources;  // Several for a ligature.
    std::string featureTag;
};

// By the glyph that they make.
using Substitutions = std::multimap<GlyphId, Substitution>;

// The single, alternate and ligature substitutions of a GSUB table. HarfBuzz applies them but cannot list them.
Substitutions readSubstitutions(TableReader gsub);

}  // namespace qw
