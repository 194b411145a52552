/*
 * Holds the report's sample figures and draws them as tables, a bar chart, a seascape and bulleted
 * lists. Each drawing opens a tagged node on the sheet, paints inside it and closes it, and takes
 * its measures from the box it is given, so it scales with that box. The table and the list give
 * back the height at which they stopped, so that a caller can go on below them.
 */
#include "examples/generator/figures.h"

#include <cmath>

#include "platform/text.h"

namespace examples {
namespace {

using emf::NodeType;

struct Month {
    std::u16string_view name;
    int lastYear, thisYear;  // Thousands of passengers.
};

constexpr Month kMonths[] = {{u"January", 52, 55}, {u"February", 50, 56}, {u"March", 63, 70},
                             {u"April", 84, 91},   {u"May", 108, 121},    {u"June", 137, 152},
                             {u"July", 166, 184},  {u"August", 171, 189}, {u"September", 118, 131},
                             {u"October", 86, 94}, {u"November", 60, 66}, {u"December", 65, 75}};

// Puts in commas from the right: 1284000 has seven digits, so they go in at 4 and then at 1,
// giving 1,284,000. The position is signed, so that a short number makes it negative or zero and
// skips the loop. A minus sign would be counted as a digit, so values must not be negative.
std::u16string number(int value) {
    std::string digits = std::to_string(value);
    for (auto place = std::ssize(digits) - 3; place > 0; place -= 3) digits.insert(place, 1, ',');
    return vorn::platform::fromUtf8(digits);
}

// January's 52 and 55 give 105.8, rounded to 106, and so +6%. The plus sign is fixed and last year
// is the divisor, so figures must not fall from one year to the next, nor start from zero.
std::vector<std::u16string> comparison(const Month& month) {
    const int growth = int(std::lround(100.0 * month.thisYear / month.lastYear)) - 100;
    return {std::u16string(month.name), number(month.lastYear * 1000), number(month.thisYear * 1000),
            u"+" + number(growth) + u"%"};
}

// Blends each of the three colour bytes on its own, since blending the whole number would carry
// from one byte into the next. A share of 0 gives `from` and 1 gives `to`.
emf::Color mixed(emf::Color from, emf::Color to, float share) {
    emf::Color color = 0;
    for (const int shift : {0, 8, 16}) {
        color |= emf::Color(std::lerp(float(from >> shift & 0xFF), float(to >> shift & 0xFF), share)) << shift;
    }
    return color;
}

}  // namespace

// drawTable takes the first row as the header and the last as the total. The totals are typed in,
// not added up, so a change to a route's sailings or passengers needs the last row changed too.
Table routeTable() {
    return {{u"Route", u"Sailings", u"Passengers", u"On time", u"Fuel saved"},
            {u"Aldmouth \u2013 Great Skerry", u"4,380", u"612,000", u"96.4%", u"31%"},
            {u"Aldmouth \u2013 Tern Island", u"2,190", u"338,000", u"94.8%", u"12%"},
            {u"Great Skerry \u2013 North Holm", u"1,460", u"205,000", u"93.1%", u"9%"},
            {u"Harbour shuttle", u"7,300", u"129,000", u"98.7%", u"100%"},
            {u"All routes", u"15,330", u"1,284,000", u"97.0%", u"24%"}};
}

Table monthTable() {
    Table table{{u"Month", u"2023", u"2024", u"Change"}};
    Month year{u"Whole year", 0, 0};
    for (const Month& month : kMonths) {
        table.push_back(comparison(month));
        year.lastYear += month.lastYear;
        year.thisYear += month.thisYear;
    }
    // The year's growth comes from the summed passengers, not from the months' percentages: 1,160
    // and 1,284 thousand give +11%. The sum for 2024 is also the passenger total in routeTable.
    table.push_back(comparison(year));
    return table;
}

float drawTable(Sheet& sheet, emf::Node node, const emf::Box& firstRow, const Table& table, bool cellsHoldParagraphs) {
    // The first column gets two shares of the width and the others one each. With five columns in
    // 600 a share is 100: the first column ends at 200 and the last at 600. The table needs at
    // least one row, as its first gives the number of columns.
    const float padding = firstRow.height * 0.4f, columnWidth = firstRow.width / float(table[0].size() + 1);
    emf::Box row = firstRow;
    node.type = NodeType::Table;
    sheet.begin(node);
    for (const auto& cells : table) {
        // Rows are told apart by address, which works because `cells` is a reference into the
        // table. A table of one row is header and total at once.
        const bool header = &cells == &table.front(), total = &cells == &table.back();
        const emf::Font font = sans(row.height * 0.45f, header ? kWhite : kInk, header || total);
        if (header || total) sheet.fill(row, header ? kNavy : kTint);
        if (!header) sheet.fill({row.x, row.y + row.height - 0.5f, row.width, 0.5f}, kRule);

        sheet.begin(NodeType::TR);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            // For the right-aligned columns x is the right edge less the padding, so column 1 ends
            // at three shares.
            const float x = column == 0 ? row.x + padding : row.x + columnWidth * float(column + 2) - padding;
            const emf::Node cell{.type = header ? NodeType::TH : NodeType::TD};
            if (cellsHoldParagraphs) sheet.begin(cell);
            // When cells hold paragraphs, the cell's node is already open and the text gets a
            // default node inside it. Otherwise the text is tagged as the cell itself.
            sheet.tagged(cellsHoldParagraphs ? emf::Node() : cell, {x, row.y + row.height * 0.66f}, cells[column], font,
                         column == 0 ? Align::Left : Align::Right);
            if (cellsHoldParagraphs) sheet.end();
        }
        sheet.end();
        row.y += row.height;
    }
    sheet.end();
    return row.y;
}

