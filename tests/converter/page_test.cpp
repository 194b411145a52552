/*
 * Builds small metafiles with emf::Page and checks what becomes of them. One test reads the stream
 * that carries such bytes directly. The others wrap the pages as a Word document or a workbook,
 * convert them and examine either the result, such as its code or a flag, or the saved PDF, which
 * PdfFile opens and looks up by paths such as Root/Pages/Kids/0.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "engine/converter/emf_stream.h"
#include "tests/conversion_support/conversion.h"
#include "tests/pdf_support/pdf_file.h"

namespace vorn::test {
namespace {

using namespace std::string_view_literals;

// Six bytes are read as two and then four. The second request is far larger than the buffer, so
// only the limit to what is left keeps the read inside it, and the count comes back as 4. Offset
// 6, just after the last byte, is refused as a place to seek, while 5 is still good.
TEST(MetafileStream, NeverReadsPastItsEnd) {
    EMFStream stream(emf::Fields().raw("abcdef").bytes());
    char buffer[8] = {};
    std::uint32_t count = 2;
    EXPECT_EQ(stream.Read(buffer, &count), kKrvOk);
    count = 0xFFFFFFFF;
    EXPECT_EQ(stream.Read(buffer, &count), kKrvEndOfStream);
    EXPECT_EQ(std::string_view(buffer, count), "cdef");
    EXPECT_EQ(stream.Seek(6), kKrvSeekPastEnd);
    EXPECT_EQ(stream.Seek(5), kKrvOk);
}

// In the second text "%!PS" lies at offsets 8189 to 8192 and pdfmark begins at 17193, so a scan
// that works in blocks has to carry its state over their edges. The sv literals keep the NUL,
// which a plain literal would end at. The second page has no pdfmark, so the flag must also
// outlast a page without one.
TEST(Pdfmarks, AreFoundWithinOneTextAndToldToTheAddIn) {
    const std::pair<std::string, bool> cases[] = {
        {"%!PS [ /Title pdfmark", true},
        {std::string(8190, '%') + "!PS" + std::string(9000, ' ') + "pdfmark", true},
        {std::string("%\0!PS pdfmark"sv), false},
        {std::string("%!PS\0pdfmark"sv), false},
        {"% pdfmark !PS", false},
    };
    for (const auto& [text, found] : cases) {
        const emf::Page marked = emf::Page().comment(emf::Fields().raw(text));
        const auto scan = [](addin::Records& records) { records.options.scanPdfmarks = 1; };
        EXPECT_EQ(convert(wordDocument({marked, emf::Page()}), {.adjust = scan}).result.pdfmarkFound, found)
            << text.substr(0, 20);
    }
}

TEST(Pages, OneThatTheHostCannotMeasureFails) {
    EXPECT_EQ(tryConvert(wordDocument({emf::Page(40000, 792)})).code, Code::Failed);

    // A reference device of one pixel in a kilometre.
    office::Page coarse = page(emf::Page());
    // These go over the device's size in pixels and then in millimetres, which an EMF header holds
    // at offsets 72 and 80.
    const std::int32_t device[] = {1, 1, 1000000, 1000000};
    std::memcpy(coarse.bytes.data() + 72, device, sizeof device);
    EXPECT_EQ(tryConvert({.calls = {coarse}}).code, Code::Failed);
}

TEST(Pages, FollowTheVersionOfPdf) {
    for (const auto& [level, isModern] : {std::pair("1.4", false), {"1.5", true}}) {
        const auto options = jobOptionsFile(std::string("< CompatibilityLevel ") + level + " >");
        PdfFile pdf(convert(wordDocument({emf::Page()}), {.jobOptions = options, .refinement = false}).pdf);
        // The /Tabs entry and the Ruby structure type came with PDF 1.5. A 1.4 file therefore goes
        // without the first and has to map the second to an older type.
        EXPECT_EQ(pdf.at("Root/Pages/Kids/0").hasKey("/Tabs"), isModern);
        EXPECT_EQ(pdf.at("Root/StructTreeRoot/RoleMap").hasKey("/Ruby"), !isModern);
        EXPECT_FALSE(pdf.at("Root/Pages/Kids/0").hasKey("/CropBox") || pdf.at("Root/Pages/Kids/0").hasKey("/Rotate"));
        EXPECT_FALSE(pdf.at("Root/Pages/Kids/0").getKey("/Resources").hasKey("/ProcSet"));
    }
}

TEST(TableCellLines, AHairlineUnderAFilledCellGoesInExcelOnly) {
    const emf::Box cell{72, 72, 72, 36};
    const auto strokes = [&](auto document, std::vector<emf::Point> line, float width, bool lineFirst) {
        emf::Page page;
        if (lineFirst) page.line(line, 0, width);
        page.fill(cell, 0xFFFF00);
        if (!lineFirst) page.line(line, 0, width);
        page.begin(emf::NodeType::TD).end();
        PdfFile pdf(convert(document({page}), {.tags = false}).pdf);
        return testing::Value(decodedData(pdf.at("Root/Pages/Kids/0").getKey("/Contents")), testing::HasSubstr("S\n"));
    };
    // The cell spans x 72 to 144 and y 72 to 108. So the first line runs along its upper edge, the
    // second cuts it in the middle, and the third ends 36 points beyond its right side.
    const std::vector<emf::Point> top = {{72, 72}, {144, 72}}, across = {{108, 72}, {108, 108}},
                                  longer = {{72, 72}, {180, 72}};
    // The stroke goes when a hairline that stays within the cell is drawn before the fill in a
    // workbook. Each of the last four cases changes one of these conditions and keeps its stroke.
    EXPECT_FALSE(strokes(workbook, top, 0, true));
    EXPECT_FALSE(strokes(workbook, across, 0, true));
    EXPECT_TRUE(strokes(workbook, longer, 0, true));
    EXPECT_TRUE(strokes(workbook, top, 1, true));
    EXPECT_TRUE(strokes(workbook, top, 0, false));
    EXPECT_TRUE(strokes(wordDocument, top, 0, true));
}

}  // namespace
}  // namespace vorn::test
