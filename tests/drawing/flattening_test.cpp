// Pages flattened for standards that forbid transparency, held against the same page where it stays live.
#include <gmock/gmock.h>

#include "tests/drawing/pictures.h"

namespace vorn::test {
namespace {

using Flattening = ReaderTest;

constexpr char kTooMuchTransparency[] =
    "a page has too much transparency to be flattened; some of it is drawn opaque or left out";

void drawVeil(emf::Page& page, const emf::Box& box, emf::Color color) {
    drawTranslucent(page, box, color, [](int, int) { return 128; });
}

emf::Color colorAt(const PagePicture& picture, int x, int y) {
    const auto [red, green, blue] = picture.at(x, y);
    return emf::Color(red << 16 | green << 8 | blue);
}

bool warnsOfTooMuchTransparency(const Conversion& made) {
    return std::ranges::any_of(made.warnings,
                               [](const office::Problem& warning) { return warning.cause == kTooMuchTransparency; });
}

// The page of 130 full-page rectangles renders some 1.1e9 pixels, past what a page may render: the veil over its
// middle must then be mixed with all that lies under it, or be left to the warning. The dots drawn halfway make it
// render in two batches, each within the budget.
TEST_F(Flattening, PastItsBudgetAPageWarnsRatherThanVeilWhatItLacks) {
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

}  // namespace
}  // namespace vorn::test
