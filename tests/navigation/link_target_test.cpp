#include "structure/navigation/link_target.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/file.h"
#include "platform/text.h"
#include "tests/conversion_support/conversion.h"
#include "tests/navigation/existence_checks.h"
#include "tests/support/code_page.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

using platform::fromUtf8;
using platform::toUtf8;
using namespace std::string_literals;

constexpr char kNoLink[] = "(no link)";

std::string shown(const std::optional<LinkTarget>& resolved) { return resolved ? toUtf8(resolved->text) : kNoLink; }

struct Resolution {
    std::string base, target, expected;
    bool isRelativeFile = false;
};

void expectResolutions(const std::vector<Resolution>& cases) {
    for (const auto& [base, target, expected, isRelativeFile] : cases) {
        const auto resolved = ResolveLinkTarget(fromUtf8(target), fromUtf8(base), uR"(C:\docs\2024\report.docx)");
        EXPECT_EQ(shown(resolved), expected) << base << " + " << target;
        EXPECT_EQ(resolved && resolved->isRelativeFile, isRelativeFile) << base << " + " << target;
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
    EXPECT_EQ(shown(ResolveLinkTarget(u"a.docx", u"", u"https://example.org/team/report.docx")),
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

// Each path is judged as it will be used: unescaped, joined and canonicalized, on Windows by the system's own
// functions, and in the forms that readers in other code pages make of it.
TEST(LinkTargets, OnlyAPathKnownToBeLocalIsLaunchedWhileSharesMayNotBe) {
    requestedCodePage();
    struct Case {
        std::string document, base, target, off, on;
    };
    const std::string document = R"(C:\docs\2024\report.docx)";
    const std::string url = "file://host/share/x.docx";
    const std::string share = R"(\\host\share\x.docx)";
    const std::string local = R"(C:\host\share\x.docx)";
    const Case cases[] = {
        {"", "", R"(\\host\share\x.docx)", url, share},
        {"", "", "//host/share/x.docx", url, share},
        {"", "", R"(/\host/share\x.docx)", url, share},
        {"", "", "file://host/share/x.docx", url, share},
        {document, "", "%5C%5Chost%5Cshare%5Cx.docx", url, share},
        {document, "", "%5c%5chost%5cshare%5cx.docx", url, share},
        {"", "", "file:%2F%2Fhost%2Fshare%2Fx.docx", url, share},
        {"", "", "file:%5C%5Chost%5Cshare%5Cx.docx", url, share},
        {"", "", R"(\\?\UNC\host\share\x.docx)", url, share},
        {"", "", R"(\\.\unc\host\share\x.docx)", url, share},
        {"", "", R"(\??\UNC\host\share\x.docx)", url, share},
        {"", "", R"(/??/UNC/host/share/x.docx)", url, share},
        {"", "", R"(\\?\GLOBALROOT\Device\Mup\host\share\x.docx)", url, share},
        {"", "", R"(\\.\globalroot\device\mup\host\share\x.docx)", url, share},
        {"", R"(\\?\GLOBALROOT\Device\Mup\host\share)", "x.docx", url, share},
        {R"(\\.\UNC\host\share\doc.docx)", "", "x.docx", url, share},
        {"", "", " \t\\\\host\\share\\x.docx", url, share},
        {"", "", "\u00A0\\\\host\\share\\x.docx", url, share},
        {"", " \u3000\\\\host\\share", "x.docx", url, share},
        {"", R"(D:\base)", " //host/share/x.docx", url, share},
        {"", R"(D:\base)", "\uFEFF//host/share/x.docx", url, share},
        {"https://example.org/", "", "//host/share/x.docx", url, share},
        {R"(\\host\share\doc.docx)", "", "x.docx", url, share},
        {"\t\\\\host\\share\\doc.docx", "", "x.docx", url, share},
        {"\uFEFF\\\\host\\share\\doc.docx", "", "x.docx", url, share},
        {R"(\??\UNC\host\share\doc.docx)", "", "x.docx", url, share},
        // These may reach another machine, but cannot be named by a file URL.
        {"", "", R"(\\\host\share\x.docx)", kNoLink, R"(\\\host\share\x.docx)"},
        {"", "", "///host/share/x.docx", kNoLink, "///host/share/x.docx"},
        {"", "", "file:///%5C%5Chost%5Cshare%5Cx.docx", kNoLink, R"(\\\host\share\x.docx)"},
        {"", "", R"(\\?\UNC\\host\share\x.docx)", kNoLink, R"(\\?\UNC\\host\share\x.docx)"},
        {"", "", R"(\\?\GLOBALROOT\Device\Nub\x.docx)", kNoLink, R"(\\?\GLOBALROOT\Device\Nub\x.docx)"},
        {"", "", R"(\\.\C:\x.docx)", kNoLink, R"(\\.\C:\x.docx)"},
        {"", "", R"(\x.docx)", kNoLink, R"(\x.docx)"},
        {R"(\\?\C:\docs\report.docx)", "", R"(..%5C..%5Cx.docx)", kNoLink, R"(\\?\x.docx)"},
        {"", "", R"(\\?\C:\..\host\share\x.docx)", kNoLink, R"(\\?\C:\..\host\share\x.docx)"},
        // Nothing resolves a solidus after the prefix, which a reader may take for a separator.
        {"", "", R"(\\?\C:/Docs/x.docx)", kNoLink, R"(\\?\C:/Docs/x.docx)"},
        {"", "", R"(\\?\C:\Docs/x.docx)", kNoLink, R"(\\?\C:\Docs/x.docx)"},
        // A reader in some code page takes these for a share or a URL, or, once it applies the "..", for the root of
        // all shares. The look-alikes are a fullwidth, a set-minus and a fraction slash, a fullwidth colon and solidus,
        // a yen and a won sign, and a fullwidth full stop.
        {"", "", "\uFF3C\uFF3Chost\uFF3Cshare\\x.docx", kNoLink, "\uFF3C\uFF3Chost\uFF3Cshare\\x.docx"},
        {"", "\u2216\u2216host\u2216share", "x.docx", kNoLink, "\u2216\u2216host\u2216share\\x.docx"},
        {"\u2044\u2044host\u2044share\\doc.docx", "", "x.docx", kNoLink, "\u2044\u2044host\u2044share\\x.docx"},
        {"", "", "file\uFF1A\uFF0F\uFF0Fhost\uFF0Fshare\\x.docx", kNoLink,
         "file\uFF1A\uFF0F\uFF0Fhost\uFF0Fshare\\x.docx"},
        {"", "", "\u00A5\u00A5host\u00A5share\\x.docx", kNoLink, "\u00A5\u00A5host\u00A5share\\x.docx"},
        {"", "", "\u20A9\u20A9host\u20A9share\\x.docx", kNoLink, "\u20A9\u20A9host\u20A9share\\x.docx"},
        {"", "", "C:\\\uFF0E\uFF0E\\host\\share\\x.docx", kNoLink, "C:\\\uFF0E\uFF0E\\host\\share\\x.docx"},
        // Look-alikes of a single code page: an acute accent in Greek, a caron S in Portuguese, an ellipsis in a
        // western and in a Cyrillic OEM code page, and fullwidth letters.
        {"", "", "\u00B4\u00B4host\u00B4share\\x.docx", kNoLink, "\u00B4\u00B4host\u00B4share\\x.docx"},
        {"", "\u00B4\u00B4host\u00B4share", "x.docx", kNoLink, "\u00B4\u00B4host\u00B4share\\x.docx"},
        {"\u00B4\u00B4host\u00B4share\\doc.docx", "", "x.docx", kNoLink, "\u00B4\u00B4host\u00B4share\\x.docx"},
        {"", "", "\u0160\u0160host\u0160share\\x.docx", kNoLink, "\u0160\u0160host\u0160share\\x.docx"},
        {"", "", "C:\\\u2026\u2026\\host\\share\\x.docx", kNoLink, "C:\\\u2026\u2026\\host\\share\\x.docx"},
        {"", "", "file\u2026\\host\\share\\x.docx", kNoLink, "file\u2026\\host\\share\\x.docx"},
        {"", "", "\uFF57\uFF57\uFF57.host\\share\\x.docx", kNoLink, "\uFF57\uFF57\uFF57.host\\share\\x.docx"},
        {"", "", R"(C:\...\host\share\x.docx)", kNoLink, R"(C:\...\host\share\x.docx)"},
        {"", "", R"(C:..\host\share\x.docx)", kNoLink, R"(C:..\host\share\x.docx)"},
        {"", "", "\u3000www.example.org\\x.docx", kNoLink, "\u3000www.example.org\\x.docx"},
        // These stay on this machine, written as the system resolves them.
        {document, "", "x.docx", R"(C:\docs\2024\x.docx)", R"(C:\docs\2024\x.docx)"},
        {document, "", "..%5C..%5C..%5C%5Chost%5Cshare%5Cx.docx", local, local},
        {document, "", R"(/??/UNC/host/share/x.docx)", R"(C:\docs\2024\??\UNC\host\share\x.docx)",
         R"(C:\docs\2024\??\UNC\host\share\x.docx)"},
        {"", "", R"(C:\..\host\share\x.docx)", local, local},
        {"", "", "file:///C:/../host/share/x.docx", local, local},
        {"", R"(C:\..)", R"(host\share\x.docx)", local, local},
        {"", "", "C:/a/./../host//share/x.docx", local, local},
        {"", "D:\\base\0\\\\host\\share"s, "x.docx", R"(D:\base\x.docx)", R"(D:\base\x.docx)"},
        {"C:\\docs\0\\\\host\\share\\doc.docx"s, "", "x.docx", R"(C:\x.docx)", R"(C:\x.docx)"},
        {R"(\\?\C:\docs\report.docx)", "", "x.docx", R"(\\?\C:\docs\x.docx)", R"(\\?\C:\docs\x.docx)"},
        {"", "", R"(\\?\C:\x.docx)", R"(\\?\C:\x.docx)", R"(\\?\C:\x.docx)"},
        {"", "", R"(\??\c:\x.docx)", R"(\??\c:\x.docx)", R"(\??\c:\x.docx)"},
        {"", "", "file:///C:/x.docx", R"(C:\x.docx)", R"(C:\x.docx)"},
        {"", "", "C:x.docx", "C:x.docx", "C:x.docx"},
        {"", "", R"( C:\x.docx)", R"(C:\x.docx)", R"(C:\x.docx)"},
        {"", "", R"(sub\x.docx)", R"(sub\x.docx)", R"(sub\x.docx)"},
        {"", "", R"(..\sub\..\..\x.docx)", R"(..\..\x.docx)", R"(..\..\x.docx)"},
        {"", R"(D:\base)", R"(\x.docx)", R"(D:\base\x.docx)", R"(D:\base\x.docx)"},
        {"", "", "C:\\Docs\\\u8CC7\u6599.docx", "C:\\Docs\\\u8CC7\u6599.docx", "C:\\Docs\\\u8CC7\u6599.docx"},
        {"", "", "C:\\Docs\\Caf\u00E9 \u2013 \u00BD\u2026.docx", "C:\\Docs\\Caf\u00E9 \u2013 \u00BD\u2026.docx",
         "C:\\Docs\\Caf\u00E9 \u2013 \u00BD\u2026.docx"},
    };
    for (const bool on : {false, true}) {
        const FeatureSwitch launchShares(u"4179073", on);
        for (const auto& [document, base, target, off, launched] : cases) {
            const auto resolved = ResolveLinkTarget(fromUtf8(target), fromUtf8(base), fromUtf8(document));
            EXPECT_EQ(shown(resolved), on ? launched : off) << document << " | " << base << " | " << target;
        }
    }
}

// Each of these is read by some code page as the reading beside it: a caron S that is a backslash in Portuguese, an
// acute accent that is a solidus in Greek, an ellipsis that is a colon in three Cyrillic and Greek OEM code pages.
TEST(LinkTargets, AReadingIsJudgedByWhereAReaderOfTheLinkAsWrittenLands) {
    requestedCodePage();
    struct Case {
        std::string base, target, reading, expected;
    };
    const std::string verbatim = "\\\\?\\C:\\Docs\\a\u00B4b.docx";
    const Case cases[] = {
        // A relative link is followed from the PDF's folder, so a root that a reading begins with is on its drive.
        {"", "\u0160ablony\\dopis.docx", R"(\ablony\dopis.docx)", "\u0160ablony\\dopis.docx"},
        {"", "\u0160kola\\rozvrh.docx", R"(\kola\rozvrh.docx)", "\u0160kola\\rozvrh.docx"},
        {"", "\u00B4quoted\\x.docx", R"(/quoted\x.docx)", "\u00B4quoted\\x.docx"},
        {"\u0160ablony", "x.docx", R"(\ablony\x.docx)", "\u0160ablony\\x.docx"},
        {"", verbatim, R"(\\?\C:\Docs\a/b.docx)", verbatim},
        // A colon names a scheme only after a word that has a scheme's characters alone.
        {"", "My Notes\u2026\\x.docx", R"(My Notes:\x.docx)", "My Notes\u2026\\x.docx"},
        {"", "C:\\Docs\\Notes\u2026\\x.docx", R"(C:\Docs\Notes:\x.docx)", "C:\\Docs\\Notes\u2026\\x.docx"},
        // A reader hands this one to the handler of the Notes scheme, which opens databases on their servers.
        {"", "Notes\u2026\\x.docx", R"(Notes:\x.docx)", kNoLink},
        // Two separators, a device's prefix, or a ".." above the root, however the separators were spelt.
        {"", "\u0160\u0160host\\share\\x.docx", R"(\\host\share\x.docx)", kNoLink},
        {"", "\u0160\\host\\share\\x.docx", R"(\\host\share\x.docx)", kNoLink},
        {"", "\u00B4\u00B4host\u00B4share\\x.docx", R"(//host/share\x.docx)", kNoLink},
        {"\u00B4\u00B4host\u00B4share", "x.docx", R"(//host/share\x.docx)", kNoLink},
        {"", "\u00B4?\?/UNC/host/share\\x.docx", R"(/??/UNC/host/share\x.docx)", kNoLink},
        {"", "\u0160..\\host\\share\\x.docx", R"(\..\host\share\x.docx)", kNoLink},
        {"", "\\\\?\\C:\\Docs\\\u00B4..\u00B4x.docx", R"(\\?\C:\Docs\/../x.docx)", kNoLink},
    };
    for (const auto& [base, target, reading, expected] : cases) {
        const std::string judged = base.empty() ? target : base + "\\" + target;
        EXPECT_THAT(platform::bestFitReadings(fromUtf8(judged)), testing::Contains(fromUtf8(reading))) << judged;
    }
    std::vector<Resolution> resolutions;
    for (const auto& [base, target, reading, expected] : cases) resolutions.push_back({base, target, expected});
    expectResolutions(resolutions);
}

TEST(LinkTargets, OnlyALinkIntoATableOfContentsOnThisMachineNeedsItsFile) {
    // Named from the folder that the test runs in: without a drive letter, a root would stand for a current drive's.
    const std::filesystem::path existing = scratchDir() / "notes#_Toc1.txt";
    std::ofstream(existing).put('x');
    const std::u16string found = platform::fromNativePath(std::filesystem::relative(existing));
    takeExistenceChecks();

    EXPECT_TRUE(PassesFragmentTest(found));
    EXPECT_TRUE(PassesFragmentTest(uR"(C:\missing.docx)"));
    EXPECT_TRUE(PassesFragmentTest(uR"(C:\missing.docx#_Toc1#Summary)"));
    EXPECT_FALSE(PassesFragmentTest(uR"(C:\missing.docx#_TOC123)"));
    EXPECT_TRUE(PassesFragmentTest(uR"(\\server\share\a.docx#Summary)"));
    for (const char16_t* remote :
         {uR"(\\server\share\a.docx#_Toc1)", uR"(\??\UNC\server\share\a.docx#_Toc1)",
          u" \\\\server\\share\\a.docx#_Toc1", uR"(\x.docx#_Toc1)", uR"(\\.\C:\x.docx#_Toc1)"}) {
        EXPECT_FALSE(PassesFragmentTest(remote)) << toUtf8(remote);
    }
    if (const auto checks = takeExistenceChecks()) {
        EXPECT_EQ(*checks, (std::vector{toUtf8(found), std::string(R"(C:\missing.docx#_TOC123)")}));
    }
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