void drawPassengerChart(Sheet& sheet, emf::Node node, const emf::Box& box) {
    constexpr int kScaleEnd = 200, kScaleStep = 50;
    const emf::Font label = sans(box.width / 58, kGray);
    // The plot leaves three label sizes at the left for the scale, two and a half above for the
    // caption and key, and two below for the months.
    const emf::Box plot{box.x + 3 * label.size, box.y + 2.5f * label.size, box.width - 3 * label.size,
                        box.height - 4.5f * label.size};
    // Turns a value into a height on the page, where y grows downwards: 200 is the top of the
    // plot, 100 its middle and 0 its foot. A month above kScaleEnd would rise out of the plot.
    const auto levelOf = [&](int value) { return plot.y + plot.height * (1 - float(value) / kScaleEnd); };

    node.type = NodeType::Figure;
    // The text repeats facts from kMonths, among them the peak in August, and has to change with
    // them.
    node.altText =
        u"Bar chart of passengers by month. Every month of 2024 is above 2023, with a peak of 189,000 in August.";
    sheet.begin(node).language(emf::kEnglish);
    sheet.write({box.x, box.y + label.size}, u"Thousands of passengers", label);
    for (int value = 0; value <= kScaleEnd; value += kScaleStep) {
        sheet.line({{plot.x, levelOf(value)}, {plot.x + plot.width, levelOf(value)}}, kRule, 0.5f);
        sheet.write({plot.x - label.size, levelOf(value) + label.size / 3}, number(value), label, Align::Right);
    }

    // The two bars of a month meet at the middle of its step, last year's to the left. Together
    // they fill 0.66 of it, and the rest parts the months.
    const float step = plot.width / std::size(kMonths), bar = step * 0.33f;
    for (float x = plot.x + step / 2; const Month& month : kMonths) {
        sheet.fill({x - bar, levelOf(month.lastYear), bar, levelOf(0) - levelOf(month.lastYear)}, kAmber);
        sheet.fill({x, levelOf(month.thisYear), bar, levelOf(0) - levelOf(month.thisYear)}, kTeal);
        sheet.write({x, box.y + box.height - label.size / 2}, month.name.substr(0, 3), label, Align::Center);
        x += step;
    }
    for (float x = box.x + box.width - 9 * label.size;
         const auto& [year, color] : {std::pair(u"2023", kAmber), std::pair(u"2024", kTeal)}) {
        sheet.fill({x, box.y + label.size * 0.2f, label.size * 0.85f, label.size * 0.85f}, color);
        sheet.write({x + label.size * 1.3f, box.y + label.size}, year, label);
        x += 5 * label.size;
    }
    sheet.end();
}

