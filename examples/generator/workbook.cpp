/*
 * Makes a workbook of two worksheets with tables and one chart sheet, each a single landscape
 * page. landscapePage() gives a page its header and title, and the functions built on it add the
 * content. writeWorkbook() wraps each page in a node of the sheet's type and describes the sheets
 * together at the end.
 */
#include "examples/generator/example.h"

namespace examples {
namespace {

using emf::NodeType;

constexpr float kLeft = 54, kWidth = 684;

Sheet landscapePage(std::u16string_view title) {
    Sheet sheet(792, 612);
    sheet.begin(NodeType::Header);
    sheet.write({kLeft, 44}, kCompany, sans(9, kGray));
    sheet.end();
    sheet.tagged({}, {kLeft, 92}, title, sans(20, kNavy, true));
    return sheet;
}

Sheet tablePage(std::u16string_view title, const Table& table) {
    Sheet sheet = landscapePage(title);
    drawTable(sheet, {}, {kLeft, 112, kWidth, 28}, table, false);
    return sheet;
}

Sheet chartPage() {
    Sheet sheet = landscapePage(u"Passengers through the year");
    drawPassengerChart(sheet, {}, {kLeft, 116, kWidth, 430});
    return sheet;
}

}  // namespace

void writeWorkbook(Example example) {
    Json sheets = Json::array();
    const auto add = [&](const char* name, NodeType type, const Sheet& page) {
        // The node's id is the sheet's place counted from 1, so it has to be worked out before
        // push_back() adds the sheet.
        const Json calls{beginNodeCall(int(sheets.size()) + 1, type), example.page(page), endNodeCall()};
        sheets.push_back({{"name", name}, {"chart", type == NodeType::Chartsheet}, {"calls", calls}});
    };
    add("Routes", NodeType::Worksheet, tablePage(u"Service by route, 2024", routeTable()));
    add("Months", NodeType::Worksheet, tablePage(u"Passengers by month", monthTable()));
    add("Chart", NodeType::Chartsheet, chartPage());
    example.describe({{"application", "excel"}, {"fullName", "C:\\Reports\\Traffic 2024.xlsx"}, {"sheets", sheets}});
}

}  // namespace examples
