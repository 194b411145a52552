/*
 * Checks the platform layer against the running system: text conversions, loaded modules, files
 * and folders, registry values, feature switches, locales and calendar dates. Tests that make
 * files work below test::scratchDir(), and those that write registry values hold a PrivateRegistry
 * while they write. The Loadable library serves two tests, once as something to map and unmap and
 * once as a second module that looks at the same registry. The feature switch test builds on
 * registry values, and the last calendar test ties OLE dates to the time zone bias. Where systems
 * differ, blocks under _WIN32 hold what one of them can show.
 */
#include <gmock/gmock.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "platform/calendar.h"
#include "platform/feature_switch.h"
#include "platform/file.h"
#include "platform/file_identity.h"
#include "platform/locales.h"
#include "platform/module.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "tests/support/code_page.h"
#include "tests/support/folders.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace vorn::platform {
namespace {

// A DWORD under this key outranks one of the same name under kProductSwitches, as the feature
// switch test shows.
constexpr RegistryKey kViewerSwitches{Hive::LocalMachine, uR"(Software\Quennel\Lumbrel Pellow\Orv\FeatureState)"};
constexpr RegistryKey kProductSwitches{Hive::LocalMachine, uR"(Software\Quennel\Quennel Lumbrel\Orv\FeatureState)"};

std::u16string loadablePath() { return fromNativePath(test::buildDir() / "tests/platform/Loadable.dll"); }

TEST(Text, UnicodeFormsRoundTrip) {
    // The lengths are given because a literal taken as a C string would end at its embedded null.
    // The emoji is a surrogate pair, so the five characters make 6 UTF-16 units, and 1 + 1 + 2 + 3
    // + 4 = 11 bytes of UTF-8.
    const std::u16string text(u"a\0ß€😀", 6);
    const std::string utf8("a\0ß€😀", 11);
    EXPECT_EQ(toUtf8(text), utf8);
    EXPECT_EQ(fromUtf8(utf8), text);
    EXPECT_EQ(toUtf32(text), std::u32string(U"a\0ß€😀", 5));
    EXPECT_EQ(fromUtf32(toUtf32(text)), text);
}

TEST(Text, WhatIsIllFormedIsReplacedAndItsNeighboursSurvive) {
    // The last two units are a low surrogate before a high one, which is no pair, so each is
    // replaced by itself.
    EXPECT_EQ(toUtf8(u"\xD800z\xDC00\xD800"), "\uFFFDz\uFFFD\uFFFD");
    // A sequence that is cut short gives one replacement for all its bytes: E2 82 lacks a third
    // byte, F0 9F a third and a fourth. The z is not swallowed as a continuation.
    EXPECT_EQ(fromUtf8("\xE2\x82z\xF0\x9F"), u"\uFFFDz\uFFFD");
    // Here each byte is replaced singly, since C0 begins no valid sequence and 80 may not follow
    // E0: 2 + 3 bytes give 5 replacements.
    EXPECT_EQ(fromUtf8("\xC0\xAF\xE0\x80\xAF"), std::u16string(5, u'\uFFFD'));          // Overlong slashes.
    // The first three bytes would spell the surrogate U+D800, the other four U+110000, one past
    // the last code point; 3 + 4 bytes give 7 replacements.
    EXPECT_EQ(fromUtf8("\xED\xA0\x80\xF4\x90\x80\x80"), std::u16string(7, u'\uFFFD'));  // Not characters.
}

TEST(Text, AnsiIsWindows1252InAWesternLocale) {
    EXPECT_EQ(toAnsi(u"a€é™Ÿ日"), "a\x80\xE9\x99\x9F?");
    std::string everyByte;
    // The counter is an int because a byte could not reach 256 to end the loop. The round trip
    // includes the five bytes to which Windows-1252 assigns no character, such as 0x81.
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    EXPECT_EQ(toAnsi(fromAnsi(everyByte)), everyByte);
}

// A reader of the bytes would otherwise take a look-alike for what it looks like, a path's separator among them.
TEST(Text, AnsiGivesEachCharacterOrAQuestionMarkNeverALookAlike) {
    test::requestedCodePage();
    std::u16string lookAlikes;
    for (char32_t code = 0x80; code <= 0xFFFF; ++code) {
        // A surrogate alone is not a character and would turn into a replacement on the way.
        if (code >= 0xD800 && code <= 0xDFFF) continue;
        const std::u16string character(1, static_cast<char16_t>(code));
        const std::u16string back = fromAnsi(toAnsi(character));
        // Offenders are gathered and compared once at the end, so that a failure lists them
        // together instead of reporting thousands of expectations.
        if (back != character && back != u"?") lookAlikes += character;
    }
    EXPECT_EQ(toUtf8(lookAlikes), "");
}

// Each code page makes its own reading, so that look-alikes that no one code page fits together are never read
// together.
TEST(Text, BestFitReadingsShowWhatReadersInEachCodePageTakeForPathPunctuation) {
    test::requestedCodePage();
    // Each pair is a character and what at least one code page makes of it. U+2216 and U+2026
    // stand here twice because code pages disagree about them.
    constexpr std::pair<char16_t, char16_t> kLookAlikes[] = {
        {u'\uFF3C', u'\\'}, {u'\u2216', u'\\'}, {u'\u00A5', u'\\'}, {u'\u20A9', u'\\'}, {u'\u0160', u'\\'},
        {u'\u2044', u'/'},  {u'\u2215', u'/'},  {u'\uFF0F', u'/'},  {u'\u00B4', u'/'},  {u'\u02CA', u'/'},
        {u'\u0301', u'/'},  {u'\u2216', u'/'},  {u'\u0589', u':'},  {u'\u2236', u':'},  {u'\uFF1A', u':'},
        {u'\u2026', u':'},  {u'\uFF0E', u'.'},  {u'\u2026', u'.'},  {u'\uFF46', u'f'},  {u'\u3000', u' '},
    };
    for (const auto& [lookAlike, punctuation] : kLookAlikes) {
        const std::u16string text{u'a', lookAlike, u'b'};
        EXPECT_THAT(bestFitReadings(text), testing::Contains(std::u16string{u'a', punctuation, u'b'})) << toUtf8(text);
    }
    // The acute accent becomes a solidus in Greek and three OEM code pages, the yen sign a backslash only in Japanese.
    EXPECT_THAT(bestFitReadings(u"\u00B4\u00A5"),
                testing::AllOf(testing::Contains(u"/Y"), testing::Contains(u"\u00B4\\"),
                               testing::Not(testing::Contains(u"/\\"))));
    // Plain ASCII survives each code page, and the ideographs below turn into no path punctuation,
    // so neither text has a reading that differs from itself.
    EXPECT_THAT(bestFitReadings(uR"(C:\Docs\x~1.docx)"), testing::IsEmpty());
    EXPECT_THAT(bestFitReadings(u"\u8CC7\u6599"), testing::IsEmpty());
}

#ifdef _WIN32
// The system's own conversions are the reference: each character of the plane, beside others and in a few paths,
// written in every ANSI and OEM code page with its best fit and read back.
TEST(Text, BestFitReadingsAreWhatTheSystemReadsBackInEveryCodePage) {
    constexpr unsigned kWindowsCodePages[] = {437,  720,  737,  775,  850,  852,  855,  857,  858, 860, 861,
                                              862,  863,  864,  865,  866,  869,  874,  932,  936, 949, 950,
                                              1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};
    // What the link verdict turns on; the question mark, which stands for what a code page lacks, is left out.
    const auto isRead = [](wchar_t c) {
        return c < 0x80 && (std::isalnum(c) || std::isspace(c) ||
                            std::u16string_view(u"+-./\\:").find(c) != std::u16string_view::npos);
    };
    const auto systemReadings = [&](std::u16string_view text) {
        std::vector<std::u16string> readings;
        for (const unsigned codePage : kWindowsCodePages) {
            if (!IsValidCodePage(codePage)) continue;
            const std::wstring wide(text.begin(), text.end());
            // The longest text below has 20 units, at most 40 bytes in a double-byte code page, so
            // 64 is enough in both directions.
            char bytes[64];
            // Flags of 0 leave best fit switched on; WC_NO_BEST_FIT_CHARS would write the default
            // character in place of a look-alike.
            const int size = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), bytes,
                                                 sizeof bytes, nullptr, nullptr);
            wchar_t back[64];
            const int units = MultiByteToWideChar(codePage, 0, bytes, size, back, 64);
            // The loop below lays the characters read back over the text position by position,
            // which makes sense only if both have the same number of units.
            if (units != static_cast<int>(text.size())) ADD_FAILURE() << codePage << ": " << toUtf8(text);
            std::u16string reading(text);
            for (std::size_t at = 0; at < reading.size() && static_cast<int>(at) < units; ++at) {
                // Other positions keep the original character, so a question mark or a foreign
                // letter does not count as a different reading.
                if (isRead(back[at])) reading[at] = back[at];
            }
            if (reading != text) readings.push_back(reading);
        }
        // Several code pages can yield the same reading. Sorting and removing duplicates gives the
        // list one form, and bestFitReadings has to return its own in that same form for the
        // comparison to hold.
        std::ranges::sort(readings);
        readings.erase(std::ranges::unique(readings).begin(), readings.end());
        return readings;
    };

    // Several look-alikes in one text show whether a reading mixes what different code pages make
    // of them, which the single characters added below cannot.
    std::vector<std::u16string> texts = {u"\u00B4\u00B4host\u00B4share\\x.docx",
                                         u"C:\\\u2026\u2026\\host\\x.docx",
                                         u"\uFF46\uFF49\uFF4C\uFF45\u2026//host/x.docx",
                                         u"\u0160\u0160host\u2216share",
                                         u"\u0160ablony\\dopis.docx",
                                         u"Notes\u2026\\x.docx",
                                         u"\u00B4quoted\\x.docx",
                                         u"\\\\?\\C:\\Docs\\a\u00B4b.docx"};
    for (char32_t code = 0x80; code <= 0xFFFF; ++code) {
        if (code < 0xD800 || code > 0xDFFF) texts.push_back({u'a', static_cast<char16_t>(code), u'b'});
    }
    std::u16string differing;
    for (const std::u16string& text : texts) {
        if (bestFitReadings(text) != systemReadings(text)) differing += text + u' ';
    }
    EXPECT_EQ(toUtf8(differing), "");
}
#endif

