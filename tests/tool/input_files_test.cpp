/*
 * Checks the two parsers behind the tool's input files: one turns a JSON description of a document
 * into `office::Description`, the other turns the bytes of a `.reg` file into a list of entries.
 * Both work on text held in memory, so nothing is read from disk. For each parser one test
 * compares the parsed fields with exact values, and a second feeds it faulty text and checks that
 * the exception's message tells where the fault lies.
 */
#include <gmock/gmock.h>

#include "standins/office/description_file.h"
#include "tools/registry_file.h"

namespace {

using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Description, GivesEveryFieldAndTheDefaults) {
    const office::Description word = office::parseDescription(R"({
        "application": "word", "fullName": "C:\\r\u00e9.docx", "hyperlinkBase": "https://example.org/",
        "calls": [{"beginNode": {"id": 1, "type": 3, "level": 2, "parent": 4294967295, "order": -1, "content": true}},
                  {"page": "p.emf"}, {"endNode": {}},
                  {"outline": {"id": 2, "parent": 1, "title": "T", "page": 3, "x": 72, "y": 6.5}}],
        "comments": [{"author": "A", "text": "B", "date": "2024-03-01T18:00:00", "page": 2, "x": 1, "y": 2, "color": 3, "open": true},
                     {"date": "1899-12-29T06:00:00"}]})",
                                                              "folder");
    EXPECT_EQ(word.fullName, u"C:\\ré.docx");
    EXPECT_EQ(word.hyperlinkBase, u"https://example.org/");
    ASSERT_EQ(word.calls.size(), 4u);
    // The parent was given as 4294967295, the largest unsigned 32-bit number, and must compare
    // equal to -1, just as the order does that was written as -1.
    EXPECT_THAT(std::get<office::BeginNode>(word.calls[0]), FieldsAre(1, 3, 2, -1, -1, true));
    // A page's file is taken relative to the folder passed as the second argument.
    EXPECT_EQ(std::get<office::Page>(word.calls[1]).file, std::filesystem::path("folder") / "p.emf");
    EXPECT_THAT(std::get<office::Outline>(word.calls[3]), FieldsAre(2, 1, u"T", 3, 72, 6.5));
    // Dates become days since 1899-12-30, with the time as a fraction: 18:00 gives .75. Before
    // that day the fraction still counts away from zero, so 06:00 on day -1 is -1.25, not -0.75.
    // The second comment gives only a date and so shows the defaults, among them page 1 and colour
    // 6.
    EXPECT_THAT(word.comments, testing::ElementsAre(FieldsAre(u"A", u"B", 45352.75, 2, 1, 2, 3, true),
                                                    FieldsAre(u"", u"", -1.25, 1, 0, 0, 6, false)));

    const office::Description excel =
        office::parseDescription(R"({"application": "excel", "protected": true, "sheets": [
        {"calls": []}, {"name": "N", "visible": false, "chart": true, "protected": true, "calls": []}]})",
                                 "");
    EXPECT_TRUE(excel.isProtected);
    EXPECT_THAT(excel.sheets, testing::ElementsAre(FieldsAre(u"", true, false, false, testing::_),
                                                   FieldsAre(u"N", false, true, true, testing::_)));
}

TEST(Description, AnErrorSaysWhereItIs) {
    const std::string word = R"({"application": "word", )";
    // `word` leaves its object open for each case to complete. The numbers lie just out of range:
    // 4294967296 is 2^32, and 1e39 is beyond a float. The 100,000 nested brackets must end in an
    // ordinary error, not exhaust the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"{\n,", "line 2"},
        {"[]", "expected an object"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "expected an object"},
        {R"({"application": "notes"})", "application: expected \"word\""},
        {R"({"application": "excel", "calls": []})", "\"sheets\" is missing"},
        {R"({"application": "powerpoint", "slides": [{"calls": [], "hidden": 1}]})", "slides[0].hidden: expected true"},
        {word + R"("calls": [{"page": "a"}, {"pages": "b"}]})", "calls[1]: expected one of"},
        {word + R"("calls": [{"page": "a", "endNode": {}}]})", "calls[0]: expected one of"},
        {word + R"("calls": [{"outline": {"page": 4294967296}}]})", "calls[0].outline.page: expected a 32-bit"},
        {word + R"("calls": [{"outline": {"x": 1e39}}]})", "calls[0].outline.x: expected a number"},
        {word + R"("calls": [], "comments": [{"date": "2023-02-29T00:00:00"}]})", "comments[0].date: expected a date"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&json = json] { office::parseDescription(json, ""); },
                    ThrowsMessage<office::DescriptionError>(HasSubstr(message)));
    }
}

TEST(RegistryFile, IsReadInEitherEncoding) {
    const std::string narrow =
        "Windows Registry Editor Version 5.00\r\n\r\n; Switches\r\n[HKEY_CURRENT_USER\\Software\\A]\r\n"
        "\"On\"=dword:0000001f\r\n@=\"C:\\\\a \\\"b\\\"\"\r\n\"Raw\"=hex(2):41,00,\\\r\n  00,00\r\n";
    // Widening char by char is enough, as the text is all ASCII.
    const std::u16string wide = u"\uFEFF" + std::u16string(narrow.begin(), narrow.end());

    for (const auto bytes : {std::as_bytes(std::span(narrow)), std::as_bytes(std::span(wide))}) {
        const std::vector<tool::RegistryEntry> entries = tool::parseRegistryFile(bytes);
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_THAT(entries[0], FieldsAre(vorn::platform::Hive::CurrentUser, u"Software\\A", u"On", testing::_));
        EXPECT_EQ(entries[0].value.asNumber(), 31u);
        // `@` stands for the key's default value, whose name is empty, so the joined string is the
        // text alone.
        EXPECT_EQ(entries[1].name + entries[1].value.asText(), u"C:\\a \"b\"");
        EXPECT_EQ(entries[2].value.type, vorn::platform::RegistryValue::Type::ExpandableText);
        // The bytes 41,00,00,00, continued over a line break, are "A" and a terminator in
        // UTF-16LE; the terminator is not part of the text.
        EXPECT_EQ(entries[2].value.asText(), u"A");
    }
}

TEST(RegistryFile, AnErrorNamesItsLine) {
    // Every fault is on the second line, so the first must be accepted, including the short root
    // name HKLM.
    for (const std::string text : {"\n\"a\"=dword:1", "\n[HKEY_USERS\\a]", "[HKLM\\a]\n\"a\"=dword:100000000",
                                   "[HKLM\\a]\n\"a\"=\"open", "[HKLM\\a]\n\"a\"=hex:1,x", "[HKLM\\a]\n\"a\"=1"}) {
        EXPECT_THAT([&] { tool::parseRegistryFile(std::as_bytes(std::span(text))); },
                    ThrowsMessage<tool::RegistryFileError>(testing::StartsWith("line 2: ")))
            << text;
    }
}

}  // namespace
