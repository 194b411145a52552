/*
 * Checks the values that settings are made of: interned key and value atoms, the stored forms of
 * text, and conversions between stored objects and points, rectangles, matrices or user strings.
 * The three suite names are aliases of one fixture class, so they share its set-up and differ only
 * in the name under which a test is reported. Conversions that meet the wrong type or shape still
 * yield a value, and the tests read the complaint separately through takeReports.
 */
#include "tests/settings/settings_test.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using Vocabulary = SettingsTest;
using TextCodecs = SettingsTest;
using Conversions = SettingsTest;

TEST_F(Vocabulary, IsInternedOnceAndComesBackAfterARelease) {
    // Counted before the repeated call, so an equal count afterwards shows that initialising again
    // takes no further references.
    const long references = vusk::controls().liveCounts().atomReferences;
    EXPECT_TRUE(InitSettingsAtoms());
    EXPECT_EQ(vusk::controls().liveCounts().atomReferences, references);

    ReleaseSettingsAtoms();
    EXPECT_FALSE("Optimize"_key);

    // Building a helper has to bring the atoms back after the release above; the table reads below
    // depend on it.
    const CommonSettingsHelper helper(settingsOf(""));
    EXPECT_FALSE(settingsKeys()[12]);
    // Two positions in the table may name the same key, and then they share one atom.
    EXPECT_EQ(settingsKeys()[5], settingsKeys()[125]);
    EXPECT_EQ(settingsKeys()[206].view(), "UseHTMLTitleAsMetadata");
    EXPECT_EQ(settingsValues()[30], CVUSKStringAtom("MediumResolution"));
}

TEST_F(TextCodecs, TextsAreStoredInTheFormThatFitsAndReadBack) {
    // Unicode text is stored as the hex of its UTF-16 units, low byte first: é is U+00E9 and gives
    // E900, 中 is U+4E2D and gives 2D4E. An empty Unicode string and an object that is no string
    // both end up as an empty plain string.
    const struct {
        CNUBObject text;
        std::string_view type, bytes, readBack;
    } kCases[] = {
        {CNUBString("a(b)"), kJoboptionsString, "a\\050b\\051", "a(b)"},
        {CNUBString("x\\052y\\05"), kJoboptionsString, "x\\052y\\05", "x\\052y\\05"},
        {CNUBString("\\050"), kJoboptionsString, "\\050", "("},  // The backslash is not escaped.
        {CNUBUnicodeString(u"é中"), kJoboptionsUnicodeString, "E9002D4E", "(é中)"},
        {CNUBUnicodeString(u""), kJoboptionsString, "", ""},
        {CNUBNumber(1.0), kJoboptionsString, "", ""},
    };
    for (const auto& [text, type, bytes, readBack] : kCases) {
        const CNUBBinData stored = encodeSettingText(text);
        EXPECT_EQ(stored.GetTypeName(), type);
        EXPECT_EQ(stored.view(), bytes);
        EXPECT_EQ(textOf(decodeSettingText(stored)), readBack);
    }
}

TEST_F(TextCodecs, HexTextIsReadInWholeGroupsUpToTheFirstOtherCharacter) {
    // Four digits make a unit, low byte first unless FEFF leads: 4100 and FEFF0041 both give A. In
    // 410042x04300 the second group is broken by the x, so it and what follows are dropped.
    const std::pair<std::string_view, std::u16string> kCases[] = {
        {"4100", u"A"},    {"FEFF0041>", u"A"},    {"FFFEe900", u"é"}, {"41004>", u"A"},
        {"4100420", u"A"}, {"410042x04300", u"A"}, {"FEF", u""},       {"", u""},
    };
    for (const auto& [digits, text] : kCases) {
        // The buffer ends in two zero units, so a single A is expected as six bytes.
        const std::u16string units = text + std::u16string(2, u'\0');
        EXPECT_EQ(HexTextToUnicode(CByteBuffer(digits)).view(),
                  std::string_view(reinterpret_cast<const char*>(units.data()), units.size() * 2))
            << digits;
    }
}

