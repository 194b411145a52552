#include <gmock/gmock.h>
#include <windows.h>

#include <cmath>

#include "examples/writer/comments.h"
#include "platform/metafile.h"
#include "tests/conversion_support/conversion.h"
#include "tests/pdf_support/pdf_file.h"

namespace vorn::test {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;

// A letter page that GDI itself records, drawn in twentieths of a point.
class Recording {
public:
    Recording() {
        const auto scale = [&](int pixels, int millimetres) {
            return std::lround(GetDeviceCaps(fContext, pixels) * 2540.0 / GetDeviceCaps(fContext, millimetres));
        };
        SetMapMode(fContext, MM_ANISOTROPIC);
        SetWindowExtEx(fContext, 144'000, 144'000, nullptr);
        SetViewportExtEx(fContext, scale(HORZRES, HORZSIZE), scale(VERTRES, VERTSIZE), nullptr);
        SetBkMode(fContext, TRANSPARENT);
        SetTextAlign(fContext, TA_BASELINE);
        SelectObject(fContext, fFont);
    }
    ~Recording() { DeleteObject(fFont); }

    void comment(const emf::Fields& data) {
        GdiComment(fContext, data.size(), reinterpret_cast<const BYTE*>(data.bytes().data()));
    }

    void text(int y, std::wstring_view text) {
        ExtTextOutW(fContext, 1440, y, 0, nullptr, text.data(), text.size(), nullptr);
    }

    // Without the advances, GDI would record those of the characters that have the glyphs' numbers.
    void glyphs(int y, std::wstring_view text) {
        std::vector<WORD> glyphs(text.size());
        std::vector<int> advances(text.size());
        GetGlyphIndicesW(fContext, text.data(), text.size(), glyphs.data(), 0);
        GetCharWidthI(fContext, 0, glyphs.size(), glyphs.data(), advances.data());
        ExtTextOutW(fContext, 1440, y, ETO_GLYPH_INDEX, nullptr, reinterpret_cast<const wchar_t*>(glyphs.data()),
                    glyphs.size(), advances.data());
    }

    void blackSquare(int x, int y, int side) { PatBlt(fContext, x, y, side, side, BLACKNESS); }

    HDC context() const { return fContext; }

    office::Page finish() {
        return {.bytes = platform::metafileBits(platform::Metafile(CloseEnhMetaFile(fContext)).get())};
    }

private:
    static constexpr RECT kFrame{0, 0, 21590, 27940};

    const HDC fContext = CreateEnhMetaFileW(nullptr, nullptr, &kFrame, nullptr);
    const HFONT fFont =
        CreateFontW(-360, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Liberation Serif");
};

TEST(GdiPage, ConvertsWithItsTextTagsLinkAndDrawing) {
    Recording page;
    page.comment(emf::beginNodeComment({.type = emf::NodeType::Heading, .id = 1, .parent = emf::kRoot, .level = 1}));
    page.text(1800, L"Recorded in Łódź");
    page.comment(emf::endNodeComment());
    page.comment(emf::beginNodeComment({.id = 2, .parent = emf::kRoot}));
    page.glyphs(2400, L"Written as glyphs");
    page.comment(emf::endNodeComment());
    page.comment(emf::externalLinkFloatComment({72, 100, 130, 24}, u"https://example.org/"));
    page.blackSquare(1440, 7200, 1440);

    const Conversion made = convert({.calls = {page.finish()}});
    EXPECT_THAT(made.warnings, testing::IsEmpty());
    expectWellFormed(made.pdf);
    EXPECT_THAT(pageTexts(made.pdf), ElementsAre("Recorded in Łódź\nWritten as glyphs"));
    EXPECT_THAT(pdfStructure(made.pdf), ContainsRegex("H1.*\\s+\"Recorded in"));
    EXPECT_THAT(pdfFonts(made.pdf), ContainsRegex("LiberationSerif"));
    EXPECT_EQ(PdfFile(made.pdf).source("Root/Pages/Kids/0/Annots/0/A/URI"), "(https://example.org/)");

    const PagePicture picture = renderPage(made.pdf);
    // The page is as large as its frame, whatever the resolution of the screen that it was recorded for.
    EXPECT_EQ(picture.width, 612);
    EXPECT_EQ(picture.height, 792);
    for (const auto& [x, y, level] : {std::array{75, 366, 0}, {142, 430, 0}, {70, 366, 255}, {142, 440, 255}}) {
        EXPECT_THAT(picture.at(x, y), testing::Each(level)) << x << ", " << y;
    }
}

// How GDI mixes a pen or brush (a mix from 1 to 16) or a bitmap (a raster operation above that) with the page.
struct RasterOperation {
    const char* name;
    DWORD code;

