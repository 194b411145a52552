// Turns chosen cells of a table into header cells with a scope.
#pragma once

#include "host/structure.h"

namespace vorn {

struct TableHeaders {
    bool skipHeaderRow = false;  // Overrules `headerRow`.
    bool headerRow = false;      // The cells of the first row head their columns.
    bool firstColumn = false;    // The first cell of every other row heads that row.
    bool lastColumn = false;     // And so does the last.
};

// Every element in the table is a row, and every element in a row is a cell.
void UpdateTableHeaderCells(host::Document document, host::StructElement table, TableHeaders headers);

void MakeHeaderCell(host::Document document, host::StructElement cell, host::Atom scope);

}  // namespace vorn
