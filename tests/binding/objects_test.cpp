/*
 * Checks the object library's values through their handles: the text form read and written back,
 * arrays and dictionaries, and conversion of stored values to int and bool. Conversions that lose
 * something still return a value and leave a report, which takeReports hands over and clears.
 * Empty or mismatched handles are expected to do nothing instead of failing.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "binding/objects/dict_plus.h"
#include "standins/suite/nub/text_form.h"
#include "tests/support/bound_client.h"

namespace vorn {
namespace {

using NUBHelpers::CNUBDictPlus;
using testing::ElementsAre;
using Objects = test::BoundClientTest;

TEST_F(Objects, ValuesSurviveTheTextForm) {
    // The comment runs to the line break, so Nested on the next line is still read. Balanced
    // parentheses need no escape, \051 is octal for a closing one, and the backslash in c:\dir
    // stays because \d is no escape.
    const char* text =
        "< Word Left Real 0.283464 Negative -1 % a comment\n Nested < List [1 [2] <>] >"
        " Text (a (b) \\051 c:\\dir) Digits (12) Empty () Unicode (Gr\xC3\xBC\xC3\x9F \xF0\x9F\x99\x82) Data {Kind "
        "00ff} >";
    const CNUBDict parsed(CNUBObject::CreateFromText(text));
    EXPECT_STREQ(parsed.GetString("Word").Get(), "Left");
    EXPECT_EQ(parsed.GetNumber("Real").Get(), 0.283464);
    // List sits inside Nested, so the deep search finds it while HasKey, which looks at the top
    // level, does not. Its three elements are 1, [2] and <>.
    EXPECT_EQ(parsed.DeepGetArray("List").Count(), 3u);
    EXPECT_FALSE(parsed.HasKey("List"));
    EXPECT_STREQ(parsed.GetString("Text").Get(), "a (b) ) c:\\dir");
    EXPECT_STREQ(parsed.GetString("Digits").Get(), "12");
    // The last character takes four bytes in UTF-8 and becomes a surrogate pair in UTF-16.
    EXPECT_EQ(std::u16string_view(CNUBUnicodeString(parsed.Get("Unicode")).Get()), u"Gr\u00FC\u00DF \U0001F642");
    EXPECT_THAT(parsed.GetBinData("Data").GetBinData(), ElementsAre(std::byte{0}, std::byte{255}));

    const CNUBDict again(CNUBObject::CreateFromText(nub::toText(*vusk::cast<nub::Value>(parsed.object())).c_str()));
    EXPECT_TRUE(again.IsEqual(parsed));
    // The string "1" replaces the number 1, so equality has to look at the type and not just at
    // the characters.
    again.DeepGetArray("List").SetAt(0, CNUBString("1"));
    EXPECT_FALSE(again.IsEqual(parsed));
}

TEST_F(Objects, BadTextIsRefusedWithItsLine) {
    const std::pair<std::string, int> cases[] = {
        {"", 1},           {"<\n a >", 2}, {"\n\n< a 1", 3}, {"[ 1\n>", 2},    {"<\n[1] 2>", 2},
        {"\n(a (b)\n", 2}, {"1\n\n2", 3},  {"{Kind 0}", 1},  {"{Kind zz}", 1}, {std::string(100000, '['), 1},
    };
    for (const auto& [text, line] : cases) {
        EXPECT_FALSE(CNUBObject::CreateFromText(text.c_str())) << text.substr(0, 20);
        // The handle tells no more than that parsing failed, so the line is taken from the parser
        // itself.
        EXPECT_EQ(nub::parse(text).line, line) << text.substr(0, 20);
    }
}

TEST_F(Objects, SetAtAppendsJustPastTheEndAndEmptyHandlesAreTolerated) {
    const CNUBArray array = CNUBArray::New();
    // Index 0 equals the count of the empty array, so this appends. Index 2 with a count of 1
    // would leave a gap and is ignored, as is the empty handle.
    array.SetAt(0, CNUBNumber(1.0));
    array.SetAt(2, CNUBNumber(3.0));
    array.Append({});
    EXPECT_EQ(array.Count(), 1u);
    EXPECT_FALSE(array.GetAt(1));

    // A dictionary handle on an array: the Put must leave no trace, and reading gives empty
    // results.
    const CNUBDict notADictionary(array);
    notADictionary.Put("key", array);
    EXPECT_FALSE(notADictionary.GetArray("key"));
    EXPECT_TRUE(notADictionary.IsEmpty());
}

TEST_F(Objects, IntegersAreTruncatedAndReportedWhenTheyWereNotWhole) {
    // Values are cut toward zero, so -2.5 gives -2. 16777217 passes through single precision,
    // becomes the whole number 16777216 and so is not reported. Values out of range and NaN give
    // INT32_MIN with a report.
    const std::tuple<double, std::int32_t, bool> cases[] = {
        {3, 3, false},
        {-2.5, -2, true},
        {16777217, 16777216, false},
        {2147483648.0, INT32_MIN, true},
        {-1e30, INT32_MIN, true},
        {std::nan(""), INT32_MIN, true},
    };
    for (const auto& [stored, read, reported] : cases) {
        EXPECT_EQ(NUBHelpers::makeInt(CNUBNumber(stored)), read) << stored;
        // The bool serves as the vector's length: one message if true, none if false.
        EXPECT_EQ(takeReports(), std::vector<std::string>(reported, "Number was not an integer")) << stored;
    }
}

TEST_F(Objects, BooleansAreNumbersOrWords) {
    // 1.5 is first cut to 1, which is reported, and then counts as true. 2 is whole but neither 0
    // nor 1, so it gives false. Words are matched by case, but both True and false are accepted.
    const std::tuple<const char*, bool, std::vector<std::string>> cases[] = {
        {"1", true, {}},
        {"True", true, {}},
        {"false", false, {}},
        {"1.5", true, {"Number was not an integer"}},
        {"2", false, {"Number was not a bool (0.0 or 1.0)"}},
        {"TRUE", false, {"String was not a bool (True or False)"}},
        {"[]", false, {"NUBObject was not a bool (bad type)"}},
    };
    for (const auto& [text, value, reports] : cases) {
        EXPECT_EQ(NUBHelpers::makeBool(CNUBObject::CreateFromText(text)), value) << text;
        EXPECT_EQ(takeReports(), reports) << text;
    }
}

TEST_F(Objects, AMissingInterfaceGivesDefaultsAndLosesNoValue) {
    const CNUBDictPlus settings;
    settings.PutInt("Size", 7);
    vusk::controls().hideProc("NUBNumberGetProc");
    // With the number interface incomplete no number can be made, and the stored 7 must stay
    // rather than be overwritten by an empty value.
    settings.PutInt("Size", 8);
    EXPECT_EQ(settings.GetInt("Size"), 0);
    // Hiding another proc brings the number interface back, so the 7 can be read again below.
    // Count needs the iterator and falls to 0 although the key is still there.
    vusk::controls().hideProc("NUBDictIteratorNextProc");
    EXPECT_EQ(settings.Count(), 0u);
    EXPECT_EQ(settings.GetInt("Size"), 7);
}

}  // namespace
}  // namespace vorn