TEST(Text, ACodePageGivesAllOfATextOrNothing) {
    EXPECT_EQ(fromCodePage("\xE0", 1255), u"\u05D0");
    EXPECT_EQ(fromCodePage("a\x93\xFA", 932), u"a日");
    // 0x93 is a lead byte without its second half. The whole result is empty, with the a lost too,
    // and an unknown code page is reported in the same way.
    EXPECT_EQ(fromCodePage("a\x93", 932), u"");
    EXPECT_EQ(fromCodePage("a", 12345), u"");
}

TEST(Modules, ALibraryIsMappedForAsLongAsItIsOwned) {
    // The checks before loading and after the reset hold only if nothing else in this process
    // keeps the library mapped.
    EXPECT_FALSE(Module::mapped(loadablePath()));
    Module loaded = Module::load(loadablePath());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Module::mapped(loadablePath()).handle(), loaded.handle());
    EXPECT_EQ(loaded.symbol<void()>("Missing"), nullptr);

    std::u16string path;
    // The library itself fills in the string, so it reports the module that its code lies in,
    // while the same question asked from here, two lines down, leads to the executable.
    loaded.symbol<void(std::u16string*)>("GetOwnPath")(&path);
    // The ending is evened out because the file that is mapped may bear another one than .dll.
    EXPECT_EQ(toNativePath(path).replace_extension(".dll"), toNativePath(loadablePath()));
    EXPECT_EQ(ownModulePath(), executablePath());

    loaded.reset();
    EXPECT_FALSE(Module::mapped(loadablePath()));
    EXPECT_FALSE(Module::load(u"Missing.dll"));
    EXPECT_FALSE(Module::load(u""));
}

