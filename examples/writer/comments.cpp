/*
 * Builds the data of the comments that mark nodes, text, language and links. Each starts with the
 * 8 bytes of structComment() and appends its own fields in a fixed order. Small helpers lay out
 * the rectangles, destinations and optional transforms that the link comments share.
 */
#include "examples/writer/comments.h"

#include <cmath>

namespace emf {
namespace {

enum Kind : std::uint32_t {
    kExternalLink = 513,
    kInternalLink = 514,
    kUnicodeText = 519,
    kEndUnicodeText = 520,
    kBeginNode = 521,
    kEndNode = 522,
    kExternalLinkFloat = 528,
    kInternalLinkFloat = 529,
    kLanguage = 532,
};

// Rounds the far edges themselves, not the size: x = 10.4 with a width of 5.2 gives 10 and 16,
// where adding a rounded width would give 15.
Fields corners(const Box& area) {
    return {std::lround(area.x), std::lround(area.y), std::lround(area.x + area.width),
            std::lround(area.y + area.height)};
}

Fields cornerAndSize(const Box& area) { return Fields().f32({area.x, area.y, area.width, area.height}); }

Fields destination(const Destination& target) { return Fields{target.page}.f32({target.at.x, target.at.y}); }

// Without a transform the block is empty and adds nothing; with one it takes 8 + 6 * 4 + 25 = 57
// bytes.
Fields transformBlock(const LinkTransform& transform) {
    Fields block;
    if (!transform) return block;
    block.zeros(8);
    for (const float value : *transform) block.f32(value);
    return block.zeros(25);
}

}  // namespace

// The signature goes in without a terminating null, so the kind stands at offset 4.
Fields structComment(std::uint32_t kind) { return Fields().raw("UNPP").i32(kind); }

// The length of the alternative text counts UTF-16 units and leaves out the terminator, which is
// written even when the text is empty.
Fields beginNodeComment(const Node& node) {
    return structComment(kBeginNode)
        .i32({node.parent, node.order})
        .i32({node.id, static_cast<std::uint32_t>(node.type), 0, 0, node.level, 0})
        .i32({node.content, std::ssize(node.altText)})
        .utf16(node.altText)
        .u16(0);
}

Fields endNodeComment() { return structComment(kEndNode); }

Fields unicodeTextComment(std::u16string_view text, std::uint32_t lcid) {
    // An offset of 0 would mean "no text", so one unused word stands before it.
    return structComment(kUnicodeText).i32({lcid, 1, std::ssize(text), 0}).utf16(text);
}

Fields endUnicodeTextComment() { return structComment(kEndUnicodeText); }

Fields languageComment(std::uint32_t lcid) { return structComment(kLanguage).i32({lcid, 0, 0}); }

Fields externalLinkFloatComment(const Box& area, std::u16string_view target) {
    return structComment(kExternalLinkFloat).raw(cornerAndSize(area)).utf16(target).u16(0);
}

Fields internalLinkFloatComment(const Box& area, const Destination& target) {
    return structComment(kInternalLinkFloat).raw(cornerAndSize(area)).raw(destination(target));
}

Fields externalLinkComment(const Box& area, std::u16string_view target, const LinkTransform& transform) {
    return structComment(kExternalLink).raw(corners(area)).utf16(target).u16(0).raw(transformBlock(transform));
}

Fields internalLinkComment(const Box& area, const Destination& target, const LinkTransform& transform) {
    return structComment(kInternalLink)
        .raw(corners(area))
        .raw(destination(target))
        .zeros(4)
        .raw(transformBlock(transform));
}

}  // namespace emf