    bool isBlit() const { return code > R2_LAST; }
};

// Fills the rectangle with `over`, mixed with what is there as the operation says.
void apply(HDC context, const RECT& area, RasterOperation operation, COLORREF over) {
    if (operation.isBlit()) {
        BITMAPINFO info{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                      .biWidth = 1,
                                      .biHeight = 1,
                                      .biPlanes = 1,
                                      .biBitCount = 32,
                                      .biCompression = BI_RGB}};
        const DWORD pixel = GetRValue(over) << 16 | GetGValue(over) << 8 | GetBValue(over);
        StretchDIBits(context, area.left, area.top, area.right - area.left, area.bottom - area.top, 0, 0, 1, 1, &pixel,
                      &info, DIB_RGB_COLORS, operation.code);
        return;
    }
    const HBRUSH brush = CreateSolidBrush(over);
    const HGDIOBJ oldBrush = SelectObject(context, brush), oldPen = SelectObject(context, GetStockObject(NULL_PEN));
    const int oldMix = SetROP2(context, int(operation.code));
    // Without a pen, GDI leaves the right and bottom edges out.
    Rectangle(context, area.left, area.top, area.right + 1, area.bottom + 1);
    SetROP2(context, oldMix);
    SelectObject(context, oldPen);
    DeleteObject(SelectObject(context, oldBrush));
}

void fill(HDC context, const RECT& area, COLORREF color) {
    const HBRUSH brush = CreateSolidBrush(color);
    FillRect(context, &area, brush);
    DeleteObject(brush);
}

// What GDI itself makes of the operation on one pixel of `under`.
COLORREF mixedByGdi(RasterOperation operation, COLORREF under, COLORREF over) {
    const HDC context = CreateCompatibleDC(nullptr);
    BITMAPINFO info{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                  .biWidth = 4,
                                  .biHeight = -4,
                                  .biPlanes = 1,
                                  .biBitCount = 32,
                                  .biCompression = BI_RGB}};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(context, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(context, bitmap);
    fill(context, {0, 0, 4, 4}, under);
    apply(context, {0, 0, 4, 4}, operation, over);
    GdiFlush();
    const DWORD pixel = static_cast<const DWORD*>(bits)[5];
    SelectObject(context, old);
    DeleteObject(bitmap);
    DeleteDC(context);
    return RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
}

// As PDF/X, which forbids blending, each mix of the page must look as the same page does with the colour that GDI makes
// of it drawn opaque.
TEST(GdiPage, MixesRasterOperationsAsGdiDoesWhereTheStandardForbidsBlending) {
    const RasterOperation operations[] = {
        {"xor pen", R2_XORPEN},     {"not", R2_NOT},         {"not xor pen", R2_NOTXORPEN}, {"mask pen", R2_MASKPEN},
        {"merge pen", R2_MERGEPEN}, {"xor blit", SRCINVERT}, {"and blit", SRCAND},          {"or blit", SRCPAINT},
    };
    // Saturated, mixed and dark pages, each with a colour to mix in. GDI mixes bit by bit, as a blend mode does only
    // where one of the two colours is 0 or 255 in each component; beyond that the player approximates, as it says.
    const std::pair<COLORREF, COLORREF> colors[] = {
        {RGB(255, 0, 0), RGB(128, 255, 0)}, {RGB(255, 140, 0), RGB(60, 255, 200)}, {RGB(64, 32, 16), RGB(255, 255, 0)}};
    constexpr int kCell = 800;  // 40 points
    const auto cellOf = [](int operation, int color) {
        return RECT{1440 + color * kCell, 1440 + operation * kCell, 1440 + (color + 1) * kCell,
                    1440 + (operation + 1) * kCell};
    };
    const auto middleOf = [](RECT cell) {
        return RECT{cell.left + 200, cell.top + 200, cell.right - 200, cell.bottom - 200};
    };
    const auto drawPage = [&](const std::function<void(HDC, int, int)>& drawMiddle) {
        Recording page;
        for (int i = 0; i < std::ssize(operations); ++i) {
            for (int j = 0; j < std::ssize(colors); ++j) fill(page.context(), cellOf(i, j), colors[j].first);
        }
        for (int i = 0; i < std::ssize(operations); ++i) {
            for (int j = 0; j < std::ssize(colors); ++j) drawMiddle(page.context(), i, j);
        }
        return office::Description{.calls = {page.finish()}};
    };
    const office::Description mixed = drawPage(
        [&](HDC context, int i, int j) { apply(context, middleOf(cellOf(i, j)), operations[i], colors[j].second); });
    const office::Description opaque = drawPage([&](HDC context, int i, int j) {
        fill(context, middleOf(cellOf(i, j)), mixedByGdi(operations[i], colors[j].first, colors[j].second));
    });

    for (const PDFConformance standard : {PDFConformance::X1a, PDFConformance::X3}) {
        SCOPED_TRACE(int(standard));
        const PagePicture flattened = renderPage(convert(mixed, {.standard = standard}).pdf);
        const PagePicture reference = renderPage(convert(opaque, {.standard = standard}).pdf);
        for (int i = 0; i < std::ssize(operations); ++i) {
            for (int j = 0; j < std::ssize(colors); ++j) {
                const RECT cell = cellOf(i, j);
                const int x = (cell.left + cell.right) / 40, y = (cell.top + cell.bottom) / 40;
                const auto shown = flattened.at(x, y), wanted = reference.at(x, y);
                for (int c = 0; c < 3; ++c)
                    EXPECT_LE(std::abs(shown[c] - wanted[c]), 40)
                        << operations[i].name << " over " << std::hex << colors[j].first << " (BGR), channel " << c;
            }
        }
    }
}

}  // namespace
}  // namespace vorn::test