TEST(Process, KnowsItsNameAndFolders) {
    const PrivateRegistry registry;
    // The stem leaves out an ending such as .exe.
    EXPECT_EQ(toNativePath(executablePath()).stem(), "platform_tests");
    EXPECT_NE(commandLine().find(u"platform_tests"), std::u16string::npos);
    EXPECT_TRUE(pathExists(temporaryFolder()));
}

TEST(Files, AreNamedByWindowsPathsInAnyScript) {
    const std::u16string folder = fromNativePath(test::scratchDir());
    const std::u16string path = folder + u"\\Zoë 日本.txt";
    EXPECT_EQ(folder.find(u'/'), folder.npos);
    EXPECT_FALSE(pathExists(path));
    EXPECT_FALSE(readFile(path));
    // A folder is a failure and not an empty file. On POSIX systems fopen can open one for
    // reading, and the error shows up only at the first read.
    EXPECT_FALSE(readFile(folder));

    // Binary mode matters under Windows, where text mode would turn each newline into two bytes
    // and the file into 80,000. The temporary handle is closed at the end of the statement, before
    // the file is read back.
    std::fputs(std::string(40'000, '\n').c_str(), openFile(path, "wb").get());
    EXPECT_TRUE(std::filesystem::exists(test::scratchDir() / u"Zoë 日本.txt"));
    EXPECT_EQ(readFile(path), std::vector(40'000, std::byte{'\n'}));
}

TEST(Files, ANewOneIsMadeOnlyWhereNothingStands) {
    namespace fs = std::filesystem;
    const Folder folder = Folder::open(test::scratchDir());
    ASSERT_TRUE(folder);
    const fs::path older = test::scratchDir() / "older.txt", made = test::scratchDir() / "made.txt";
    std::ofstream(older) << "older";
    EXPECT_FALSE(folder.createNewFile(u"older.txt"));
    // The reason for the refusal travels in errno, so it has to be looked at before any other call
    // can change it.
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(readFile(fromNativePath(older))->size(), 5u);

#ifndef _WIN32
    // Not even a link that leads nowhere is followed, and the permissions are those of the file that it is like.
    const fs::path nowhere = test::scratchDir() / "nowhere.txt";
    fs::create_symlink(nowhere, test::scratchDir() / "link.txt");
    // Opening with O_CREAT alone would follow the dangling link and make nowhere.txt; exclusive
    // creation fails on the link itself.
    EXPECT_FALSE(folder.createNewFile(u"link.txt", u"older.txt"));
    EXPECT_FALSE(fs::exists(nowhere));
    // Mode 0640 differs from the 0644 that a new file gets under the usual umask of 022, so the
    // match below cannot come about by chance there.
    fs::permissions(older, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::perms kept = fs::status(older).permissions();
    EXPECT_TRUE(folder.createNewFile(u"made.txt", u"older.txt"));
    EXPECT_EQ(fs::status(made).permissions(), kept);
    // The name has to be free again for the creation that follows on all systems.
    fs::remove(made);
#endif
    EXPECT_GE(std::fputs("new", folder.createNewFile(u"made.txt").get()), 0);
    EXPECT_EQ(readFile(fromNativePath(made))->size(), 3u);
    EXPECT_FALSE(Folder::open(made));
    EXPECT_FALSE(Folder::open(test::scratchDir() / "missing"));
}

// A file is opened again only while its name leads to it without a link, and is not cut short.
TEST(Files, AreOpenedAgainOnlyWhileTheyStandAtTheirName) {
    namespace fs = std::filesystem;
    const Folder folder = Folder::open(test::scratchDir());
    ASSERT_TRUE(folder);
    const fs::path seen = test::scratchDir() / "seen.txt", other = test::scratchDir() / "other.txt";
    std::ofstream(seen) << "seen";
    std::ofstream(other) << "other";
    const HeldFile held = HeldFile::open(seen);
    ASSERT_TRUE(held);
    EXPECT_EQ(held.identity(), identifyFile(seen));

    std::optional<File> again = folder.openAgain(u"seen.txt", held.identity());
    ASSERT_TRUE(again && *again);
    EXPECT_EQ(writeAll(again->get(), "S"), 0);
    EXPECT_EQ(closeFile(*again), 0);
    // The S lands on the first byte, so the size stays 4. Truncating would have left 1 byte, and
    // appending would have made 5.
    EXPECT_EQ(readFile(fromNativePath(seen))->size(), 4u);
    EXPECT_FALSE(folder.openAgain(u"other.txt", held.identity()));
    EXPECT_FALSE(folder.openAgain(u"missing.txt", held.identity()));
#ifndef _WIN32
    fs::create_symlink(seen, test::scratchDir() / "link.txt");
    // The link leads to the very file whose identity is asked for and is refused all the same,
    // because the name itself is a link.
    EXPECT_FALSE(folder.openAgain(u"link.txt", held.identity()));
    // Another file that takes its name is not it. Under Windows a file that is held keeps its name.
    fs::rename(other, seen);
    EXPECT_FALSE(folder.openAgain(u"seen.txt", held.identity()));
    EXPECT_EQ(readFile(fromNativePath(seen))->size(), 5u);
#endif
}

TEST(Files, WhatIsDoneInAFolderStaysInItWhereverItIsMoved) {
    namespace fs = std::filesystem;
    const fs::path first = test::scratchDir() / "first", moved = test::scratchDir() / "moved";
    fs::create_directory(first);
    const Folder folder = Folder::open(first);
    ASSERT_TRUE(folder);
#ifdef _WIN32
    // Held, it cannot be moved at all.
    std::error_code refused;
    fs::rename(first, moved, refused);
    EXPECT_TRUE(refused);
    // This leaves the test, so what follows runs only where an open folder can be moved.
    GTEST_SKIP() << "a folder that is held is not moved under Windows";
#endif
    fs::rename(first, moved);
    // What now stands at its name is another folder, with a file of the name that the rename replaces.
    fs::create_directory(first);
    std::ofstream(first / "b.txt") << "other";

    // The folder is known by its open handle and not by its path, so a.txt appears in moved
    // although first exists again.
    EXPECT_GE(std::fputs("new", folder.createNewFile(u"a.txt").get()), 0);
    EXPECT_TRUE(folder.rename(u"a.txt", u"b.txt"));
    // The sizes tell the files apart: 3 bytes of new in the moved folder, 5 bytes of other
    // untouched in the one that took its name.
    EXPECT_EQ(readFile(fromNativePath(moved / "b.txt"))->size(), 3u);
    EXPECT_EQ(readFile(fromNativePath(first / "b.txt"))->size(), 5u);
    EXPECT_FALSE(fs::exists(moved / "a.txt"));

    std::ofstream(moved / "c.txt") << "replaced";
    // Renaming onto an existing file replaces it: 8 bytes become 3.
    EXPECT_TRUE(folder.rename(u"b.txt", u"c.txt"));
    EXPECT_EQ(readFile(fromNativePath(moved / "c.txt"))->size(), 3u);
    EXPECT_TRUE(folder.remove(u"c.txt"));
    EXPECT_FALSE(folder.remove(u"c.txt"));
    EXPECT_TRUE(fs::is_empty(moved));
    EXPECT_TRUE(fs::exists(first / "b.txt"));
}

TEST(Files, TheFinalPathHasNoDotsNorLinks) {
    // The scratch folder may itself lie behind a link, so the expected paths are built from its
    // resolved form.
    const std::filesystem::path folder = *finalPath(test::scratchDir());
    std::filesystem::create_directory(test::scratchDir() / "sub");
    std::ofstream(test::scratchDir() / "a.txt") << "a";
    EXPECT_EQ(finalPath(test::scratchDir() / "sub" / ".." / "." / "a.txt"), folder / "a.txt");
    EXPECT_EQ(finalPath(test::scratchDir() / "missing.txt"), std::nullopt);
#ifndef _WIN32
    std::filesystem::create_directory_symlink(test::scratchDir() / "sub", test::scratchDir() / "through");
    std::ofstream(test::scratchDir() / "sub" / "b.txt") << "b";
    EXPECT_EQ(finalPath(test::scratchDir() / "through" / "b.txt"), folder / "sub" / "b.txt");
#endif
}

TEST(Registry, KeepsValuesByHiveAndTypeWhateverTheCase) {
    const PrivateRegistry registry;
    constexpr RegistryKey key{Hive::CurrentUser, uR"(Software\Test\Key)"};
    EXPECT_FALSE(key.exists());
    // The top bit is set, so a value that passed through a signed type would show.
    ASSERT_TRUE(key.writeDword(u"Number", 0xFEDCBA98));
    // The empty name is the key's default value, the one that readText() without a name reads.
    ASSERT_TRUE(key.writeText({}, u"Zoë's default"));

    constexpr RegistryKey same{Hive::CurrentUser, uR"(SOFTWARE\test\KEY)"};
    EXPECT_EQ(same.readDword(u"nUMBER"), 0xFEDCBA98);
    EXPECT_EQ(same.readText(), u"Zoë's default");
    // A value of another type is not converted; asking for the wrong one gives nothing, here and
    // for the default value below.
    EXPECT_FALSE(same.readText(u"Number"));
    EXPECT_FALSE(same.readDword({}));
    // Writing a value creates the keys above it, but a key is matched by whole components: Te is
    // merely the beginning of Test.
    EXPECT_TRUE((RegistryKey{Hive::CurrentUser, uR"(Software\Test)"}.exists()));
    EXPECT_FALSE((RegistryKey{Hive::CurrentUser, uR"(Software\Te)"}.exists()));
    EXPECT_FALSE((RegistryKey{Hive::LocalMachine, key.path}.exists()));

    key.erase(u"Number");
    EXPECT_FALSE(key.read(u"Number"));
}

TEST(Registry, APrivateOneIsSeenByEveryModuleAndLeavesNothingBehind) {
    // The library is loaded before the private registry exists and must still see it. Being
    // declared first, the module also outlives the uses of seesSwitch, which points into it.
    const Module module = Module::load(loadablePath());
    ASSERT_TRUE(module);
    const auto seesSwitch = module.symbol<bool()>("SeesSwitch");
    {
        const PrivateRegistry registry;
        kViewerSwitches.writeDword(u"Switch", 1);
        EXPECT_TRUE(seesSwitch());
    }
    EXPECT_FALSE(seesSwitch());
    // A second private registry starts empty and does not inherit the switch written to the first.
    const PrivateRegistry next;
    EXPECT_FALSE(seesSwitch());
}

TEST(FeatureSwitches, TheFirstDwordDecides) {
    const PrivateRegistry registry;
    EXPECT_TRUE(IsFeatureEnabled(u"Switch", FeatureDefault::On));
    EXPECT_FALSE(IsFeatureEnabled(u"Switch", FeatureDefault::Off));

    // Text is passed over even if it reads 1, so the search goes on to the product key and ends at
    // the default.
    kViewerSwitches.writeText(u"Switch", u"1");
    EXPECT_FALSE(IsFeatureEnabled(u"Switch", FeatureDefault::Off));
    // Any DWORD other than 0 is on, here 7. The 0 written next to the viewer key then wins over
    // both this 7 and a default of On.
    kProductSwitches.writeDword(u"Switch", 7);
    EXPECT_TRUE(IsFeatureEnabled(u"Switch", FeatureDefault::Off));
    kViewerSwitches.writeDword(u"Switch", 0);
    EXPECT_FALSE(IsFeatureEnabled(u"Switch", FeatureDefault::On));
}

TEST(Locales, RightToLeftFollowsTheScriptNotTheLanguage) {
    for (const unsigned lcid : {0x040D, 0x0401, 0x3801, 0x0420, 0x0429, 0x045A, 0x0463, 0x0465, 0x0480, 0x0846}) {
        EXPECT_TRUE(isRightToLeftLocale(lcid)) << std::hex << lcid;
    }
    // 0x0446 here and 0x0846 above share the primary language in their low ten bits, 0x46, yet run
    // in opposite directions, so those bits alone cannot decide.
    for (const unsigned lcid : {0x0409, 0x0411, 0x0439, 0x0446, 0x085F, 0x7777}) {
        EXPECT_FALSE(isRightToLeftLocale(lcid)) << std::hex << lcid;
    }
}

TEST(Calendar, OleDatesCountDaysFrom1899) {
    // In a negative date the fraction still counts forward from midnight: -1.25 is one day back,
    // then a quarter of a day on, 6 o'clock on 29 December. Day 61 is 1 March 1900, since that
    // year had no leap day. 14:05:09 is 50400 + 300 + 9 = 50709 seconds. The last two rows are the
    // earliest and latest days accepted.
    const std::pair<double, CalendarTime> kCases[] = {
        {0, {1899, 12, 30, 0, 0, 0}},    {-1.25, {1899, 12, 29, 6, 0, 0}},
        {61.5, {1900, 3, 1, 12, 0, 0}},  {45351 + 50709 / 86400.0, {2024, 2, 29, 14, 5, 9}},
        {-657434, {100, 1, 1, 0, 0, 0}}, {2958465, {9999, 12, 31, 0, 0, 0}},
    };
    for (const auto& [date, time] : kCases) {
        EXPECT_EQ(fromOleDate(date), time) << date;
        EXPECT_EQ(toOleDate(time), date);
    }
    // This is less than a hundredth of a second before midnight. Rounding to whole seconds has to
    // carry through the day, month and year.
    EXPECT_EQ(fromOleDate(45291.9999999), (CalendarTime{2024, 1, 1, 0, 0, 0}));
    // The second value would round up into the year 10000. The huge one and the NaN must be caught
    // before a cast to an integer, which would be undefined for them.
    for (const double date : {-657435.0, 2958465.9999999, 1e300, std::nan("")}) EXPECT_FALSE(fromOleDate(date)) << date;
    EXPECT_FALSE(toOleDate({2023, 2, 29, 0, 0, 0}));
}

TEST(Calendar, TheBiasLeadsFromLocalTimeToUtc) {
#ifndef _WIN32
    // POSIX writes the offset with its sign turned round, so -5:30 lies east of Greenwich. The
    // bias is what is added to local time to reach UTC: -330 minutes.
    setenv("TZ", "IST-5:30", 1);
    EXPECT_EQ(timeZoneBias(), -330);
#endif
    // Days from 30 December 1899 to 1 January 1970.
    constexpr double kUnixEpoch = 25569;
    const double utc = kUnixEpoch + static_cast<double>(std::time(nullptr)) / 86400;
    // The difference in days times 1440 gives minutes. The clock is read twice and in whole
    // seconds, hence the tolerance of one minute.
    EXPECT_NEAR((utc - toOleDate(localTimeNow()).value()) * 1440, timeZoneBias().value(), 1);
}

}  // namespace
}  // namespace vorn::platform
