/*
 * Builds the sample conversions that the fault tests repeat. Drawing calls are recorded onto small
 * pages, the pages are put among the library calls that a document answers with, and the result is
 * returned with a name and a request. Each function builds its job afresh from constants, so
 * repeated calls give equal jobs and a test may change its own copy.
 */
#include "tests/faults/trial.h"

namespace vorn::test {
namespace {

using enum emf::NodeType;

// Small pages keep what is composited small.
emf::Page newPage() { return emf::Page(200, 200); }

// The four pixels all differ: x adds to the top byte and y to the middle one, from 0x204080 at (0,
// 0) to 0x608080 at (1, 1).
emf::Bitmap picture() {
    return emf::rgbBitmap(2, 2, [](int x, int y) { return 0x204080 + 0x400000 * x + 0x4000 * y; });
}

// Encloses the calls in one node with id 1, opened before the first and closed after the last. The
// heading in wordJob names that id as its parent, so the two must agree.
office::Calls within(emf::NodeType type, office::Calls calls) {
    calls.emplace(calls.begin(), office::BeginNode{.id = 1, .type = static_cast<std::uint32_t>(type), .content = true});
    calls.emplace_back(office::EndNode{});
    return calls;
}

}  // namespace

Job wordJob() {
    emf::Page first = newPage();
    first.begin(Header).fill({0, 0, 200, 5}, 0x808080).end();
    first.begin({.type = Heading, .id = 2, .parent = 1, .order = 0, .level = 1}).language(emf::kEnglish);
    first.font({.size = 18, .color = 0x000080}).announce(u"Hi").glyphs({20, 30}, emf::asciiGlyphs(u"Hi"));
    first.endAnnouncement().end();
    // The label "1." is drawn as ordinary text inside LBody, apart from the item's own text, which
    // changes to bold between "a" and "b".
    first.begin(L).begin(LI).begin(LBody).font({.face = u"Arial"}).text({20, 50}, u"1.").text({30, 50}, u" ");
    first.text({40, 50}, u"a").font({.bold = true}).text({50, 50}, u"b").end().end().end();
    first.begin(Link).link({20, 60, 30, 10}, u"https://example.org/").line({{20, 70}, {50, 70}}, 0x0000FF).end();
    first.begin(Footer).fill({0, 195, 200, 5}, 0x008000).end();
    // Unlike the link above, these two are placed after the last node has ended, so they belong to
    // none.
    first.link({60, 60, 30, 10}, u"other.pdf").link({100, 60, 30, 10}, emf::Destination{1, {20, 20}});

    emf::Page second = newPage();
    second.begin({.type = Figure, .altText = u"A picture"}).bitmap({20, 20, 9, 9}, picture()).end();
    second.embeddedPostScript({40, 20, 9, 9});

    office::Description description{
        .fullName = u"C:\\docs\\report.docx",
        .calls = within(Sect, {page(first), page(second), office::Outline{.id = 1, .title = u"Hi"}}),
        .comments = {{.author = u"A", .text = u"Check", .date = 45000, .x = 100, .y = 50}},
    };
    return {"Word", description, {.standard = PDFConformance::A2a, .commentsAsNotes = true}};
}

Job excelJob() {
    emf::Page cells = newPage();
    cells.begin(Table)
        .begin(TR)
        .begin(TD)
        .font({})
        .text({20, 30}, u"1")
        .end()
        .end()
        .end()
        .fill({20, 40, 9, 9}, 0xFF0000);
    // The first sheet ends with a page on which nothing is drawn; the second has a picture alone.
    const office::Description description{
        .application = office::Kind::Excel,
        .isProtected = true,
        .sheets = {{.calls = within(Worksheet, {page(cells), page(newPage())})},
                   {.calls = within(Worksheet, {page(newPage().bitmap({20, 20, 9, 9}, picture()))})}},
    };
    return {"Excel", description, {}};
}

Job powerPointJob() {
    emf::Page slide = newPage();
    slide.begin(Figure).fill({20, 40, 9, 9}, 0x00FF00).bitmap({20, 20, 9, 9}, picture()).end();
    const office::Description description{
        .application = office::Kind::PowerPoint,
        .slides = {{.calls = within(Slide, {page(slide)})},
                   {.calls = within(Slide, {page(newPage().font({}).text({20, 30}, u"2"))})}},
    };
    // The slides are asked for as two ranges of one slide, not as a single range from 1 to 2.
    return {"PowerPoint", description, {.standard = PDFConformance::X3, .slides = {{1, 1}, {2, 2}}}};
}

// The last three letters are Arabic and take joined forms, so they need shaping. The page is not
// put inside a node, as the pages of the other jobs are.
Job pressJob() {
    emf::Page drawn = newPage();
    drawn.font({.face = u"DejaVu Sans", .color = 0x0000C0}).text({20, 30}, u"Hi \u0628\u064A\u062A");
    drawn.fill({20, 40, 9, 9}, 0x00FF00).bitmap({20, 60, 9, 9}, picture());
    return {"Press", {.calls = {page(drawn)}}, {.jobOptions = preset("pdfx3")}};
}

}  // namespace vorn::test