void drawSeascape(Sheet& sheet, emf::Node node, const emf::Box& box) {
    constexpr int kSkyRows = 96, kWavePoints = 120;
    // In heights of the picture, from its lower right corner.
    const auto at = [&](float left, float up) {
        // Measuring from the right keeps the scene's shape when the box grows wider; the added
        // room falls to the left. In a box 300 by 100 at the origin, at(2, 0.5) is (100, 50).
        return emf::Point{box.x + box.width - left * box.height, box.y + (1 - up) * box.height};
    };
    // Goes along the foot of the picture from left to right, then back along the crest from right
    // to left, so the outline closes without crossing itself.
    const auto wave = [&](float level, float swell, float phase, emf::Color color) {
        std::vector<emf::Point> edge{at(box.width / box.height, 0), at(0, 0)};
        for (int i = 0; i <= kWavePoints; ++i) {
            const float left = box.width / box.height * float(i) / kWavePoints;
            edge.push_back(at(left, level + swell * std::sin(left * 6 + phase)));
        }
        sheet.polygon(edge, color);
    };

    node.type = NodeType::Figure;
    node.altText = u"A ferry passes an island at sunrise.";
    sheet.begin(node);
    sheet.bitmap(
        box, emf::rgbBitmap(1, kSkyRows, [](int, int y) { return mixed(0xCFE6EE, 0xFDEBCB, float(y) / kSkyRows); }));
    // The point is the upper left corner of the sun's box, not its centre.
    sheet.ellipse({at(0.95f, 0.72f).x, at(0.95f, 0.72f).y, box.height * 0.4f, box.height * 0.4f}, kAmber);
    sheet.polygon({at(0.9f, 0.25f), at(0.62f, 0.45f), at(0.48f, 0.41f), at(0.25f, 0.62f), at(0, 0.46f), at(0, 0.25f)},
                  0x6F93A6);
    // Later shapes cover earlier ones, so the order gives the depth. This sea never dips below
    // 0.292 and hides the island's foot at 0.25; the next wave stays above 0.18 and hides the
    // bottom of the hull at 0.15.
    wave(0.3f, 0.008f, 0, 0x5FB0BC);
    sheet.polygon({at(2.02f, 0.52f), at(2, 0.64f), at(1.92f, 0.64f), at(1.89f, 0.52f)}, kAmber);
    sheet.polygon({at(2.25f, 0.36f), at(2.2f, 0.54f), at(1.62f, 0.54f), at(1.48f, 0.36f)}, kWhite);
    for (int i = 0; i < 6; ++i) {
        const emf::Point window = at(2.15f - 0.09f * float(i), 0.49f);
        sheet.fill({window.x, window.y, box.height * 0.055f, box.height * 0.05f}, kNavy);
    }
    sheet.polygon({at(2.36f, 0.38f), at(1.26f, 0.38f), at(1.42f, 0.15f), at(2.3f, 0.15f)}, kNavy);
    wave(0.2f, 0.02f, 1.5f, kTeal);
    wave(0.09f, 0.025f, 4, kNavy);
    sheet.end();
}

// Draws each item as a bullet with its runs flowed beside it, and gives back the height for
// whatever comes next.
float drawList(Sheet& sheet, emf::Node node, const emf::Box& firstLine, const std::vector<std::vector<Run>>& items) {
    const float indent = firstLine.height * 1.2f;
    node.type = NodeType::L;
    sheet.begin(node);
    float y = firstLine.y;
    for (const auto& runs : items) {
        // The bullet takes its size from the item's first run, so an item must have at least one.
        const emf::Font bullet = sans(runs.front().font.size, kTeal, true);
        sheet.begin(NodeType::LI).begin(NodeType::LBody).language(emf::kEnglish);
        const float width = sheet.write({firstLine.x + indent / 4, y}, u"\u2022", bullet);
        // Word sets the space after a bullet in Arial, and the engine knows a list label by that.
        sheet.font({.face = u"Arial", .size = bullet.size}).text({firstLine.x + indent / 4 + width, y}, u" ");
        // The next item starts where the flowed text ended, plus a quarter of a line, so items may
        // wrap over several lines.
        y = sheet.flow({firstLine.x + indent, y}, firstLine.width - indent, firstLine.height, runs) +
            firstLine.height / 4;
        sheet.end().end();
    }
    sheet.end();
    return y;
}

}  // namespace examples
