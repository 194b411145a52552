/*
 * Decodes one metafile comment record into a StructComment. parseStructComment checks the
 * signature and picks a reader by kind. The readers consume the record from the front through
 * take, so the order of the calls is the order of the bytes. A part that does not fit gives
 * nullopt, which becomes the result for the whole record. Nothing is remembered between records,
 * so pairing begins with ends is up to the caller.
 */
#include "structure/struct_comment.h"

#include <cstring>

namespace vorn {
namespace {

using Bytes = std::span<const std::byte>;

// Read as a little-endian number, so the bytes in the record are 55 4E 50 50, the text from left
// to right.
constexpr std::uint32_t kSignature = 0x50504E55;  // "UNPP"

enum class StructCommentKind : std::uint32_t {
    ExternalLink = 513,
    InternalLink = 514,
    UnicodeText = 519,
    EndUnicodeText = 520,
    BeginNode = 521,
    EndNode = 522,
    ExternalLinkFloat = 528,
    InternalLinkFloat = 529,
    Language = 532,
};

// The fixed parts of the records, as they lie in the metafile.

struct Header {
    std::uint32_t signature;
    StructCommentKind kind;
};

struct BeginNodeFields {
    std::uint32_t parentId;
    std::int32_t order;
    StructNodeInfo node;
    std::uint32_t hasContent;
    std::int32_t altTextLength;
};
// Header takes 8 bytes and the four plain fields 16, which leaves 24 for StructNodeInfo. If that
// type changes size, the fields after it would be read from the wrong place, so the build stops
// here.
static_assert(sizeof(Header) + sizeof(BeginNodeFields) == 48);

struct TextFields {
    std::uint32_t lcid;
    std::int32_t wordsBeforeText;
    std::int32_t length;
};

constexpr std::size_t kTransformBlockSize = 57;
constexpr std::size_t kTransformBlockMatrix = 8;

// What must follow a link's rectangle for the record to end in a transform block.
constexpr std::size_t kExternalLinkWithBlock = 4 + kTransformBlockSize;
// Both limits are compared with what is left after the 16 bytes of the rectangle: 61 bytes for an
// external link, 73 for an internal one.
constexpr std::size_t kInternalLinkWithBlock = 16 + kTransformBlockSize;

// Copies with memcpy because a record need not be aligned for Fields. When too little is left, the
// span stays as it was.
template <class Fields>
std::optional<Fields> take(Bytes& bytes) {
    if (bytes.size() < sizeof(Fields)) return std::nullopt;
    Fields fields;
    std::memcpy(&fields, bytes.data(), sizeof fields);
    bytes = bytes.subspan(sizeof fields);
    return fields;
}

// The end of the span counts as a terminator, and an odd last byte is ignored. The span is a copy,
// so the caller's position does not move.
std::u16string terminatedText(Bytes bytes) {
    std::u16string text;
    while (const char16_t unit = take<char16_t>(bytes).value_or(0)) text += unit;
    return text;
}

// altTextLength only tells whether there is a text; where it ends is decided by its terminator.
std::optional<StructComment> parseBeginNode(Bytes bytes) {
    const auto fields = take<BeginNodeFields>(bytes);
    if (!fields) return std::nullopt;
    return BeginNodeComment{fields->parentId, fields->order, fields->node, fields->hasContent != 0,
                            fields->altTextLength > 0 ? terminatedText(bytes) : std::u16string()};
}

template <class Comment>
std::optional<StructComment> parseText(Bytes bytes) {
    const auto fields = take<TextFields>(bytes);
    if (!fields) return std::nullopt;
    Comment comment;
    comment.lcid = fields->lcid;
    // A record without text is still valid, and its lcid is kept.
    if (fields->wordsBeforeText <= 0 || fields->length <= 0) return comment;

    // Both counts are positive here, so neither turns into a huge size. With wordsBeforeText 3 and
    // length 5 the text starts 12 bytes after the fixed fields and takes 10, so at least 22 bytes
    // must follow them.
    const std::size_t start = std::size_t{4} * fields->wordsBeforeText;
    const std::size_t size = std::size_t{2} * fields->length;
    if (start + size > bytes.size()) return std::nullopt;
    for (Bytes text = bytes.subspan(start, size); const auto unit = take<char16_t>(text);) {
        // A zero unit is left out wherever it stands; it does not end the text.
        if (*unit != 0) comment.text += *unit;
    }
    return comment;
}

std::optional<LinkArea> takeCorners(Bytes& bytes, std::size_t sizeWithBlock) {
    const auto numbers = take<std::array<std::int32_t, 4>>(bytes);
    if (!numbers) return std::nullopt;
    const auto [x0, y0, x1, y1] = *numbers;
    LinkArea::Corners corners{x0, y0, x1, y1};
    if (bytes.size() >= sizeWithBlock) {
        // The block is found from the end of the record: of its 57 bytes the first 8 are skipped
        // and the next 24 are the matrix. It is not cut from `bytes`, which still begins right
        // after the rectangle.
        Bytes matrix = bytes.last(kTransformBlockSize).subspan(kTransformBlockMatrix);
        corners.transform = take<std::array<float, 6>>(matrix);
    }
    return LinkArea{corners};
}

std::optional<LinkArea> takeBox(Bytes& bytes) {
    const auto box = take<LinkArea::Box>(bytes);
    return box ? std::optional(LinkArea{*box}) : std::nullopt;
}

// `rest` must stay a reference. The caller passes the same span that takeCorners or takeBox
// advances in the other argument, and C++ does not fix which argument is evaluated first; a copy
// could still begin at the rectangle.
std::optional<StructComment> externalLink(const std::optional<LinkArea>& area, const Bytes& rest) {
    if (!area) return std::nullopt;
    return ExternalLinkComment{*area, terminatedText(rest)};
}

std::optional<StructComment> internalLink(const std::optional<LinkArea>& area, Bytes& rest) {
    const auto target = take<PagePoint>(rest);
    if (!area || !target) return std::nullopt;
    return InternalLinkComment{*area, *target};
}

}  // namespace

std::optional<StructComment> parseStructComment(Bytes record) {
    const auto header = take<Header>(record);
    if (!header || header->signature != kSignature) return std::nullopt;
    switch (header->kind) {
        using enum StructCommentKind;
        case BeginNode: return parseBeginNode(record);
        case EndNode: return EndNodeComment();
        case UnicodeText: return parseText<UnicodeTextComment>(record);
        case Language: return parseText<LanguageComment>(record);
        case EndUnicodeText: return EndUnicodeTextComment();
        case ExternalLink: return externalLink(takeCorners(record, kExternalLinkWithBlock), record);
        case ExternalLinkFloat: return externalLink(takeBox(record), record);
        case InternalLink: return internalLink(takeCorners(record, kInternalLinkWithBlock), record);
        case InternalLinkFloat: return internalLink(takeBox(record), record);
    }
    return std::nullopt;
}

}  // namespace vorn
