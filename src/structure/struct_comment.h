// The comments in a page's metafile through which Office tells what the drawing means. Rectangles and points are in
// points from the page's top-left corner, y downwards.
#pragma once

#include <vorn/office/export_records.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace vorn {

inline constexpr std::uint32_t kRootParent = 0;
inline constexpr std::uint32_t kEnclosingParent = 0xFFFFFFFF;
inline constexpr std::int32_t kPlaceAtOnce = -1;
inline constexpr std::int32_t kNoNodeId = -1;

struct BeginNodeComment {
    std::uint32_t parentId = kEnclosingParent;
    std::int32_t order = kPlaceAtOnce;
    StructNodeInfo node{kNoNodeId};
    bool hasContent = true;  // Only a node with content is closed by an end.
    std::u16string altText;
};

struct EndNodeComment {};

// The text and the language of what is drawn next.
struct UnicodeTextComment {
    std::uint32_t lcid = 0;
    std::u16string text;
};

struct LanguageComment : UnicodeTextComment {};

struct EndUnicodeTextComment {};

struct LinkArea {
    // With a transform the corners map to PDF page coordinates as they stand.
    struct Corners {
        std::int32_t x0, y0, x1, y1;
        std::optional<std::array<float, 6>> transform;
    };
    struct Box {
        float x, y, width, height;
    };

    std::variant<Corners, Box> shape;
};

struct PagePoint {
    std::uint32_t pageIndex;  // From 0, among the pages that Office delivered.
    float x, y;
};

struct ExternalLinkComment {
    LinkArea area;
    std::u16string target;
};

struct InternalLinkComment {
    LinkArea area;
    PagePoint target;
};

using StructComment = std::variant<BeginNodeComment, EndNodeComment, UnicodeTextComment, LanguageComment,
                                   EndUnicodeTextComment, ExternalLinkComment, InternalLinkComment>;

// Nothing for a comment of another producer, of a kind that is not read, or too short for what it says it holds.
// A text without its terminator ends with the record.
std::optional<StructComment> parseStructComment(std::span<const std::byte> record);

}  // namespace vorn
