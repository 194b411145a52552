// The year of a ferry company that does not exist, and the tables and charts that all three examples make of it.
#pragma once

#include "examples/generator/sheet.h"

namespace examples {

inline constexpr char16_t kCompany[] = u"Skerry Sound Ferries";

// The first row is the header, and the last holds the totals.
using Table = std::vector<std::vector<std::u16string>>;

Table routeTable();
Table monthTable();

// Gives the table's lower edge. In a document a cell holds a paragraph; in a worksheet it holds its text itself.
float drawTable(Sheet& sheet, emf::Node node, const emf::Box& firstRow, const Table& table, bool cellsHoldParagraphs);

void drawPassengerChart(Sheet& sheet, emf::Node node, const emf::Box& box);
void drawSeascape(Sheet& sheet, emf::Node node, const emf::Box& box);

// Gives the baseline that would follow. `firstLine` has its y on the baseline.
float drawList(Sheet& sheet, emf::Node node, const emf::Box& firstLine, const std::vector<std::vector<Run>>& items);

}  // namespace examples
