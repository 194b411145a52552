/*
 * Pins down how Windows paths and file URLs are taken apart, joined and converted, as tables of
 * input and expected text. The tables are in UTF-8; the helpers convert to UTF-16, call the
 * function and convert its result back, with kNothing in place of a refusal. A failed row names
 * its input and the rest still run. The names in the tables are plain text, and no file is made
 * for them.
 */
#include "platform/windows_path.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace vorn::platform {
namespace {

// Keeps a refusal apart from an empty path, which is a proper result in some rows.
constexpr char kNothing[] = "(nothing)";

std::string shown(const std::optional<std::u16string>& path) { return path ? toUtf8(*path) : kNothing; }

struct Mapping {
    std::string from, to;
};

// The function's result has to convert to an optional string, so one that cannot refuse may return
// a plain string.
void expectMappings(auto function, std::initializer_list<Mapping> cases) {
    for (const auto& [from, to] : cases) EXPECT_EQ(shown(function(fromUtf8(from))), to) << from;
}

TEST(WindowsPaths, AreToldApartByTheirStart) {
    // The expected text lists the predicates that hold, in the order of kTests. A path from the
    // root of the current drive satisfies none of them, C:a.docx counts as having a drive though
    // it is not rooted, and a space or slash before the colon keeps a text from being a URL.
    const Mapping kCases[] = {
        {"", "relative name"},
        {"a.docx", "relative name"},
        {"../sub/a.docx", "relative name"},
        {"/a.docx", "relative name"},
        {R"(sub\a.docx)", "relative"},
        {R"(\a.docx)", ""},
        {R"(C:\a.docx)", "drive"},
        {"C:a.docx", "drive"},
        {R"(\\server\share)", "unc"},
        {"http://example.org/", "relative url"},
        {"ms-word+x.1:ofe", "relative url"},
        {"FILE:///C:/a", "relative url file"},
        {"www.example.org", "relative name"},
        {"two words:x", "relative"},
        {"sub/a:b", "relative"},
    };
    const std::pair<bool (*)(std::u16string_view), const char*> kTests[] = {
        {isRelativePath, " relative"}, {isFileSpec, " name"}, {hasDrive, " drive"},
        {isUncPath, " unc"},           {isUrl, " url"},       {isFileUrl, " file"},
    };
    for (const auto& [path, expected] : kCases) {
        std::string kinds;
        for (const auto& [holds, kind] : kTests) kinds += holds(fromUtf8(path)) ? kind : "";
        // Each kind begins with a space, so the first one is dropped; on an empty string this does
        // nothing.
        EXPECT_EQ(kinds.erase(0, 1), expected) << path;
    }
}

TEST(WindowsPaths, RemovingTheFileKeepsTheRoot) {
    // The backslash before the file goes too, unless it is the root's own. Forward slashes do not
    // separate, so the web address is cut after its colon.
    expectMappings(removeFileSpec, {
                                       {R"(C:\docs\a.docx)", R"(C:\docs)"},
                                       {R"(C:\docs\)", R"(C:\docs)"},
                                       {R"(C:\a.docx)", R"(C:\)"},
                                       {"C:a.docx", "C:"},
                                       {R"(\a.docx)", R"(\)"},
                                       {R"(\\server\share\a.docx)", R"(\\server\share)"},
                                       {"https://example.org/docs/a.docx", "https:"},
                                       {"Document1", ""},
                                       {"", ""},
                                   });
}

TEST(WindowsPaths, DotsResolveWithoutLeavingTheRoot) {
    // Components are divided by backslashes alone, which leaves b/../c as one odd name. Surplus
    // double dots stop at the root, but a leading one in a relative path stays, having nothing to
    // cancel. An empty path becomes the root, and 260 characters are too many.
    expectMappings(canonicalizePath, {
                                         {R"(C:\a\.\b\..\c)", R"(C:\a\c)"},
                                         {R"(C:\a\b\..)", R"(C:\a)"},
                                         {R"(C:\a\b\..\)", R"(C:\a\)"},
                                         {R"(C:\a\..\..\..\b)", R"(C:\b)"},
                                         {R"(C:\a\b/../c)", R"(C:\a\b/../c)"},
                                         {R"(C:\a\.b\c..d)", R"(C:\a\.b\c..d)"},
                                         {R"(\a\b\..\c)", R"(\a\c)"},
                                         {R"(\\server\share\a\..\b)", R"(\\server\share\b)"},
                                         {R"(a\b\..\c)", R"(a\c)"},
                                         {R"(..\a)", R"(..\a)"},
                                         {"C:", R"(C:\)"},
                                         {"", R"(\)"},
                                         {std::string(260, 'x'), kNothing},
                                     });
}

TEST(WindowsPaths, AppendingJoinsWithOneBackslash) {
    // A leading backslash in the second part does not lead back to the root, whereas a drive or a
    // server replaces the folder. Dots are resolved after joining. The folder and its backslash
    // take 8 characters, so 251 more make 259, the longest result, and 252 are refused.
    const struct {
        std::string folder, more, expected;
    } kCases[] = {
        {R"(C:\docs)", "a.docx", R"(C:\docs\a.docx)"},
        {R"(C:\docs\)", R"(\a.docx)", R"(C:\docs\a.docx)"},
        {R"(C:\docs)", "sub/a.docx", R"(C:\docs\sub/a.docx)"},
        {R"(C:\Suite\Lumbrel\)", R"(\..\Folvane\Office)", R"(C:\Suite\Folvane\Office)"},
        {R"(C:\docs)", R"(D:\a.docx)", R"(D:\a.docx)"},
        {R"(C:\docs)", R"(\\server\share)", R"(\\server\share)"},
        {R"(C:\docs)", "", R"(C:\docs)"},
        {"", "a.docx", "a.docx"},
        {R"(C:\docs)", std::string(251, 'x'), R"(C:\docs\)" + std::string(251, 'x')},
        {R"(C:\docs)", std::string(252, 'x'), kNothing},
    };
    for (const auto& [folder, more, expected] : kCases) {
        EXPECT_EQ(shown(appendPath(fromUtf8(folder), fromUtf8(more))), expected) << folder << " + " << more;
    }
}

TEST(Urls, AFileUrlNamesALocalOrUncPath) {
    expectMappings(pathFromFileUrl, {
                                        {"file:///C:/my%20docs/a.docx#top", R"(C:\my docs\a.docx#top)"},
                                        {R"(file:///C:\docs\Zoë.docx)", R"(C:\docs\Zoë.docx)"},
                                        {"FILE:///c|/a", R"(c:\a)"},
                                        {"file:/C:/a", R"(C:\a)"},
                                        {"file:C:/a%20b", R"(C:\a b)"},
                                        {"file://C:/a%20b", R"(C:\a%20b)"},
                                        {"file://localhost/C:/a%20b", R"(C:\a b)"},
                                        {"file://server/share/a%20b", R"(\\server\share\a b)"},
                                        {"file:////server/share/a%20b", R"(\\server\share\a%20b)"},
                                        {R"(file:///\\server\share\a)", R"(\\server\share\a)"},
                                        // An escaped authority is unescaped as part of the path.
                                        {"file:%2F%2Fserver%2Fshare", "//server/share"},
                                        {"file:%5C%5Cserver%5Cshare", R"(\\server\share)"},
                                        {"file:///%5C%5Cserver%5Cshare", R"(\\\server\share)"},
                                        {"file:///docs/a", R"(\docs\a)"},
                                        {"file:docs/a", R"(docs\a)"},
                                        {"http://example.org/a", kNothing},
                                        {"file:///C:/" + std::string(256, 'x'), R"(C:\)" + std::string(256, 'x')},
                                        {"file:///C:/" + std::string(257, 'x'), kNothing},
                                    });
}

TEST(Urls, UnescapingStopsAtTheQueryOrFragment) {
    // The end is sought in the escaped text, so %23 yields a # without stopping there. One pass is
    // made: %2520 gives %20 and no space. E9 stands for é by itself, not as UTF-8; malformed
    // escapes stay, and an escaped null ends the text.
    expectMappings(unescapeUrl, {
                                    {"a%20b%2fc%E9", "a b/cé"},
                                    {"a%20b#c%20d", "a b#c%20d"},
                                    {"a%20b?c%20d", "a b?c%20d"},
                                    {"a%23b%20c", "a#b c"},
                                    {"%2520", "%20"},
                                    {"100% %zz %4", "100% %zz %4"},
                                    {"a%00b", "a"},
                                });
}

}  // namespace
}  // namespace vorn::platform
