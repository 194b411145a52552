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

}  // namespace
}  // namespace vorn::test
