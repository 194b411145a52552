// What Office would tell the exporter about one document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace office {

enum class Kind : std::uint32_t { Word = 1, Excel = 2, PowerPoint = 3 };

struct Page {
    std::filesystem::path file;  // Read when the page is exported, unless `bytes` holds the metafile.
    std::vector<std::byte> bytes;
};

struct BeginNode {
    std::int32_t id = -1;
    std::uint32_t type = 0;
    std::int32_t level = 0;
    std::int32_t parent = 0;
    std::int32_t order = 0;
    bool content = false;
};

struct EndNode {};

struct Outline {
    std::int32_t id = -1;
    std::int32_t parent = 0;
    std::u16string title;
    std::int32_t page = 0;  // From 0.
    float x = 0;
    float y = 0;
};

using Call = std::variant<Page, BeginNode, EndNode, Outline>;
using Calls = std::vector<Call>;

struct Comment {
    std::u16string author;
    std::u16string text;
    double date = 0;        // An automation date.
    std::int32_t page = 1;  // From 1, as Word counts.
    float x = 0;
    float y = 0;
    std::int32_t color = 6;  // The colour and the open flag are the add-in's settings for the author.
    bool open = false;
};

struct Sheet {
    std::u16string name;
    bool visible = true;
    bool chart = false;
    bool isProtected = false;
    Calls calls;
};

struct Slide {
    bool hidden = false;
    Calls calls;
};

struct Description {
    Kind application = Kind::Word;
    std::u16string fullName;
    std::u16string hyperlinkBase;

    // Word.
    Calls calls;
    std::vector<Comment> comments;
    std::u16string documentString;  // What the refinement compares font names with; empty for none.

    // Excel.
    bool isProtected = false;
    std::vector<Sheet> sheets;

    // PowerPoint.
    std::vector<Slide> slides;
};

inline std::int32_t countPages(const Calls& calls) {
    std::int32_t pages = 0;
    for (const Call& call : calls) pages += std::holds_alternative<Page>(call);
    return pages;
}

}  // namespace office
