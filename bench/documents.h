// The exports that the benchmark converts. The same size always gives the same files.
#pragma once

#include "examples/generator/example.h"

namespace bench {

// A Word document with a chapter on each page: a heading with its bookmark, four paragraphs of glyph-index text, three
// languages, two links, a list, a table and a picture, between a running head and foot. A page is some 38 kB.
void writeChapters(examples::Example example, int pages);

// One page that holds `count` of one thing.
void writeTableCells(examples::Example example, int count);
void writeListItems(examples::Example example, int count);
void writeLinks(examples::Example example, int count);
void writeBoldRuns(examples::Example example, int count);  // All in one paragraph.
void writeBookmarks(examples::Example example, int count);

// A workbook with one small table on each sheet.
void writeSheets(examples::Example example, int count);

// A Word document of one page, which holds the drawing of the example report's second page `times` over. Some 34 kB
// each time.
void writeRepeatedPage(const std::filesystem::path& folder, int times);

}  // namespace bench
