/*
 * Sets made-up text on a sheet and keeps the two things that tie runs together: the pen, fAt, and
 * the last node number given out. Blocks hang under the document's node, which wordExport opens
 * around the pages, and other nodes under whichever node is open, so each begin needs its end. The
 * words come from a generator with its default seed and repeat from run to run.
 */
#include "bench/typist.h"

#include "platform/text.h"

namespace bench {
namespace {

constexpr std::u16string_view kWords[] = {u"anchor",  u"berth",    u"capital", u"channel", u"charter", u"customs",
                                          u"deficit", u"estimate", u"export",  u"income",  u"invoice", u"market",
                                          u"outlook", u"profit",   u"supply",  u"tariff",  u"traffic", u"voyage"};

}  // namespace

std::u16string number(int value) { return vorn::platform::fromUtf8(std::to_string(value)); }

examples::Json wordExport(const examples::Json& pages, const examples::Json& outline) {
    auto calls = examples::Json::array({examples::beginNodeCall(kDocumentNode, emf::NodeType::Sect)});
    calls.insert(calls.end(), pages.begin(), pages.end());
    calls.push_back(examples::endNodeCall());
    // Bookmarks follow the end of the document's node, so they stand outside it.
    calls.insert(calls.end(), outline.begin(), outline.end());
    return {{"application", "word"}, {"calls", calls}};
}

std::u16string Typist::words(int count) {
    std::u16string text;
    for (int i = 0; i < count; ++i) text.append(kWords[fRandom() % std::size(kWords)]).push_back(u' ');
    return text;
}

// Overwrites the parent, id and order of the node it is given and keeps the rest, such as type and
// level. Numbers start after kDocumentNode, so the first node is 2.
void Typist::beginBlock(emf::Node node) {
    node.parent = kDocumentNode;
    node.id = node.order = ++fLastId;
    fSheet.begin(node);
}

void Typist::begin(emf::NodeType type) { fSheet.begin({.type = type, .id = ++fLastId}); }

// Sets the text on the pen's baseline, moves the pen past it and gives the area covered, which
// link needs. At size 11 on baseline 104 the area runs from 93 to 107.3.
emf::Box Typist::write(std::u16string_view text, const emf::Font& font, std::uint32_t language) {
    fSheet.font(font).language(language);
    const emf::Box area{fAt.x, fAt.y - font.size, fSheet.write(fAt, text, font), font.size * 1.3f};
    fAt.x += area.width;
    return area;
}

// Leaves the pen in place, so text that follows on the same line would start at the same point.
void Typist::writeGlyphs(std::u16string_view text, const emf::Font& font) {
    fSheet.font(font).language(emf::kEnglish);
    fSheet.writeGlyphs(fAt, text, font);
}

void Typist::listItem(int ordinal, int wordCount) {
    begin(emf::NodeType::LI);
    begin(emf::NodeType::LBody);
    write(number(ordinal) + u".");
    // Word sets the tab after a label as a space in Arial, whether that is installed or not.
    constexpr float kSpace[] = {3};
    // The space is given a width of 3, and the pen moves by that same amount.
    fSheet.font({.face = u"Arial"}).language(emf::kEnglish).text(fAt, u" ", kSpace);
    fAt.x += kSpace[0];
    write(words(wordCount), {.face = u"Liberation Serif", .italic = true});
    end();
    end();
}

void Typist::table(emf::Point at, int rows, int columns, emf::Point pitch) {
    beginBlock({.type = emf::NodeType::Table});
    for (int row = 0; row < rows; ++row) {
        begin(emf::NodeType::TR);
        for (int column = 0; column < columns; ++column) {
            begin(emf::NodeType::TD);
            begin(emf::NodeType::P);
            // Cells are placed by the pitch alone; a word wider than its column would run into the
            // next.
            moveTo({at.x + pitch.x * column, at.y + pitch.y * row});
            write(words(1));
            end();
            end();
        }
        end();
    }
    end();
}

}  // namespace bench
