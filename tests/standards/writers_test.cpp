// The writers on their own, on documents that no conversion would make.
#include <gmock/gmock.h>

#include "engine/standards/icc_color_space.h"
#include "engine/standards/identification.h"
#include "engine/standards/trim_boxes.h"
#include "host/document.h"
#include "host/frame.h"
#include "standins/addin/pdf/document/document.h"
#include "standins/addin/pdf/library.h"
#include "standins/addin/pdf/testing.h"

namespace vorn::test {
namespace {

using enum PDFConformance;

constexpr const char* kScreen = "sRGB IEC61966-2.1";
constexpr const char* kPress = "Artifex CMYK SWOP Profile";

class Writers : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host::storeTables(addin::pdf::tables()));
        fDocument = host::OwnedDocument::create();
    }
    void TearDown() override {
        fDocument = {};
        EXPECT_EQ(addin::pdf::liveCount(), 0u);
        EXPECT_EQ(addin::pdf::openFrameCount(), 0u);
    }

    host::Document document() const { return fDocument.get(); }
    host::ObjectDocument objects() const { return document().objects(); }
    std::string_view xmp(std::string_view prefix, std::string_view name) const {
        return static_cast<addin::pdf::Document*>(document().raw())->metadata().find(prefix, name);
    }
    host::Object box(std::initializer_list<int> sides) const {
        host::Object array = objects().newArray(4);
        for (const int side : sides) array.append(objects().newInteger(side));
        return array;
    }
    static std::vector<int> sidesOf(host::Object array) {
        std::vector<int> sides;
        for (int index = 0; index < array.length(); ++index) sides.push_back(array.item(index).integerValue());
        return sides;
    }

private:
    host::OwnedDocument fDocument;
};

TEST_F(Writers, IdentificationLeavesNoTextObjectBehind) {
    const std::size_t before = addin::pdf::liveCount();
    ASSERT_TRUE(writeXmpIdentification(document(), X1a, "True"));
    EXPECT_EQ(addin::pdf::liveCount(), before);
    for (const char* prefix : {"pdfxid", "pdfx", "pdf"}) EXPECT_EQ(xmp(prefix, "GTS_PDFXVersion"), "PDF/X-1:2001");
    EXPECT_EQ(xmp("pdfx", "GTS_PDFXConformance"), "PDF/X-1a:2001");
    EXPECT_EQ(xmp("pdf", "Trapped"), "True");

    ASSERT_TRUE(writeXmpIdentification(document(), A3a, "True"));
    EXPECT_EQ(addin::pdf::liveCount(), before);
    EXPECT_EQ(std::string(xmp("pdfaid", "part")) + std::string(xmp("pdfaid", "conformance")), "3A");
}

TEST_F(Writers, EachOutputIntentIsAppendedAndOneWithoutItsProfileKeepsTheRest) {
    ASSERT_TRUE(writeOutputIntent(objects(), X3, {.profile = {kPress, IccProfileSpec::kCMYK}, .info = "press"}));
    ASSERT_TRUE(writeOutputIntent(objects(), A2b,
                                  {.profile = {"No such profile", IccProfileSpec::kRGB},
                                   .outputConditionIdentifier = std::string("x\0y", 3),
                                   .registryName = "http://www.color.org"}));
    ASSERT_TRUE(writeOutputIntent(objects(), None, {.info = "never"}));

    const host::Object intents = objects().catalog().get("OutputIntents");
    ASSERT_EQ(intents.length(), 2);
    const host::Object press = intents.item(0), screen = intents.item(1);
    EXPECT_EQ(press.get("S").nameText(), "GTS_PDFX");
    EXPECT_EQ(press.get("DestOutputProfile").streamDictionary().get("N").integerValue(), 4);
    EXPECT_EQ(press.get("DestOutputProfile").streamDictionary().get("Alternate").nameText(), "DeviceCMYK");
    EXPECT_TRUE(press.has("Info"));
    EXPECT_FALSE(press.has("OutputConditionIdentifier"));

    EXPECT_EQ(screen.get("S").nameText(), "GTS_PDFA1");
    EXPECT_EQ(screen.get("Type").nameText(), "OutputIntent");
    EXPECT_FALSE(screen.has("DestOutputProfile"));
    EXPECT_TRUE(screen.has("OutputConditionIdentifier"));
    EXPECT_TRUE(screen.has("RegistryName"));
    EXPECT_FALSE(screen.has("Info"));
}

