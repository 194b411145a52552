// Pages flattened for standards that forbid transparency, held against the same page where it stays live.
#include <gmock/gmock.h>

#include <cstring>
#include <fstream>

#include "tests/drawing/pictures.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

using FlattenedPages = ReaderTest;

constexpr char kTooMuchTransparency[] =
    "a page has too much transparency to be flattened; some of it is drawn opaque or left out";

void drawVeil(emf::Page& page, const emf::Box& box, emf::Color color) {
    drawTranslucent(page, box, color, [](int, int) { return 128; });
}

bool warnsOfTooMuchTransparency(const Conversion& made) {
    return std::ranges::any_of(made.warnings,
                               [](const office::Problem& warning) { return warning.cause == kTooMuchTransparency; });
}

// The drawing records of an example's page, replayed onto a page of our own.
emf::Page examplePage(const std::string& example, const std::string& file) {
    std::ifstream in(sourceDir() / "examples" / example / file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto word = [&](std::size_t offset) {
        std::uint32_t value = 0;
        if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    };
    constexpr std::uint32_t kEndOfFile = 14;
    emf::Page page;
    for (std::size_t offset = word(4); word(offset) != kEndOfFile && word(offset + 4) >= 8; offset += word(offset + 4))
        page.record(word(offset), emf::Fields().raw(std::string_view(bytes).substr(offset + 8, word(offset + 4) - 8)));
    EXPECT_GT(page.bytes().size(), 10'000u) << "the example's page was not read";
    return page;
}

// Every mark of a page that is rendered in several batches must lie under the veil.
TEST_F(FlattenedPages, KeepsEachMarkOfALongPageUnderTheVeil) {
    constexpr int kColumns = 80, kRows = 75, kSide = 6;
    emf::Page page(kColumns * kSide, kRows * kSide);
    for (int i = 0; i < kColumns * kRows; ++i) {
        const emf::Color color = emf::Color(i % 7 * 30) << 16 | emf::Color(i % 11 * 20) << 8 | emf::Color(i % 13 * 15);
        page.fill({float(i % kColumns * kSide), float(i / kColumns * kSide), kSide, kSide}, color);
    }
    drawVeil(page, {0, 0, kColumns * kSide, kRows * kSide}, 0xFFFF00);

    const PagePicture live = render(convertWith("", page));
    const Conversion made = convert(wordDocument({page}), {.standard = PDFConformance::A1b});
    EXPECT_FALSE(warnsOfTooMuchTransparency(made));
    const PagePicture flattened = render(made.pdf);
    int wrong = 0;
    for (int i = 0; i < kColumns * kRows; ++i) {
        const int x = i % kColumns * kSide + kSide / 2, y = i / kColumns * kSide + kSide / 2;
        if (distance(flattened, x, y, colorAt(live, x, y)) > 6 && ++wrong <= 5) ADD_FAILURE() << "mark " << i;
    }
    EXPECT_EQ(wrong, 0);
}

// A colour XORed onto the page, then a shape blackened with a pattern of every other pixel, then the same colour XORed
// again: the colour shows in the shape at half strength.
TEST_F(FlattenedPages, GivesAColourXoredAroundAGreyShapeTheShareOfTheGrey) {
    enum Record { kSetRop2 = 20, kSelectObject = 37, kDeleteObject = 40, kEllipse = 42, kCreateDibPatternBrush = 94 };
    enum Mix { kXorPen = 7, kMaskPen = 9, kCopyPen = 13 };
    constexpr std::int64_t kPatternHandle = 6, kNullPen = 0x80000008;
    const emf::Fields halfBlack = emf::Fields{40, 2, 1}.u16(1).u16(1).i32({0, 4, 0, 0, 2, 0, 0x000000, 0xFFFFFF});
    const std::vector<emf::Point> band{{20, 20}, {180, 20}, {180, 180}, {20, 180}};
    emf::Page page(200, 200);
    page.record(kSetRop2, {kXorPen}).polygon(band, 0x2040E0);
    page.record(kCreateDibPatternBrush,
                emf::Fields{kPatternHandle, 0, 32, halfBlack.size(), 80, 4}.raw(halfBlack).u8(0x80).zeros(3));
    page.record(kSelectObject, {kPatternHandle}).record(kSelectObject, {kNullPen}).record(kSetRop2, {kMaskPen});
    page.record(kEllipse, {417, 417, 1250, 1250})
        .record(kSelectObject, {0x80000000})
        .record(kDeleteObject, {kPatternHandle});
    page.record(kSetRop2, {kXorPen}).polygon(band, 0x2040E0).record(kSetRop2, {kCopyPen});

    const std::pair<const char*, PDFConformance> cases[] = {{"ColorConversionStrategy sRGB", PDFConformance::A1b},
                                                            {kToCmyk, PDFConformance::X1a}};
    for (const auto& [entries, standard] : cases) {
        SCOPED_TRACE(int(standard));
        const PagePicture live = render(convertWith(entries, page));
        ASSERT_LE(distance(live, 30, 30, 0xFFFFFF), 2) << "the colour was not undone around the shape";
        ASSERT_GT(distance(live, 100, 100, 0xFFFFFF), 40) << "the colour does not show in the shape";
        const PagePicture flattened = render(convert(wordDocument({page}), {.standard = standard}).pdf);
        for (const auto& [x, y] : {std::pair{100, 100}, {30, 30}, {100, 55}})
            EXPECT_LE(distance(flattened, x, y, colorAt(live, x, y)), 6) << x << ' ' << y;
    }
}

// GDI mixes a pen, a brush or a bitmap with the page on RGB. Flattened in CMYK, each mix must look as the same page
// does with the mix's outcome, as the RGB page shows it, drawn opaque.
TEST_F(FlattenedPages, MixesRasterOperationsOnRgbAsTheLivePageShowsThem) {
    enum Record : std::uint32_t { kSetRop2 = 20 };
    enum Mix : std::uint32_t {
        kMaskNotPen = 3,
        kNot = 6,
        kXorPen = 7,
        kMaskPen = 9,
        kNotXorPen = 10,
        kMergeNotPen = 12,
        kCopyPen = 13,
        kMergePen = 15,
    };
    enum Blit : std::uint32_t { kAnd = 0x8800C6, kOr = 0xEE0086, kXor = 0x660046 };
    const std::pair<const char*, std::uint32_t> operations[] = {
        {"xor pen", kXorPen},
        {"not", kNot},
        {"not xor pen", kNotXorPen},
        {"mask pen", kMaskPen},
        {"mask not pen", kMaskNotPen},
        {"merge pen", kMergePen},
        {"merge not pen", kMergeNotPen},
        {"xor blit", kXor},
        {"and blit", kAnd},
        {"or blit", kOr},
    };
    // Saturated, mixed and dark pages, each with a colour to mix in.
    const std::pair<emf::Color, emf::Color> colors[] = {
        {0xFF0000, 0x80FF00}, {0x3C8CDC, 0xE0A040}, {0x402010, 0x28A060}};
    constexpr float kCell = 40;
    const auto cellOf = [&](int operation, int color) {
        return emf::Box{color * kCell, operation * kCell, kCell, kCell};
    };
    const auto middleOf = [](const emf::Box& cell) { return emf::Box{cell.x + 10, cell.y + 10, 20, 20}; };
    const auto drawUnder = [&](emf::Page& page) {
        for (int i = 0; i < std::ssize(operations); ++i) {
            for (int j = 0; j < std::ssize(colors); ++j) page.fill(cellOf(i, j), colors[j].first);
        }
    };

    emf::Page page(std::size(colors) * kCell, std::size(operations) * kCell);
    drawUnder(page);
    for (int i = 0; i < std::ssize(operations); ++i) {
        for (int j = 0; j < std::ssize(colors); ++j) {
            const emf::Box box = middleOf(cellOf(i, j));
            const emf::Color over = colors[j].second;
            if (const std::uint32_t operation = operations[i].second; operation > 0xFFFF) {
                page.bitmap(box, emf::rgbBitmap(1, 1, [&](int, int) { return over; }), operation);
            } else {
                const std::vector<emf::Point> corners{{box.x, box.y},
                                                      {box.x + box.width, box.y},
                                                      {box.x + box.width, box.y + box.height},
                                                      {box.x, box.y + box.height}};
                page.record(kSetRop2, {operation}).polygon(corners, over).record(kSetRop2, {kCopyPen});
            }
        }
    }
    const PagePicture live = renderPage(convert(wordDocument({page}), {.standard = PDFConformance::A1b}).pdf);
    const auto centreOf = [&](int operation, int color) {
        const emf::Box cell = cellOf(operation, color);
        return std::pair{int(cell.x + kCell / 2), int(cell.y + kCell / 2)};
    };
    emf::Page opaque(std::size(colors) * kCell, std::size(operations) * kCell);
    drawUnder(opaque);
    for (int i = 0; i < std::ssize(operations); ++i) {
        for (int j = 0; j < std::ssize(colors); ++j) {
            const auto [x, y] = centreOf(i, j);
            opaque.fill(middleOf(cellOf(i, j)), colorAt(live, x, y));
        }
    }

    for (const PDFConformance standard : {PDFConformance::X1a, PDFConformance::X3}) {
        SCOPED_TRACE(int(standard));
        const PagePicture flattened = renderPage(convert(wordDocument({page}), {.standard = standard}).pdf);
        const PagePicture reference = renderPage(convert(wordDocument({opaque}), {.standard = standard}).pdf);
        for (int i = 0; i < std::ssize(operations); ++i) {
            for (int j = 0; j < std::ssize(colors); ++j) {
                const auto [x, y] = centreOf(i, j);
                EXPECT_LE(distance(flattened, x, y, colorAt(reference, x, y)), 40)
                    << operations[i].first << " over " << std::hex << colors[j].first << ": "
                    << colorAt(flattened, x, y) << " for " << colorAt(reference, x, y);
            }
        }
    }
}

// Stripes of two colours, and NOT over them: each ink that one mark meets has its own outcome, however they alternate.
TEST_F(FlattenedPages, InvertsEachInkUnderAMarkOnItsOwn) {
    enum Record : std::uint32_t { kSetRop2 = 20 };
    enum Mix : std::uint32_t { kNot = 6, kCopyPen = 13 };
    constexpr int kStripes = 24, kWidth = 6;
    const auto stripes = [](emf::Color one, emf::Color other) {
        return emf::rgbBitmap(kStripes, 1, [=](int x, int) { return x % 3 ? one : other; });
    };
    const emf::Box box{20, 20, kStripes * kWidth, 40};
    emf::Page page(200, 80), opaque(200, 80);
    page.bitmap(box, stripes(0xFF0000, 0x20A0E0)).record(kSetRop2, {std::int64_t(kNot)});
    page.polygon({{box.x, box.y},
                  {box.x + box.width, box.y},
                  {box.x + box.width, box.y + box.height},
                  {box.x, box.y + box.height}},
                 0x000000);
    page.record(kSetRop2, {std::int64_t(kCopyPen)});
    opaque.bitmap(box, stripes(0x00FFFF, 0xDF5F1F));
    for (const PDFConformance standard : {PDFConformance::X1a, PDFConformance::X3}) {
        SCOPED_TRACE(int(standard));
        const PagePicture flattened = renderPage(convert(wordDocument({page}), {.standard = standard}).pdf);
        const PagePicture reference = renderPage(convert(wordDocument({opaque}), {.standard = standard}).pdf);
        for (int x = int(box.x) + kWidth / 2; x < box.x + box.width; x += kWidth)
            EXPECT_LE(distance(flattened, x, 40, colorAt(reference, x, 40)), 40) << x;
    }
}

// The largest difference of a component between the means of two pictures over blocks of this side.
int largestBlockDifference(const PagePicture& one, const PagePicture& other, int side) {
    int largest = 0;
    for (int top = 0; top + side <= one.height; top += side) {
        for (int left = 0; left + side <= one.width; left += side) {
            std::array<int, 3> sums{};
            for (int y = top; y < top + side; ++y) {
                for (int x = left; x < left + side; ++x) {
                    for (int i = 0; i < 3; ++i) sums[i] += one.at(x, y)[i] - other.at(x, y)[i];
                }
            }
            for (const int sum : sums) largest = std::max(largest, std::abs(sum) / (side * side));
        }
    }
    return largest;
}

// Edges that are nearly upright cross a pixel's rows at a new place in each, and a curve at every slope. The flattened
// page is seen at the backdrop's own 300 dpi, by MuPDF, which draws its pixels where they are; poppler draws the live
// page's edges. The two readers' smoothing differs by up to some 50 in a pixel, and far less in blocks of four.
TEST_F(FlattenedPages, SmoothsSlantedAndCurvedEdgesAsTheLivePageDoes) {
    constexpr int kSide = 216, kPixels = kSide * 300 / 72;
    emf::Page page(kSide, kSide);
    page.ellipse({20, 20, 90, 160}, 0x2050A0).polygon({{120, 20}, {128, 180}, {190, 180}, {182, 20}}, 0xA04020);
    drawVeil(page, {0, 0, kSide, kSide}, 0xFFFF00);

    const PagePicture live = renderPageAt(convertWith("", page), kPixels, kPixels);
    const std::filesystem::path flattened = convert(wordDocument({page}), {.standard = PDFConformance::A1b}).pdf;
    EXPECT_LE(largestBlockDifference(renderPageAt(flattened, kPixels, kPixels, Renderer::MuPDF), live, 2), 32);
}

// The page of 130 full-page rectangles renders some 1.1e9 pixels, past what a page may render: the veil over its
// middle must then be mixed with all that lies under it, or be left to the warning. The dots drawn halfway make it
// render in two batches, each within the budget.
TEST_F(FlattenedPages, PastItsBudgetAPageWarnsRatherThanVeilWhatItLacks) {
    emf::Page page;
    for (int i = 0; i < 130; ++i) {
        if (i == 65) {
            for (int j = 0; j < 4096; ++j) page.fill({float(j % 64), float(j / 64), 1, 1}, 0x204080);
        }
        page.fill({0, 0, 612, 792}, i % 2 ? 0x2D8B48 : 0x6040A0);
    }
    page.fill({256, 346, 100, 100}, 0xFF0000);
    drawVeil(page, {0, 0, 612, 792}, 0xFFFF00);

    const Conversion made = convert(wordDocument({page}), {.standard = PDFConformance::A1b});
    EXPECT_TRUE(warnsOfTooMuchTransparency(made));
    const emf::Color shown = colorAt(render(made.pdf), 306, 396);
    EXPECT_TRUE(distance(render(convertWith("", page)), 306, 396, shown) <= 6 || shown == 0xFF0000)
        << "neither veiled nor left bare: " << std::hex << shown;
}

// The budget passed by what transparent marks render themselves, with no mark left out, on a document's second page. A
// letter page is 8.4e6 pixels at 300 dpi: 110 full-page rectangles leave room for 8 more, and a frame that darkens what
// it covers renders all that its bounds hold, the page. So the tenth frame must give up, and the page must warn.
TEST_F(FlattenedPages, PastItsBudgetALaterPageOfTransparentMarksGivesUpAndWarns) {
    enum Record { kSetRop2 = 20 };
    enum Mix { kMaskPen = 9 };
    emf::Page page;
    for (int i = 0; i < 110; ++i) page.fill({0, 0, 612, 792}, i % 2 ? 0x2D8B48 : 0x6040A0);
    page.record(kSetRop2, {kMaskPen});
    for (int i = 0; i < 12; ++i)
        page.polygon({{0, 0}, {612, 0}, {612, 792}, {611, 792}, {611, 1}, {1, 1}, {1, 792}, {0, 792}}, 0xC0C0FF);
    const emf::Page plain = emf::Page().text({72, 90}, u"Plain");
    EXPECT_TRUE(warnsOfTooMuchTransparency(convert(wordDocument({plain, page}), {.standard = PDFConformance::A1b})));
}

// The report's second page leaves much of its paper bare, and the veil makes the canvas take on CMYK.
TEST_F(FlattenedPages, KeepsBarePaperWhiteWhenTheCanvasTurnsToCmyk) {
    emf::Page page = examplePage("report", "page2.emf");
    drawVeil(page, {0, 0, 612, 792}, 0x3060C0);
    const PagePicture live = render(convertWith(kToCmyk, page));
    const PagePicture flattened = render(convert(wordDocument({page}), {.standard = PDFConformance::X1a}).pdf);
    EXPECT_LE(meanDifference(flattened, live), 3);
}

}  // namespace
}  // namespace vorn::test
