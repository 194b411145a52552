// The look of a run of text, and the style attributes that tell it to assistive software.
#pragma once

#include <map>
#include <string>

#include "host/tag_refinement.h"
#include "structure/target.h"

namespace vorn {

struct TextStyleRecord {
    std::string fontName;
    float size = 0;
    bool italic = false;
    bool bold = false;
    std::string color;  // "rgb(255,0,0)"
    host::Object font;

    bool operator==(const TextStyleRecord&) const = default;
};

struct ColorKeyLess {
    bool operator()(const host::ColorValue& left, const host::ColorValue& right) const;
};

// Colours as the host has converted them, in the form of TextStyleRecord::color.
using RgbColorCache = std::map<host::ColorValue, std::string, ColorKeyLess>;

// The default record when the host raises.
TextStyleRecord BuildTextStyleRecord(const host::TextElement& text, int run, RgbColorCache& colors);

// In degrees; 0 for a matrix that only scales and turns.
host::Fixed TextMatrixShearAngle(const host::Matrix& matrix);

void WriteTextStyleAttributes(host::StyleAttributes attributes, const TextStyleRecord& style);

// Where the refinement makes its elements.
struct RefinementTarget {
    const TargetDocument& document;
    const TargetPage& page;
    host::TagRefinement refinement;
};

// Both indexes are those after which the new thing goes.
struct StyledElementPlace {
    host::StructElement parent;
    int kidIndex;
    int contentIndex;  // In the page content.
};

// Makes an element with the style's attributes, whose marked content is a new container around `content`.
host::StructElement CreateStyledElement(const RefinementTarget& target, host::Atom role, const host::Content& content,
                                        const TextStyleRecord& style, const StyledElementPlace& place);

}  // namespace vorn