TEST_F(Writers, TrimBoxesFollowEachPagesOwnBoxAtAnyDepth) {
    const auto page = [&](std::initializer_list<std::pair<const char*, host::Object>> boxes) {
        host::Object dictionary = objects().newDictionaryOf({{"Type"_atom, objects().newName("Page")}});
        for (const auto& [key, value] : boxes) dictionary.put(key, value);
        return dictionary;
    };
    const host::Object cropped = page({{"CropBox", box({0, 0, 595, 842})}, {"MediaBox", box({0, 0, 612, 792})}});
    const host::Object plain = page({{"MediaBox", box({0, 0, 300, 400})}});
    const host::Object inheriting = page({});
    const host::Object trimmed = page({{"MediaBox", box({0, 0, 300, 400})}, {"TrimBox", box({1, 2, 3, 4})}});
    const host::Object odd = page({{"MediaBox", box({0, 0, 300})}});
    const host::Object inner = objects().newDictionaryOf({{"Type"_atom, objects().newName("Pages")},
                                                          {"MediaBox"_atom, box({0, 0, 100, 100})},
                                                          {"Kids"_atom, objects().newArrayOf({plain, inheriting})}});
    const host::Object root =
        objects().newDictionaryOf({{"Type"_atom, objects().newName("Pages")},
                                   {"Kids"_atom, objects().newArrayOf({cropped, inner, trimmed, odd})}});
    objects().catalog().put("Pages", root);

    ASSERT_TRUE(host::guarded([&] { addTrimBoxes(objects()); }));
    EXPECT_EQ(sidesOf(cropped.get("TrimBox")), (std::vector{0, 0, 595, 842}));
    EXPECT_EQ(sidesOf(plain.get("TrimBox")), (std::vector{0, 0, 300, 400}));
    EXPECT_FALSE(inheriting.has("TrimBox"));
    EXPECT_EQ(sidesOf(trimmed.get("TrimBox")), (std::vector{1, 2, 3, 4}));
    EXPECT_FALSE(odd.has("TrimBox"));
    EXPECT_FALSE(inner.has("TrimBox"));
}

TEST_F(Writers, APageGivesTheIccSpaceOfTheComponentsAsked) {
    const host::Object rgb = makeIccBasedColorSpace(objects(), {kScreen, IccProfileSpec::kRGB});
    const host::Object cmyk = makeIccBasedColorSpace(objects(), {kPress, IccProfileSpec::kCMYK});
    ASSERT_TRUE(rgb && cmyk);
    EXPECT_FALSE(makeIccBasedColorSpace(objects(), {"No such profile", IccProfileSpec::kRGB}));
    EXPECT_FALSE(makeIccBasedColorSpace(objects(), {}));

    const host::Object spaces = objects().newDictionaryOf(
        {{"CS0"_atom, objects().newName("DeviceRGB")}, {"CS1"_atom, cmyk}, {"CS2"_atom, rgb}});
    const host::Object page =
        objects().newDictionaryOf({{"Resources"_atom, objects().newDictionaryOf({{"ColorSpace"_atom, spaces}})}});
    EXPECT_EQ(findPageIccColorSpace(page, IccProfileSpec::kRGB), rgb);
    EXPECT_EQ(findPageIccColorSpace(page, IccProfileSpec::kCMYK), cmyk);
    EXPECT_FALSE(findPageIccColorSpace(objects().newDictionary(1), IccProfileSpec::kRGB));
}

}  // namespace
}  // namespace vorn::test
