// The comments by which Office tells what the drawing on a page means. Each function gives one comment's data.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "examples/writer/fields.h"

namespace emf {

// In points from the page's top-left corner, y downwards.
struct Point {
    float x = 0, y = 0;
};

struct Box {
    float x = 0, y = 0, width = 0, height = 0;
};

// clang-format off
enum class NodeType : std::uint32_t {
    P, Figure, Art, Heading, Table, TR, TD, TH, L, LI, LBody, Sect, Page, TOC, TOCI, Link, Reference, Footnote, Endnote,
    TextBox, Header, Footer, InlineShape, Annotation, SpanBlock, LinkObjR, Artifact, Span, Workbook, Worksheet,
    Macrosheet, Chartsheet, Dialogsheet, Slide, Chart, Diagram
};
// clang-format on

inline constexpr int kRoot = 0;
inline constexpr int kEnclosingNode = -1;
inline constexpr std::uint32_t kEnglish = 1033;

struct Node {
    NodeType type = NodeType::P;
    int id = -1;
    int parent = kEnclosingNode;
    int order = -1;  // Among the parent's kids; -1 places the node at once.
    int level = 0;   // Of a heading.
    bool content = true;
    std::u16string altText;
};

struct Destination {
    std::uint32_t page = 0;  // Counts from 0.
    Point at;
};

// Maps a link's rectangle straight to PDF page coordinates.
using LinkTransform = std::optional<std::array<float, 6>>;

Fields structComment(std::uint32_t kind);  // The signature and the kind alone.

Fields beginNodeComment(const Node& node);
Fields endNodeComment();
Fields unicodeTextComment(std::u16string_view text, std::uint32_t lcid = kEnglish);
Fields endUnicodeTextComment();
Fields languageComment(std::uint32_t lcid);
Fields externalLinkFloatComment(const Box& area, std::u16string_view target);
Fields internalLinkFloatComment(const Box& area, const Destination& target);

// These two round the rectangle to whole points.
Fields externalLinkComment(const Box& area, std::u16string_view target, const LinkTransform& transform = {});
Fields internalLinkComment(const Box& area, const Destination& target, const LinkTransform& transform = {});

}  // namespace emf
