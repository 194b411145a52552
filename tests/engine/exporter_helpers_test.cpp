/*
 * Tests small helpers of the exporters: filling the number into a progress text, removing or
 * adding one trailing separator, and calling an object's members by name. They are called
 * directly, apart from one test that runs whole conversions to see a relative link joined to the
 * document's base.
 */
#include "engine/exporters/format_text.h"
#include "engine/exporters/hyperlink_base.h"
#include "tests/engine/fixtures.h"

namespace vorn::test {
namespace {

using office::Object;
using office::Variant;

TEST(AddinStrings, OnlyTheExpectedPlaceholderIsFilled) {
    // Only the first number placeholder is filled and %% becomes a single percent sign. The last
    // two rows mark the length limit: 1021 + 2 = 1023 characters still fit, while 1024 give an
    // empty text.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"Page %d", u"Page 12"},
        {u"%lu of %d", u"12 of %d"},
        {u"%s%n%x %%d %u%", u"%s%n%x %d 12%"},
        {std::u16string(1021, u'x') + u"%d", std::u16string(1021, u'x') + u"12"},
        {std::u16string(1022, u'x') + u"%d", u""},
    };
    for (const auto& [format, text] : cases) EXPECT_EQ(FormatProgressText(format, 12), text);
}

TEST(HyperlinkBase, LosesOrGainsExactlyOneSeparator) {
    const struct {
        // Either separator counts as present, and a missing one is added as a slash. An empty text
        // stays empty.
        std::u16string text, removed, ensured;
    } cases[] = {{u"", u"", u""}, {u"a", u"a", u"a/"}, {u"a\\", u"a", u"a\\"}, {u"a//", u"a/", u"a//"}};
    for (auto [text, removed, ensured] : cases) {
        EXPECT_EQ(FixTrailingSeparator(text, TrailingSeparator::Remove, u"/\\").view(), removed);
        EXPECT_EQ(FixTrailingSeparator(text, TrailingSeparator::Ensure, u"/\\").view(), ensured);
        // With false as the last argument the text must stay as it is. The row a// shows it:
        // trimming here as well as in the next call would leave a and not a/.
        EXPECT_FALSE(TrimTrailingSeparatorInPlace(text.data(), 0, TrailingSeparator::Remove, u"/\\", false));
        EXPECT_TRUE(TrimTrailingSeparatorInPlace(text.data(), 0, TrailingSeparator::Remove, u"/\\", true));
        EXPECT_EQ(text.c_str(), removed);
    }
}

TEST(HyperlinkBase, IsReadFromEveryApplication) {
    const std::vector pages{emf::Page().fill({0, 0, 9, 9}, 0).link({0, 0, 50, 50}, u"page.html")};
    for (office::Description description : {wordDocument(pages), workbook(pages), presentation(pages)}) {
        description.hyperlinkBase = u"https://example.org/docs/";
        EXPECT_THAT(pdfSource(convert(description).pdf), HasSubstr("(https://example.org/docs/page.html)"));
    }
}

TEST(CallsByName, PassTheirArgumentsInOrderAndTryWiderFlags) {
    const Object::Ref object = Object::make();
    object->on(u"Item", DISPATCH_METHOD, [](const office::Arguments& arguments) {
        // The value 0x12345678 is cut to its low 16 bits for VT_I2. The empty second argument
        // arrives as the error value that stands for an omitted parameter.
        EXPECT_EQ(arguments.at(0, VT_I2).llVal, 0x5678);
        EXPECT_EQ(arguments.at(1, VT_ERROR).scode, DISP_E_PARAMNOTFOUND);
        EXPECT_EQ(arguments.at(2, VT_R8).dblVal, 1.5);
        return Variant::ofInt32(7);
    });

    Variant result;
    // Item is registered as a method only, so a plain property read would not find it.
    EXPECT_EQ(GetPropertyByName(object->dispatch(), u"Item", result, {{VT_I2, 0x12345678}, {}, {VT_R8, 1.5}}), S_OK);
    EXPECT_EQ(result.lVal, 7);
    EXPECT_EQ(CallMethodByName(object->dispatch(), u"Item", result, {{VT_INT, 1}}), E_FAIL);
    // The result still held 7 from the call before and must be emptied when a call fails.
    EXPECT_EQ(result.vt, VT_EMPTY);
    EXPECT_EQ(CallMethodByName(object->dispatch(), u"Other", result), DISP_E_UNKNOWNNAME);
}

}  // namespace
}  // namespace vorn::test
