/*
 * Lays out a service report of two pages from the top down and describes it as a Word document
 * with one comment. The Report class keeps a cursor, fY, which its layout methods read and move
 * on, so the order of the calls is the order on the page. A page is drawn between beginPage(),
 * which gives a fresh sheet, and endPage(), which stores the finished one as a call. One section
 * node spans both pages: the constructor opens it and calls() closes it, with the outline entries
 * after it.
 */
#include "examples/generator/example.h"

namespace examples {
namespace {

using emf::NodeType;

constexpr float kLeft = 72, kWidth = 468, kTop = 96, kLeading = 15.5f;
constexpr int kSection = 1;
constexpr std::uint32_t kFrench = 1036;

// The three fonts below copy their face and size from this one when they are initialized, so it
// has to stay above them.
const emf::Font kBody{.face = u"Liberation Serif", .size = 11.5f, .color = kInk};
const emf::Font kStrong{.face = kBody.face, .size = kBody.size, .color = kInk, .bold = true};
const emf::Font kEmphasis{.face = kBody.face, .size = kBody.size, .color = kInk, .italic = true};
const emf::Font kLink{.face = kBody.face, .size = kBody.size, .color = kTeal, .underline = true};

// Word's part: it lays the pages out from the top down, and keeps the outline.
class Report {
public:
    // The section's opening call must be the first in the list, ahead of the pages. The example is
    // held by reference and has to outlive the report.
    explicit Report(Example& example) : fExample(example) { fCalls.push_back(beginNodeCall(kSection, NodeType::Sect)); }

    Sheet& sheet() { return fSheet; }
    // Counting starts from kSection, so the first node gets id 2 and can't collide with the
    // section. The initializers run in the order written, so the order field sees the number that
    // the id has just raised. Both go on counting from page to page, as the nodes share one
    // parent.
    emf::Node node(NodeType type = NodeType::P) {
        return {.type = type, .id = ++fNodes, .parent = kSection, .order = fNodes};
    }

    // Sets room aside, and gives it.
    emf::Box room(float height, float gap) { return {kLeft, std::exchange(fY, fY + height + gap), kWidth, height}; }

    // The baseline lies one font size below the top of the room. The title of 32 points at y = 96
    // has its baseline at 128, and with a gap of 10 the cursor moves on to 138.
    void line(const emf::Node& node, std::u16string_view text, const emf::Font& font, float gap) {
        fSheet.tagged(node, {kLeft, room(font.size, gap).y + font.size}, text, font);
    }

    // Outline entries are numbered from 1. A heading of level 1 has parent 0 and becomes the
    // chapter for the deeper ones after it: "Summary" is 1, "What changed for passengers" is 2
    // under 1, and "The year in figures" is 3 under 0 again.
    void heading(int level, std::u16string_view text) {
        // A heading that opens a page stays at kTop; further down it gets extra space above.
        if (fY > kTop) fY += level == 1 ? 10 : 4;
        emf::Node heading = node(NodeType::Heading);
        heading.level = level;
        const int id = int(fOutline.size()) + 1;
        if (level == 1) fChapter = id;
        // This has to come before line(), which moves fY on: the entry points at the heading's top
        // edge, not below it.
        fOutline.push_back(outlineCall(id, level == 1 ? 0 : fChapter, text, {fPage, {kLeft, fY}}));
        line(heading, text, level == 1 ? sans(16, kNavy, true) : sans(12, kTeal, true), 8);
    }

    void paragraph(const std::vector<Run>& runs) {
        fSheet.begin(node());
        // flow() works with baselines and fY with top edges, so the font size is added on the way
        // in and taken off on the way out. From 435, two lines stand at 446.5 and 462, flow()
        // gives 477.5, and fY becomes 473 with the gap of 7.
        fY = fSheet.flow({kLeft, fY + kBody.size}, kWidth, kLeading, runs) - kBody.size + 7;
        fSheet.end();
    }

    void list(const std::vector<std::vector<Run>>& items) {
        // Changes between top edge and baseline as paragraph() does, with a smaller gap after it.
        fY = drawList(fSheet, node(), {kLeft, fY + kBody.size, kWidth, kLeading}, items) - kBody.size + 3;
    }

    // The room set aside covers the first row alone. The lower edge that drawTable() gives then
    // replaces the cursor, as the full height is known only after drawing.
    void table(const Table& table) { fY = drawTable(fSheet, node(), room(21, 0), table, true) + 8; }
    void caption(std::u16string_view text) { line(node(), text, {.size = 8.5f, .color = kGray, .italic = true}, 12); }

    void keyFigures(const std::vector<std::pair<std::u16string_view, std::u16string_view>>& figures) {
        constexpr float kGap = 12;
        emf::Box card = room(58, 10);
        // Three cards have two gaps between them, so one more gap is added before the division and
        // then taken off each share: (468 + 12) / 3 - 12 = 148. The cards start at 72, 232 and
        // 392, and the last ends at 540, the right edge of the column.
        card.width = (kWidth + kGap) / float(figures.size()) - kGap;
        for (const auto& [value, meaning] : figures) {
            fSheet.begin(node())
                .language(emf::kEnglish)
                .fill(card, kTint)
                .fill({card.x, card.y, 3, card.height}, kTeal);
            fSheet.write({card.x + 15, card.y + 29}, value, sans(21, kNavy, true));
            fSheet.write({card.x + 15, card.y + 45}, meaning, sans(9, kGray));
            fSheet.end();
            card.x += card.width + kGap;
        }
    }

