#include "structure/navigation/link_target.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/file.h"
#include "platform/text.h"
#include "tests/conversion_support/conversion.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

using platform::fromUtf8;
using platform::toUtf8;

struct Resolution {
    std::string base, target, expected;
    bool isRelativeFile = false;
};

void expectResolutions(const std::vector<Resolution>& cases) {
    for (const auto& [base, target, expected, isRelativeFile] : cases) {
        const LinkTarget resolved = ResolveLinkTarget(fromUtf8(target), fromUtf8(base), uR"(C:\docs\2024\report.docx)");
        EXPECT_EQ(toUtf8(resolved.text), expected) << base << " + " << target;
        EXPECT_EQ(resolved.isRelativeFile, isRelativeFile) << base << " + " << target;
    }
}

TEST(LinkTargets, RelativeTargetsJoinTheHyperlinkBase) {
    const std::string longest(256, 'a');
    expectResolutions({
        {"https://example.org/a", "page.html", "https://example.org/a/page.html"},
        {"https://example.org/a", "/page.html", "https://example.org/a/page.html"},
        {"www.example.org", "page.html", "www.example.org/page.html"},
        {R"(D:\base)", "a.docx", R"(D:\base\a.docx)"},
        {R"(D:\base)", R"(\sub\a.docx)", R"(D:\base\sub\a.docx)"},
        {R"(D:\base)", longest, R"(D:\base\)" + longest},
        // These are not relative.
        {R"(D:\base)", longest + "a", longest + "a"},
        {R"(D:\base)", R"(E:\a.docx)", R"(E:\a.docx)"},
        {R"(D:\base)", R"(\\server\share\a.docx)", "file://server/share/a.docx"},
        {R"(D:\base)", "mailto:a@example.org", "mailto:a@example.org"},
        {R"(D:\base)", "WWW.example.org", "WWW.example.org"},
    });
}

TEST(LinkTargets, BareNamesLieBesideTheDocument) {
    const std::string tooLong(5000, 'a');
    expectResolutions({
        {"", "a.docx", R"(C:\docs\2024\a.docx)", true},
        {"", "my%20file.docx#a%20b", R"(C:\docs\2024\my file.docx#a%20b)", true},
        {"", "..", R"(C:\docs)", true},
        {"", R"(sub\a.docx)", R"(sub\a.docx)"},
        {"", "www.example.org/a", "www.example.org/a"},
        {"", tooLong, tooLong},
    });
    EXPECT_EQ(toUtf8(ResolveLinkTarget(u"a.docx", u"", u"https://example.org/team/report.docx").text),
              "https://example.org/team/a.docx");
}

TEST(LinkTargets, FileUrlsBecomePathsButSharesStayUrls) {
    const std::string longestShare = "file://server/share/" + std::string(244, 'a');
    const std::string tooLong = "file:///C:/" + std::string(5000, 'a');
    {
        const FeatureSwitch launchShares(u"4179073", false);
        expectResolutions({
            {"https://example.org", "file:///C:/my%20docs/a.docx", R"(C:\my docs\a.docx)"},
            {"", "file://server/share/a%20b.docx", "file://server/share/a b.docx"},
            {"", longestShare, longestShare},
            {"", tooLong, tooLong},
        });
    }
    const FeatureSwitch launchShares(u"4179073", true);
    expectResolutions({{"", "file://server/share/a.docx", R"(\\server\share\a.docx)"}, {"", tooLong, tooLong}});
}

TEST(LinkTargets, AShareIsOneTargetHoweverItIsWritten) {
    struct Case {
        std::string base, target, off, on;
    };
    const Case cases[] = {
        {"", "file://server/share/a.docx", "file://server/share/a.docx", R"(\\server\share\a.docx)"},
        {"", R"(\\server\share\a.docx#_Toc1)", "file://server/share/a.docx#_Toc1", R"(\\server\share\a.docx#_Toc1)"},
        {"", "//server/share/a.docx", "file://server/share/a.docx", R"(\\server\share\a.docx)"},
        {"", R"(/\server/share\a.docx)", "file://server/share/a.docx", R"(\\server\share\a.docx)"},
        {"", R"(\\?\UNC\server\share\a.docx)", "file://server/share/a.docx", R"(\\server\share\a.docx)"},
        {"https://example.org", "//server/share/a.docx", "file://server/share/a.docx", R"(\\server\share\a.docx)"},
        {R"(\\server\base)", "a.docx", "file://server/base/a.docx", R"(\\server\base\a.docx)"},
        // These name no server.
        {"", R"(\\?\C:\a.docx)", R"(\\?\C:\a.docx)", R"(\\?\C:\a.docx)"},
        {"", R"(\\\a.docx)", R"(\\\a.docx)", R"(\\\a.docx)"},
    };
    for (const bool on : {false, true}) {
        const FeatureSwitch launchShares(u"4179073", on);
        for (const auto& [base, target, off, launched] : cases) {
            const LinkTarget resolved = ResolveLinkTarget(fromUtf8(target), fromUtf8(base), u"");
            EXPECT_EQ(toUtf8(resolved.text), on ? launched : off) << base << " + " << target;
        }
    }
}

TEST(LinkTargets, OnlyALinkIntoATableOfContentsNeedsItsFile) {
    const std::filesystem::path existing = scratchDir() / "notes#_Toc1.txt";
    std::ofstream(existing).put('x');

    EXPECT_TRUE(PassesFragmentTest(platform::fromNativePath(existing)));
    EXPECT_TRUE(PassesFragmentTest(uR"(C:\missing.docx)"));
    EXPECT_TRUE(PassesFragmentTest(uR"(C:\missing.docx#_Toc1#Summary)"));
    EXPECT_FALSE(PassesFragmentTest(uR"(C:\missing.docx#_TOC123)"));
    EXPECT_TRUE(PassesFragmentTest(uR"(\\server\share\a.docx#Summary)"));
    EXPECT_FALSE(PassesFragmentTest(uR"(\\server\share\a.docx#_Toc1)"));
}

TEST(LinkTargets, EscapingKeepsWhatIsEscapedAlready) {
    struct Case {
        std::string bytes, uri, spaceAndPercent;
    };
    const Case cases[] = {
        {"", "", ""},
        {"a b", "a%20b", "a%20b"},
        {"%2f%Aa", "%2f%Aa", "%2f%Aa"},
        {"5% %g0 %4", "5%25%20%25g0%20%254", "5%25%20%25g0%20%254"},
        {"#|?&=/:@+'()", "#|?&=/:@+'()", "#|?&=/:@+'()"},
        {R"("<>[\]^`{}~)", "%22%3C%3E%5B%5C%5D%5E%60%7B%7D%7E", R"("<>[\]^`{}~)"},
        {"\t\x7F\xC3\xA9", "%09%7F%C3%A9", "\t\x7F\xC3\xA9"},
    };
    for (const auto& [bytes, uri, spaceAndPercent] : cases) {
        EXPECT_EQ(PercentEscape(bytes, EscapeMode::Uri), uri);
        EXPECT_EQ(PercentEscape(bytes, EscapeMode::SpaceAndPercent), spaceAndPercent);
    }
}

}  // namespace
}  // namespace vorn::test
