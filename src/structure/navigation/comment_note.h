#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vorn {

// One comment of a Word document, on its way to becoming a note annotation.
struct CommentNoteRecord {
    static constexpr float kExtent = 20.0f;

    std::u16string author;
    std::u16string text;
    double date = 0;             // An automation date, in local time.
    std::int32_t pageIndex = 0;  // From 0, among the pages of the PDF.
    std::int32_t colorIndex = 0;
    std::int32_t open = 0;  // -1 or 0.
    float x = 0;            // Points from the page's left edge.
    float y = 0;            // Points down from the page's top edge.
    float height = kExtent;
    float width = kExtent;
};

// By page index; each list is in the document's order.
using CommentNoteMap = std::map<std::int32_t, std::vector<CommentNoteRecord>>;

}  // namespace vorn