TEST_F(TextCodecs, WithoutMemoryABufferIsEmpty) {
    // Atoms go first, while the client they came from still exists.
    ReleaseSettingsAtoms();
    TermBindingClient();
    EXPECT_EQ(CByteBuffer("text").length(), 0);
    EXPECT_EQ(HexTextToUnicode(CByteBuffer()).length(), 0);
}

TEST_F(TextCodecs, OnlyALiteralMatchesBothKindsOfString) {
    EXPECT_TRUE(EqualsCString(CNUBString("FOGRA27"), "FOGRA27"));
    EXPECT_TRUE(EqualsCString(CNUBUnicodeString(u"FOGRA27"), "FOGRA27"));
    // A number is no string, so it does not match even the empty literal.
    EXPECT_FALSE(EqualsCString(CNUBNumber(0.0), ""));
    EXPECT_FALSE(StringValuesEqual(CNUBString("FOGRA27"), CNUBUnicodeString(u"FOGRA27")));
}

TEST_F(Conversions, AUserStringSaysWhichKindItIs) {
    EXPECT_STREQ(std::get<const char*>(makeUserString(CNUBString("a"))), "a");
    EXPECT_EQ(std::u16string(std::get<const char16_t*>(makeUserString(CNUBUnicodeString(u"é")))), u"é");
    EXPECT_EQ(makeUserString(CNUBNumber(1.0)), UserString());
    EXPECT_THAT(takeReports(), ElementsAre("NUBObject in  makeUserString was not a string (bad type)"));
}

TEST_F(Conversions, GeometryGoesBetweenBothStoredForms) {
    // The last argument of each Put call picks the form: true writes a dictionary with named
    // entries, false an array. Entries that a matrix dictionary leaves out become 0, not those of
    // the identity.
    const CNUBDictPlus dict;
    dict.PutPoint("point", makePoint(valueOf("[1 2]")), true);
    dict.PutRect("rect", makeRect(valueOf("< xMin 1 yMin 2 xMax 3 yMax 4 >")), false);
    dict.PutMatrix("matrix", makeMatrix(valueOf("< a 2 f 3 >")), false);
    expectEntries(dict, "point < x 1 y 2 > rect [1 2 3 4] matrix [2 0 0 0 0 3]");
    EXPECT_THAT(takeReports(), ElementsAre());
}

TEST_F(Conversions, GeometryOfTheWrongShapeIsReportedAndStillDefined) {
    // A missing coordinate becomes 0 and a rectangle with swapped sides is kept as it is, though
    // both are reported. A value of the wrong type gives the zero rectangle or the identity
    // matrix.
    const CNUBDictPlus dict;
    dict.PutPoint("point", makePoint(valueOf("[3]")), false);
    dict.PutRect("swapped", makeRect(valueOf("[10 0 5 20]")), false);
    dict.PutRect("number", makeRect(valueOf("1")), false);
    dict.PutMatrix("matrix", makeMatrix(valueOf("word")), false);
    expectEntries(dict, "point [3 0] swapped [10 0 5 20] number [0 0 0 0] matrix [1 0 0 1 0 0]");
    EXPECT_THAT(takeReports(),
                ElementsAre("Array was not a point", "Malformed rectangle", "NUBObject was not a rectangle (bad type)",
                            "NUBObject was not a matrix (bad type)"));
}

TEST_F(Conversions, AKeyIsRemovedFromTheWholeTree) {
    // There are four keys named k but three removals: the one inside the first k goes with its
    // parent and is not counted.
    const CNUBDict tree = settingsOf("k < k 0 > sub < k 2 list [ < k 3 > ] >");
    EXPECT_EQ(RemoveKeyRecursively(tree, "k"), 3u);
    EXPECT_EQ(show(tree), "< sub < list [ < > ] > >");
}

}  // namespace
}  // namespace vorn::test
