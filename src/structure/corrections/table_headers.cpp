/*
 * Walks a table row by row and picks header cells by position: the first row by a flag that is
 * dropped after it, the outer columns by comparing addresses within the row's list.
 */
#include "structure/corrections/table_headers.h"

#include "host/frame.h"
#include "structure/corrections/element_queries.h"

namespace vorn {

void UpdateTableHeaderCells(host::Document document, host::StructElement table, TableHeaders headers) {
    host::guarded([&] {
        bool isHeaderRow = headers.headerRow && !headers.skipHeaderRow;
        for (const host::StructElement& row : ElementKidsOf(table)) {
            const std::vector<host::StructElement> cells = ElementKidsOf(row);
            for (const host::StructElement& cell : cells) {
                const bool headsRow =
                    (headers.firstColumn && &cell == &cells.front()) || (headers.lastColumn && &cell == &cells.back());
                // The header row wins where both apply, so the corner cell gets the scope Column.
                // With that row skipped, the corner cell can still head its row.
                if (isHeaderRow || headsRow) MakeHeaderCell(document, cell, isHeaderRow ? "Column"_atom : "Row"_atom);
            }
            isHeaderRow = false;
        }
    });
}

void MakeHeaderCell(host::Document document, host::StructElement cell, host::Atom scope) {
    host::guarded([&] {
        const host::Object attributes = host::newAttributeObject(document, "Table"_atom);
        attributes.put("Scope"_atom, document.objects().newName(scope));
        cell.addAttributes(attributes);
        cell.setRole("TH"_atom);
    });
}

}  // namespace vorn
