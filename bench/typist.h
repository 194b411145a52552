#pragma once

#include <random>

#include "examples/generator/example.h"

namespace bench {

inline constexpr int kDocumentNode = 1;

inline emf::Font serif(float size = 11) { return {.face = u"Liberation Serif", .size = size}; }
inline emf::Font boldSerif(float size = 11) { return {.face = u"Liberation Serif", .size = size, .bold = true}; }

std::u16string number(int value);

// The description of a Word export whose `pages` lie in one node, kDocumentNode.
examples::Json wordExport(const examples::Json& pages, const examples::Json& outline = examples::Json::array());

// Makes up text and sets it, run after run. Nodes are numbered through the whole document.
class Typist {
public:
    std::u16string words(int count);

    void startPage(float width = 612, float height = 792) { fSheet = examples::Sheet(width, height); }
    examples::Sheet& sheet() { return fSheet; }

    void beginBlock(emf::Node node = {});  // A kid of the document's node.
    void begin(emf::NodeType type);        // A kid of the enclosing node.
    void end() { fSheet.end(); }

    void moveTo(emf::Point at) { fAt = at; }
    emf::Box write(std::u16string_view text, const emf::Font& font = serif(), std::uint32_t language = emf::kEnglish);
    void writeGlyphs(std::u16string_view text, const emf::Font& font = serif());

    template <class Target>
    void link(std::u16string_view text, const Target& target) {
        begin(emf::NodeType::Link);
        fSheet.link(write(text), target);
        end();
    }

    void listItem(int ordinal, int wordCount);

    // Cells of one word each, `pitch` apart.
    void table(emf::Point at, int rows, int columns, emf::Point pitch);

private:
    examples::Sheet fSheet;
    emf::Point fAt;
    int fLastId = kDocumentNode;
    std::minstd_rand fRandom;
};

}  // namespace bench
