/*
 * Makes documents that hold many of one thing, so that the cost of that thing can be seen as the
 * count grows. Most go onto one large page, where placeOf gives the position for an index and
 * finish saves the sheet and describes the export. Lists, links and bold runs share writeBlock,
 * which wraps all items in one block; bookmarks open a block for each heading. Sheets are the
 * exception, with a page of normal size for each and a workbook's description.
 */
#include "bench/documents.h"
#include "bench/typist.h"

namespace bench {
namespace {

using examples::Json;

// Things stand in a grid on a page that is large enough for 20,000 of them.
constexpr float kPageSize = 7200;
constexpr int kColumns = 50;
constexpr emf::Point kPitch{140, 16};

// Fills the grid row by row: index 51 is column 1 of row 1, at (212, 88). Item 20,000 stands at
// (6932, 6456), still inside the page.
emf::Point placeOf(int index) { return {72 + kPitch.x * (index % kColumns), 72 + kPitch.y * (index / kColumns)}; }

Typist onLargePage() {
    Typist typist;
    typist.startPage(kPageSize, kPageSize);
    return typist;
}

void finish(examples::Example& example, Typist& typist, const Json& outline = Json::array()) {
    example.describe(wordExport(Json::array({example.page(typist.sheet())}), outline));
}

// One block, with `item` called for each place in the grid.
void writeBlock(examples::Example& example, emf::NodeType type, int count, void (*item)(Typist&, int index)) {
    Typist typist = onLargePage();
    typist.beginBlock({.type = type});
    for (int index = 0; index < count; ++index) {
        // The pen is set anew for each item, so the width of the one before has no effect on the
        // grid.
        typist.moveTo(placeOf(index));
        item(typist, index);
    }
    typist.end();
    finish(example, typist);
}

}  // namespace

void writeTableCells(examples::Example example, int count) {
    Typist typist = onLargePage();
    // The division drops a remainder, so `count` should be a multiple of 50: 2,000 cells make 40
    // rows.
    typist.table(placeOf(0), count / kColumns, kColumns, kPitch);
    finish(example, typist);
}

void writeListItems(examples::Example example, int count) {
    writeBlock(example, emf::NodeType::L, count, [](Typist& typist, int index) { typist.listItem(index + 1, 2); });
}

void writeLinks(examples::Example example, int count) {
    writeBlock(example, emf::NodeType::P, count, [](Typist& typist, int index) {
        // Odd links lead to a place on this same page, link 7 to the place of item 3; even ones
        // each get an address of their own.
        if (index % 2)
            typist.link(typist.words(1), emf::Destination{0, placeOf(index / 2)});
        else
            typist.link(typist.words(1), u"https://example.org/" + number(index));
    });
}

void writeBoldRuns(examples::Example example, int count) {
    writeBlock(example, emf::NodeType::P, count, [](Typist& typist, int) {
        typist.write(typist.words(1));
        typist.write(typist.words(1), boldSerif());
    });
}

void writeBookmarks(examples::Example example, int count) {
    Typist typist = onLargePage();
    Json outline;
    for (int index = 0; index < count; ++index) {
        const std::u16string title = typist.words(2);
        typist.beginBlock({.type = emf::NodeType::Heading, .level = index % 2 + 1});
        typist.moveTo(placeOf(index));
        typist.write(title, boldSerif());
        typist.end();
        // Bookmarks come in pairs that match the heading levels. An even index is at the top, with
        // parent 0; an odd one takes the bookmark just before it as parent, so index 3 has id 4
        // and parent 3.
        outline.push_back(examples::outlineCall(index + 1, index % 2 ? index : 0, title, {0, placeOf(index)}));
    }
    finish(example, typist, outline);
}

void writeSheets(examples::Example example, int count) {
    Typist typist;
    Json sheets;
    for (int index = 0; index < count; ++index) {
        typist.startPage();
        typist.table(placeOf(0), 4, 3, kPitch);
        // The worksheet takes the id kDocumentNode because Typist hangs its blocks, here the
        // table, under that id.
        const Json calls = Json::array({examples::beginNodeCall(kDocumentNode, emf::NodeType::Worksheet),
                                        example.page(typist.sheet()), examples::endNodeCall()});
        sheets.push_back({{"name", "Sheet " + std::to_string(index + 1)}, {"calls", calls}});
    }
    example.describe({{"application", "excel"}, {"sheets", sheets}});
}

}  // namespace bench
