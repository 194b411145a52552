/*
 * Builds the documents that the standards are tried on. The demanding one is drawn by hand as two
 * tagged pages, with outlines and a comment added as separate records; allDocuments puts it in a
 * map with the examples and any samples. Other tests rely on its details, such as the level 7
 * heading, the page of each bookmark and the single comment, so a change here can break
 * expectations elsewhere.
 */
#include "tests/standards/documents.h"

#include "tests/drawing/pictures.h"

namespace vorn::test {

office::Description demandingDocument() {
    using emf::NodeType;
    // The GDI raster operation SRCAND, which combines the source with what is already on the page.
    // The small bitmap drawn with it must therefore come after the filled square it lies on.
    constexpr std::uint32_t kSourceAnd = 0x008800C6;

    emf::Page first(300, 300);
    first.begin({.type = NodeType::Heading, .parent = emf::kRoot, .level = 7})
        .font({.size = 20, .color = 0xB0503C})
        .text({10, 30}, u"Colour \u03A9")
        .end();
    // This paragraph is left open so that the three links become its children; the second end()
    // after the last link closes it.
    first.begin({.parent = emf::kRoot}).font({}).text({10, 50}, u"See ");
    first.begin(NodeType::Link).link({40, 40, 40, 12}, u"https://example.org/").text({40, 50}, u"the web").end();
    // Pages are counted from 0 in a destination, so 1 is the second page.
    first.begin(NodeType::Link).link({90, 40, 40, 12}, emf::Destination{1, {0, 0}}).text({90, 50}, u"overleaf").end();
    first.begin(NodeType::Link).link({140, 40, 40, 12}, u"C:\\other.docx").text({140, 50}, u"a file").end().end();

    first.begin({.type = NodeType::Figure, .parent = emf::kRoot, .altText = u"Every kind of paint"});
    first.fill({10, 60, 80, 80}, 0x4060A0).bitmap({100, 60, 80, 80}, photo(96, 96));
    first.bitmap({190, 60, 80, 80}, emf::rgbBitmap(4, 4, [](int x, int) { return x < 2 ? 0xB0503C : 0x508C50; }));
    drawGradient(first, {10, 150, 80, 80}, 0xB0503C, 0x3C6E9F);
    drawShadedTriangle(first, {100, 150, 80, 80});
    drawHatched(first, {190, 150, 80, 80}, 0xB0503C);
    drawTranslucent(first, {70, 120, 50, 50}, 0xC04040, [](int x, int) { return 8 * x; });
    first.bitmap({20, 70, 20, 20}, emf::rgbBitmap(2, 2, [](int, int) { return 0x80C0C0; }), kSourceAnd);
    // The far end lies at 40000.3 on a page 300 wide, and the bitmap below reaches as far.
    first.line({{10, 280}, {40000.3f, 290}}, 0x206020);
    first.bitmap({10, 292, 40000.3f, 4}, emf::rgbBitmap(1, 1, [](int, int) { return 0x206020; })).end();

    emf::Page second(300, 300);
    second.begin({.type = NodeType::SpanBlock, .parent = emf::kRoot})
        .font({.face = u"Linux Libertine O"})
        .text({10, 30}, u"Overleaf")
        .end();

    // The second outline names the first as its parent by id, which gives the nesting that the
    // bookmark test walks through.
    return {.fullName = u"C:\\docs\\R&D \u20AC.docx",
            .calls = {page(first), page(second), office::Outline{.id = 1, .title = u"Colour"},
                      office::Outline{.id = 2, .parent = 1, .title = u"Overleaf", .page = 1},
                      office::Outline{.id = 3, .title = u"End", .page = 1}},
            .comments = {{.author = u"Reviewer", .text = u"Check", .date = 45352.5, .x = 270, .y = 10}}};
}

std::map<std::string, office::Description> allDocuments() {
    std::map<std::string, office::Description> documents{{"demanding", demandingDocument()}};
    for (const char* name : {"report", "workbook", "presentation"}) documents[name] = example(name);
    // Without the samples the map is still usable, so tests that loop over it run on fewer
    // documents and are not skipped.
    if (!haveSamples()) return documents;
    for (const char* name : {"word", "excel", "powerpoint"}) documents[name] = sample(name);
    return documents;
}

}  // namespace vorn::test
