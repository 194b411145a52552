/*
 * Checks the pure decisions behind a log line: which product and process name it carries, whether
 * a mask switches that process on, and whether a filter lets the text through. Each test walks a
 * table of inputs and expected answers. The first two plant registry values in a private registry
 * before they ask; the filter test needs none.
 */
#include <gtest/gtest.h>

#include "logging/log_filter.h"
#include "logging/process_identity.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace vorn::LumbLogManager {
namespace {

using platform::Hive;
using platform::RegistryKey;

TEST(ProcessIdentity, TheProductFollowsTheInstallFolders) {
    // Case is ignored throughout. An Office folder counts as Lumbrel once the product has a path,
    // and so does a folder below that path. The viewer's path is looked at first:
    // C:\Full\viewer\bin lies below both paths and yields Pellow.
    const struct {
        std::u16string_view viewer, product, folder;
        std::string_view expected;
    } kCases[] = {
        {u"", u"", uR"(C:\Microsoft Office)", "Pellow"},
        {u"", uR"(C:\Full)", uR"(C:\MICROSOFT Office)", "Lumbrel"},
        {u"", uR"(C:\Full)", uR"(c:\FULL\bin)", "Lumbrel"},
        {u"", uR"(C:\Full)", uR"(C:\Other)", "Pellow"},
        {uR"(C:\Full\Viewer)", uR"(C:\Full)", uR"(C:\Full\viewer\bin)", "Pellow"},
        {uR"(C:\Viewer)", uR"(C:\Full)", uR"(C:\Microsoft Office)", "Lumbrel"},
    };
    // One registry serves all rows, so each row writes both paths, the empty ones too; otherwise a
    // path from the row before would remain.
    const platform::PrivateRegistry registry;
    for (const auto& [viewer, product, folder, expected] : kCases) {
        RegistryKey{Hive::LocalMachine, uR"(Software\Quennel\Lumbrel Pellow\Orv\InstallPath)"}.writeText({}, viewer);
        RegistryKey{Hive::LocalMachine, uR"(Software\Quennel\Quennel Lumbrel\Orv\InstallPath)"}.writeText({}, product);
        EXPECT_EQ(DetectProductName(folder), expected) << platform::toUtf8(folder);
    }
}

// The name runs from the last backslash to the first dot after it, so EXCEL.old.exe gives EXCEL.
// Without a backslash, or without a dot behind it, the name is empty. The bit is matched with
// case: winword has none.
TEST(ProcessIdentity, TheExecutablesNameChoosesItsBit) {
    const struct {
        std::u16string_view executable, commandLine;
        std::string_view name;
        std::uint32_t mask;
    } kCases[] = {
        {uR"(C:\Office.16\WINWORD.EXE)", u"", "WINWORD", 8},
        {uR"(C:\Microsoft Word.exe)", u"", "Microsoft Word", 8},
        {uR"(C:\EXCEL.old.exe)", u"", "EXCEL", 16},
        {uR"(C:\POWERPNT.EXE)", u"", "POWERPNT", 32},
        {uR"(C:\winword.exe)", u"", "winword", 0},
        {uR"(C:\Office.16\WINWORD)", u"", "", 0},
        {u"WINWORD.EXE", u"", "", 0},
        {uR"(C:\Lumbrel.exe)", u"Lumbrel.exe a.pdf", "LumbrelBroker", 0},
        {uR"(C:\Lumbrel.exe)", u"Lumbrel.exe --type=renderer", "Lumbrel", 1},
    };
    const platform::PrivateRegistry registry;
    RegistryKey{Hive::CurrentUser, uR"(Software\Quennel\Lumbrel Pellow\Orv\Privileged)"}.writeDword(u"bProtectedMode",
                                                                                                    1);
    for (const auto& [executable, commandLine, name, mask] : kCases) {
        EXPECT_EQ(GetProcessLogName(executable, commandLine), name);
        EXPECT_EQ(LumbLogProcessTable(name, mask), mask != 0) << name;
        // The complement holds all bits but the process's own. WINWORD must stay off under
        // 0xFFFFFFF7, and a name without a bit stays off even when all 32 are set.
        EXPECT_FALSE(LumbLogProcessTable(name, ~mask)) << name;
    }
}

// The text begins behind the first "] ", space included, so "[x]abc" has none. Pieces are parted
// by bars, and an empty piece matches nothing: "a||" does not let "z" through.
TEST(LogFilter, APieceMustBeginTheTextAfterTheFirstBracket) {
    const struct {
        std::string_view filter, message;
        bool passes;
    } kCases[] = {
        {"a|b", "[x] abc", true}, {"a|b", "[x] b", true},    {"a|b", "[x] ca", false}, {"a", "[x]abc", false},
        {"abc", "[x] ab", false}, {"abc|a", "[x] ax", true}, {"a||", "[x] z", false},  {"a", "a", false},
        {"a", "[x]", false},      {"a", "", false},
    };
    for (const auto& [filter, message, passes] : kCases) {
        EXPECT_EQ(MatchLogFilter(*BuildLogFilter(filter), message), passes) << filter << " on " << message;
    }
}

}  // namespace
}  // namespace vorn::LumbLogManager
