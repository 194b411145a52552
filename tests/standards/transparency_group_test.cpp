#include <gmock/gmock.h>

#include "standins/addin/pdf/document/document.h"
#include "tests/drawing/pictures.h"
#include "tests/pdf_support/pdf_file.h"

namespace vorn::test {
namespace {

using enum PDFConformance;

emf::Page veil(emf::Page page = emf::Page()) {
    drawTranslucent(page, kInch, 0xC04040, [](int, int) { return 128; });
    return page;
}

std::filesystem::path options(const std::string& entries) { return jobOptionsFile("< " + entries + " >"); }

TEST(TransparencyGroup, BlendsInTheSpaceOfTheColourModeAndOnlyWhereItIsNeeded) {
    const struct {
        std::string entries;
        PDFConformance standard;
        std::string space;  // Its name, or the component count of its profile.
    } kCases[] = {
        {"ColorConversionStrategy LeaveColorUnchanged", None, "/DeviceRGB"},
        {"ColorConversionStrategy UseDeviceIndependentColor", None, "3"},
        {"ColorConversionStrategy sRGB", A2b, "3"},
        {kToCmyk, None, "4"},
        {kToCmyk, A2b, "4"},
    };
    for (const auto& [entries, standard, space] : kCases) {
        SCOPED_TRACE(entries);
        PdfFile file(
            convert(wordDocument({veil(), emf::Page(), veil()}), {.jobOptions = options(entries), .standard = standard})
                .pdf);
        const QPDFObjectHandle group = follow(file.pages()[0], "Group");
        EXPECT_EQ(follow(group, "S").unparse(), "/Transparency");
        EXPECT_EQ(follow(group, follow(group, "CS").isName() ? "CS" : "CS/1/N").unparse(), space);
        EXPECT_TRUE(follow(file.pages()[1], "Group").isNull());
        EXPECT_EQ(follow(file.pages()[2], "Group").getObjGen(), group.getObjGen());
    }
}

TEST(TransparencyGroup, SharesTheProfileOfThePageAndTheOutputIntent) {
    PdfFile file(convert(wordDocument({veil(emf::Page().fill(kInch, 0x4060A0))}), {.standard = A2b}).pdf);
    const QPDFObjGen profile = file.at("Root/OutputIntents/0/DestOutputProfile").getObjGen();
    EXPECT_EQ(follow(file.pages()[0], "Resources/ColorSpace/CS0/1").getObjGen(), profile);
    EXPECT_EQ(follow(file.pages()[0], "Group/CS/1").getObjGen(), profile);
}

// Only job options for another standard leave such a page transparent, and then it is not saved.
TEST(TransparencyGroup, IsDeviceCmykForPdfX1a) {
    std::string space;
    tryConvert(
        wordDocument({veil()}),
        {.jobOptions = options(std::string(kToCmyk) + " CheckCompliance [PDFA2b:2010]"),
         .standard = X1a,
         .beforeSave = [&](HostDocument document) {
             space =
                 static_cast<addin::pdf::Document*>(document)->page(0).dictionary.get("Group").get("CS").name().text();
         }});
    EXPECT_EQ(space, "DeviceCMYK");
}

}  // namespace
}  // namespace vorn::test