    void beginPage() {
        // Drops whatever the old sheet held, so endPage() must have stored that page before.
        fSheet = Sheet();
        fY = kTop;
        fSheet.begin(NodeType::Header).fill({kLeft, 60, kWidth, 0.5f}, kRule);
        fSheet.write({kLeft, 53}, kCompany, sans(8.5f, kNavy, true));
        fSheet.write({kLeft + kWidth, 53}, u"Service report 2024", sans(8.5f, kGray), Align::Right);
        fSheet.end();
    }

    void endPage() {
        fSheet.begin(NodeType::Footer).fill({kLeft, 736, kWidth, 0.5f}, kRule);
        fSheet.write({kLeft, 750}, u"An example: the company and its figures are invented", sans(8.5f, kGray));
        // The footer also moves the page index on. The index starts at 0, so the first page shows
        // 1, and headings drawn before this point have recorded the index of their own page. A
        // single digit is written, which covers pages 1 to 9.
        fSheet.write({kLeft + kWidth, 750}, u"Page " + std::u16string(1, char16_t(u'1' + fPage++)), sans(8.5f, kGray),
                     Align::Right);
        fSheet.end();
        fCalls.push_back(fExample.page(fSheet));
    }

    Json calls() const {
        // Works on a copy, so fCalls itself keeps the section open and a second call gives the
        // same result.
        Json calls = fCalls;
        calls.push_back(endNodeCall());
        calls.insert(calls.end(), fOutline.begin(), fOutline.end());
        return calls;
    }

private:
    Example& fExample;
    Sheet fSheet;
    Json fCalls = Json::array(), fOutline = Json::array();
    std::uint32_t fPage = 0;
    float fY = kTop;
    int fNodes = kSection, fChapter = 0;
};

void writeFirstPage(Report& report) {
    report.beginPage();
    report.line(report.node(), u"A year on the water", sans(32, kNavy, true), 10);
    report.line(report.node(), u"Passengers, punctuality and the first electric crossings", sans(13, kGray), 20);
    drawSeascape(report.sheet(), report.node(), report.room(150, 12));
    report.keyFigures({{u"1,284,000 ", u"passengers, up 11%"},
                       {u"97.0% ", u"of sailings on time"},
                       {u"24% ", u"less fuel than in 2023"}});

    report.heading(1, u"Summary");
    // The link's page counts from 0, so 1 means the second page, and its point is where the text
    // begins there.
    report.paragraph(
        {{u"More people crossed the sound in 2024 than in any year since the service began. Every month was "
          u"busier than in 2023, and the boats kept better time although they were a good deal fuller than they used "
          u"to be. The ",
          kBody},
         {u"figures for each route", kLink, {}, emf::Destination{1, {kLeft, kTop}}},
         {u" show where the gains were made.", kBody}});
    report.paragraph({{u"In May the battery ferry ", kBody},
                      {u"\u00C9toile du Nord", kEmphasis, {}, {}, kFrench},
                      {u" took over the busiest route. She charges in the nine minutes that it takes to load her, and "
                       u"has not yet missed a sailing for want of power.",
                       kBody}});
    report.heading(2, u"What changed for passengers");
    report.list(
        {{{u"Step-free boarding. ", kStrong}, {u"All five piers now have ramps that follow the tide.", kBody}},
         {{u"Later boats. ", kStrong},
          {u"The last sailing to Great Skerry leaves at 23:40, so that islanders can "
           u"work an evening shift on the mainland and still sleep at home.",
           kBody}},
         {{u"One ticket. ", kStrong}, {u"A ferry fare now includes the bus at either end.", kBody}},
         {{u"Spoken and written notices. ", kStrong}, {u"Every announcement also appears on the screens.", kBody}}});
    report.endPage();
}

void writeSecondPage(Report& report) {
    report.beginPage();
    report.heading(1, u"The year in figures");
    report.heading(2, u"Routes");
    report.paragraph(
        {{u"A sailing counts as on time when it arrives within five minutes of the timetable. The North Holm "
          u"route, which is open to the winter swell, remains the hardest to keep.",
          kBody}});
    report.table(routeTable());
    report.caption(u"Table 1. Service by route; fuel is compared with 2023.");

    report.heading(2, u"Seasons");
    report.paragraph(
        {{u"Summer still carries the year, but the fastest growth came in December, the first month with a "
          u"full evening timetable.",
          kBody}});
    drawPassengerChart(report.sheet(), report.node(), report.room(170, 6));
    report.caption(u"Figure 1. Passengers by month, on all routes.");

    report.heading(1, u"The year ahead");
    report.paragraph(
        {{u"A second battery ferry joins the Tern Island route in the autumn of 2025. The draft timetable is "
          u"open for comment until the end of March at ",
          kBody},
         {u"example.org/timetable", kLink, u"https://example.org/timetable"},
         {u", and on paper at every pier.", kBody}});
    report.endPage();
}

}  // namespace

void writeReport(Example example) {
    Report report(example);
    writeFirstPage(report);
    writeSecondPage(report);
    const Json comment{{"author", "Maren Holt"},
                       {"text", "Do these totals include the school boat?"},
                       {"date", "2025-02-10T09:30:00"},
                       {"page", 2},
                       {"x", 548},
                       {"y", 290},
                       {"color", 6}};
    example.describe({{"application", "word"},
                      {"fullName", "C:\\Reports\\Service report 2024.docx"},
                      {"calls", report.calls()},
                      {"comments", Json::array({comment})}});
}

}  // namespace examples
