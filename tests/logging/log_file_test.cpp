/*
 * Runs the logging library against real files in a scratch folder and a private registry, and
 * reads back what arrived. A test writes its settings first, then logs through the engine's entry
 * or the manager, then shuts logging down so that queued lines are on disk before they are
 * compared. The two flush tests poll the file instead. The logger is shared by the whole process,
 * so each test has to end with a shutdown. The last tests read the settings without writing a log.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <thread>

#include "logging/engine_log.h"
#include "logging/engine_log_file.h"
#include "logging/log_manager.h"
#include "logging/silent_logs.h"
#include "platform/registry.h"
#include "tests/logging/refusing_registry.h"
#include "tests/support/folders.h"

namespace vorn::LumbLogManager {
namespace {

namespace fs = std::filesystem;
using platform::Hive;
using platform::RegistryKey;
using platform::RegistryValue;
using testing::ElementsAre;
using testing::EndsWith;

constexpr RegistryKey kLogging{Hive::CurrentUser, uR"(Software\Quennel\Lumbrel Pellow\Orv\LumbLogging)"};
constexpr RegistryKey kEngine{Hive::CurrentUser, uR"(Software\Quennel\Lumbrel\Folvane\Orv\Global\Settings)"};
// The bit this test process answers to, as WINWORDlog.txt in the fixture shows. The Excel bit
// stands for a mask meant for another process.
constexpr std::uint32_t kWordBit = 8;
constexpr std::uint32_t kExcelBit = 16;

// A missing file gives an empty list, not an error, so callers can ask before the log exists.
std::vector<std::string> linesOf(const fs::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The user's folder is found once in a process, so the first test to run chooses it for all.
fs::path redirectUserFolder() {
    // The space and the characters beyond ASCII send the path through the text conversions on its
    // way to the file.
    static const fs::path folder = test::scratchDir() / u"Zoë 日本";
    // Clears what the previous test left, while the path stays the same. That test's logger must
    // have closed its file by now, since Windows does not remove an open one.
    fs::remove_all(folder);
    fs::create_directories(folder);
#ifdef _WIN32
    RegistryKey{Hive::CurrentUser, uR"(Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)"}
        .writeText(u"{A520A1A4-1780-4FF6-BD18-167343C5AF16}", folder.u16string());
#else
    setenv("XDG_STATE_HOME", folder.c_str(), 1);
#endif
    return folder;
}

class LogFile : public testing::Test {
protected:
    LogFile() { enableFor(kWordBit); }
    // Runs before the members go, so the logger is closed while the private registry still exists.
    ~LogFile() override { ShutDownLogging(); }

    static void enableFor(std::uint32_t mask) { kLogging.writeDword(u"uEnableLumbLogging", mask); }

    // One message and the closing of the log make up one conversion. The next call opens the log
    // again and so notices a changed registry.
    static void convert(std::string_view message) {
        LogEngineMessage(GetEngineLog(), message);
        CloseEngineLog();
    }

    // The shutdown writes out the queue, without which the file could still lack lines. The
    // destructor shuts down once more, so a second call must do no harm.
    std::vector<std::string> linesAfterShutdown() const {
        ShutDownLogging();
        return linesOf(fPath);
    }

    // Looks without shutting down, as a shutdown would itself bring the line to disk. Waits up to
    // 3000 times 10 ms, about 30 seconds, and leaves early once a line is there.
    bool reachesTheDisk() const {
        for (int attempt = 0; attempt < 3000 && linesOf(fPath).empty(); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return !linesOf(fPath).empty();
    }

    // Must stay the first member: the initializer of fFolder may write to the registry.
    const platform::PrivateRegistry fRegistry;
    const fs::path fFolder = redirectUserFolder() / "Quennel/Lumbrel/Orv/Pellow/LumbLog";
    const fs::path fPath = fFolder / "WINWORDlog.txt";
};

// The braces show that a message is taken as text and not as a format string.
TEST_F(LogFile, ALineHasTheLibrarysPrefixAndTheEnginesFormat) {
    convert("Class::method:Braces {} stay.");

    const auto lines = linesAfterShutdown();
    ASSERT_THAT(lines, ElementsAre(EndsWith("] [Version:" VORN_VERSION
                                            "] [msg][FOLVANE] [VornEngine] Class::method:Braces {} stay.")));
    const std::regex prefix(R"(^\[\d{4}\.\d\d\.\d\d\] \[\d\d:\d\d:\d\d\.\d{9}\] \[LumbLogger:info\] )"
                            R"(\[ProcessID:\d+\] \[ThreadId:\d+\] \[Version)");
    EXPECT_TRUE(std::regex_search(lines[0], prefix)) << lines[0];
}

TEST_F(LogFile, EachConversionFollowsTheProcesssBit) {
    kLogging.writeDword(u"MaxFileSize", 1);  // So that an unchanged registry keeps its logger.
    enableFor(kExcelBit);
    convert("for another process");
    // A process whose bit is off does not even create the folder.
    EXPECT_FALSE(fs::exists(fFolder));

    enableFor(kWordBit);
    convert("on");
    // A weak pointer does not keep the logger alive itself, so it expires if the second conversion
    // replaces the logger.
    const auto logger = std::weak_ptr(LogManager::Instance().GetLogger());
    convert("still on");
    EXPECT_FALSE(logger.expired());

    enableFor(kExcelBit);
    convert("off");
    enableFor(kWordBit);
    convert("on again");
    LogManager::Disable();
    convert("disabled");

    EXPECT_THAT(linesAfterShutdown(), ElementsAre(EndsWith("] on"), EndsWith("] still on"), EndsWith("] on again")));
}

TEST_F(LogFile, TheFilterPicksLinesByClass) {
    // Pieces match from the start of the text, so each spells out the tags before the class name.
    // Größe also has to match between the registry's UTF-16 and the message's UTF-8.
    kLogging.writeText(u"LogFilteringStr", u"[msg][FOLVANE] [VornEngine] Größe|[msg][FOLVANE] [VornEngine] Port");
    for (const auto* message : {"Port::open:1", "Exporter::run:2", "Größe::get:3"}) LogEngineMessage(message);
    EXPECT_THAT(linesAfterShutdown(), ElementsAre(EndsWith(":1"), EndsWith(":3")));
}

TEST_F(LogFile, OnlyLevelsFromTheThresholdToCriticalAreWritten) {
    kLogging.writeDword(u"LogLevel", 3);
    // Of the eight levels from -1 to 6, the threshold 3 leaves 3, 4 and 5: warning, error and
    // critical. The 6 lies above critical and is dropped too.
    for (int level = -1; level <= 6; ++level) LogManager::Instance().Log(level, "text");
    using testing::HasSubstr;
    EXPECT_THAT(linesAfterShutdown(),
                ElementsAre(HasSubstr(":warning]"), HasSubstr(":error]"), HasSubstr(":critical]")));
}

TEST_F(LogFile, EveryQueuedLineIsOnDiskAfterTheShutdown) {
    constexpr std::size_t kLines = 5000;
    for (std::size_t i = 1; i <= kLines; ++i) LogEngineMessage(std::to_string(i));
    const auto lines = linesAfterShutdown();
    // Stops the test on a short file, since back() on an empty list is undefined.
    ASSERT_EQ(lines.size(), kLines);
    EXPECT_THAT(lines.back(), EndsWith("] 5000"));
}

TEST_F(LogFile, RotatesAtOneMebibyteWhateverTheRegistrySays) {
    kLogging.writeDword(u"MaxFileSize", 50);
    kLogging.writeDword(u"RotatingFiles", 2);
    // 4.5 million bytes are more than three files of one mebibyte hold, so the oldest file has to
    // be dropped: the current one and two rotated ones remain.
    for (int i = 0; i < 450; ++i) LogEngineMessage(std::string(10'000, 'x'));
    LogEngineMessage("last");

    EXPECT_THAT(linesAfterShutdown().back(), EndsWith("] last"));
    EXPECT_EQ(std::distance(fs::directory_iterator(fFolder), {}), 3);
    for (const auto* name : {"WINWORDlog.1.txt", "WINWORDlog.2.txt"}) {
        // A file is rotated before a line that would not fit, so a full one falls short of
        // 1,048,576 by less than one line of some 10,000 characters and its prefix.
        EXPECT_GT(fs::file_size(fFolder / name), 1'030'000u);
        EXPECT_LE(fs::file_size(fFolder / name), 1'048'576u);
    }
}

TEST_F(LogFile, IsFlushedByALineOfTheFlushLevel) {
    kLogging.writeDword(u"FlushPolicy", 2);
    LogManager::Instance().Log(kWarning, "text");
    EXPECT_TRUE(reachesTheDisk());
}

TEST_F(LogFile, IsFlushedAfterTheTimeout) {
    kLogging.writeDword(u"FlushTimeout", 1);
    LogEngineMessage("text");
    EXPECT_TRUE(reachesTheDisk());
}

TEST_F(LogFile, AFolderThatCannotBeWrittenCostsOnlyTheLog) {
    kLogging.writeText(u"LogFilteringStr", u"[msg]");
    fs::create_directories(fFolder.parent_path());
    // A plain file under the folder's name makes creating the folder fail on any platform, without
    // touching permissions.
    std::ofstream(fFolder) << "a file in the folder's place";
    convert("lost");
    EXPECT_EQ(LogManager::Instance().GetLogger(), nullptr);

    // The failure is not remembered: with the obstacle gone, the next conversion opens its log.
    fs::remove(fFolder);
    convert("kept");
    EXPECT_THAT(linesAfterShutdown(), ElementsAre(EndsWith("] kept")));
}

TEST_F(LogFile, ARegistryThatRefusesTheMaskCostsNeitherTheConversionNorItsLog) {
    // Comes after the fixture has stored the Word bit, so the mask that the conversions read is
    // already on when writes begin to be refused.
    const test::RefusingRegistry refusing;
    using testing::Throws;
    EXPECT_THAT([] { LogManager::Enable(kWordBit); }, Throws<std::string>("error setting key lumb logging key"));

    convert("first");
    convert("second");
    EXPECT_THAT(linesAfterShutdown(), ElementsAre(EndsWith("] first"), EndsWith("] second")));
}

TEST_F(LogFile, SilentLogsAreWrittenOnceAndByKind) {
    // Kind 7 is filled first but written last: the kinds come out in ascending order, and within a
    // kind the lines keep the order of their pushes. A number without a name is headed None.
    GetSilentLogQueue(7).push({kInfo, "third"});
    GetSilentLogQueue(1).push({kError, "first"});
    GetSilentLogQueue(1).push({kInfo, "second"});
    LogManager::Instance().FlushSilentLogs();
    // Adds nothing, because the first flush emptied the queues.
    LogManager::Instance().FlushSilentLogs();
    EXPECT_THAT(linesAfterShutdown(),
                ElementsAre(EndsWith("] <<<<<<<<< Silent Logs for CEF start >>>>>>>>>"), EndsWith("first"),
                            EndsWith("second"), EndsWith("] <<<<<<<<< Silent Logs for CEF end >>>>>>>>>"),
                            EndsWith("None start >>>>>>>>>"), EndsWith("third"), EndsWith("None end >>>>>>>>>")));
}

TEST_F(LogFile, TheEnginesOwnFileIsOpenedButGetsNoMessage) {
    const fs::path own = test::scratchDir() / "VornEngine.log";
    kEngine.writeText(u"VornLogPath", platform::fromNativePath(own.parent_path()));
    convert("level 0");
    EXPECT_FALSE(fs::exists(own));

    kEngine.writeDword(u"VornLogLevel", 1);
    convert("level 1");
    // The file is there but empty: at level 1 it is opened, while the message goes to the shared
    // log alone.
    EXPECT_EQ(fs::file_size(own), 0u);

    GetEngineLog()->writeLine("text");
    // The date has a fixed width, so a sample line gives the size: 24 characters, a space, 4 of
    // text and 2 for the line end, 31 in all.
    EXPECT_EQ(fs::file_size(own), std::string_view("Fri Mar  1 14:05:09 2024 text\r\n").size());
}

TEST(LogConfig, ValuesOfAnotherTypeKeepTheirDefaultsButForTheMask) {
    const platform::PrivateRegistry registry;
    EXPECT_EQ(*ReadLogConfig(), LumbLogConfig());

    // The mask is taken even from a single binary byte, whereas the text "4" leaves LogLevel at
    // its default. QueueSize 1 and a filter of 1024 characters leave theirs as well.
    kLogging.write(u"uEnableLumbLogging", {RegistryValue::Type::Binary, {std::byte{8}}});
    kLogging.writeText(u"LogLevel", u"4");
    kLogging.writeDword(u"FlushLogLevel", 5);
    kLogging.writeDword(u"QueueSize", 1);
    kLogging.writeText(u"LogFilteringStr", std::u16string(1024, u'x'));
    EXPECT_EQ(*ReadLogConfig(), (LumbLogConfig{.uEnableLumbLogging = 8, .FlushLogLevel = 5}));
}

TEST(LogConfig, ConsentIsStoredUnlessItIsForThisProcessOnly) {
    const platform::PrivateRegistry registry;
    EXPECT_EQ(GetLoggingConsent(), 0u);
    EXPECT_EQ(kLogging.readDword(u"iConsentLumbLogging"), 0u);
    SetLoggingConsent(1);
    EXPECT_EQ(GetLoggingConsent(), 1u);
    // 3 holds for this process alone: it is read back at once, while the registry keeps the 1
    // stored before.
    SetLoggingConsent(3);
    EXPECT_EQ(GetLoggingConsent(), 3u);
    EXPECT_EQ(kLogging.readDword(u"iConsentLumbLogging"), 1u);
}

}  // namespace
}  // namespace vorn::LumbLogManager
