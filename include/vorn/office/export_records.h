// The records that Office passes to its exporter.
#pragma once

#include <cstddef>
#include <cstdint>

enum class StructNodeType : std::uint32_t {
    Paragraph = 0,
    Figure = 1,
    Article = 2,
    Heading = 3,
    Table = 4,
    TableRow = 5,
    TableCell = 6,
    TableHeaderCell = 7,
    List = 8,
    ListItem = 9,
    ListBody = 10,
    Section = 11,
    Page = 12,
    Toc = 13,
    TocItem = 14,
    Link = 15,
    Reference = 16,
    Footnote = 17,
    Endnote = 18,
    TextBox = 19,
    Header = 20,
    Footer = 21,
    InlineShape = 22,
    Annotation = 23,
    SpanBlock = 24,
    LinkObjectReference = 25,
    Artifact = 26,
    Span = 27,
    Workbook = 28,
    Worksheet = 29,
    Macrosheet = 30,
    Chartsheet = 31,
    Dialogsheet = 32,
    Slide = 33,
    Chart = 34,
    Diagram = 35,
};

// Also found inside the comments of a page's metafile.
struct StructNodeInfo {
    std::int32_t id;  // -1 for none.
    StructNodeType type;
    std::uint32_t unread8[2];
    std::int32_t headingLevel;
    std::uint32_t unread20;
};
static_assert(sizeof(StructNodeInfo) == 24 && offsetof(StructNodeInfo, type) == 4 &&
              offsetof(StructNodeInfo, headingLevel) == 16);

struct OutlineEntry {
    std::int32_t id;      // -1 for an entry that will have no children.
    char16_t title[256];  // Ends at its first NUL, or after the last unit.
    std::int32_t pageIndex;
    float x;  // Points from the page's left edge.
    float y;  // Points down from the page's top edge.
    float unread528;
};
static_assert(sizeof(OutlineEntry) == 532 && offsetof(OutlineEntry, title) == 4 &&
              offsetof(OutlineEntry, pageIndex) == 516 && offsetof(OutlineEntry, x) == 520 &&
              offsetof(OutlineEntry, y) == 524);
