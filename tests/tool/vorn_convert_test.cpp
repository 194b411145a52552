#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/emf_header.h"
#include "tests/engine/fixtures.h"
#include "tests/pdf_support/shell.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

constexpr int kNoiseSide = 1500, kNoisyPages = 4;
// Each page of noise takes more than a byte for each of its pixels, so a draft this small has more than a page to go.
constexpr int kSmallDraft = kNoiseSide * kNoiseSide * (kNoisyPages - 2);

using Words = std::vector<std::string>;
using testing::AllOf;
using testing::ContainsRegex;
using testing::StartsWith;

std::string exampleFile(const char* name) { return (sourceDir() / "examples" / name / "export.json").string(); }

std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

class Tool : public testing::Test {
protected:
    static std::string write(const std::string& name, std::string_view contents) {
        std::ofstream(scratchDir() / name, std::ios::binary) << contents;
        return (scratchDir() / name).string();
    }

    static std::string write(const std::string& name, const office::Page& page) {
        return write(name, {reinterpret_cast<const char*>(page.bytes.data()), page.bytes.size()});
    }

    CommandResult run(const Words& arguments, const Words& environment = {}) const {
        Words line{"env"};
        line.insert(line.end(), environment.begin(), environment.end());
        line.insert(line.end(), {VORN_CONVERT, "-o", fOutput.string()});
        line.insert(line.end(), arguments.begin(), arguments.end());
        return runCommand(line);
    }

    const std::filesystem::path& made(const Words& arguments, const Words& environment = {}) const {
        const CommandResult result = run(arguments, environment);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out + result.err, "");
        return fOutput;
    }

    const std::filesystem::path fOutput = scratchDir() / "out.pdf";
    const std::string fReport = exampleFile("report");
};

TEST_F(Tool, MakesUntaggedPagesOfBareMetafiles) {
    made({write("a.emf", pageSaying(u"one")), write("b.emf", pageSaying(u"two"))});
    EXPECT_THAT(pageTexts(fOutput), ElementsAre("one", "two"));
    EXPECT_THAT(pdfInfo(fOutput), ContainsRegex("Tagged: +no"));
}

TEST_F(Tool, EachSwitchTakesItsPartOutOrPutsItIn) {
    const struct {
        Words option;
        const char* mark;
        bool byDefault;
    } cases[] = {
        {{"--no-tags"}, "/StructTreeRoot", true},           {{"--no-links"}, "/Subtype /Link", true},
        {{"--bookmarks", "none"}, "/Outlines", true},       {{"--no-refinement"}, "/ClassMap", true},
        {{"--comments-as-notes"}, "/Subtype /Text", false}, {{"--standard", "a2b"}, "pdfaid:part", false},
    };
    const std::string plain = pdfSource(made({fReport}));
    for (auto [option, mark, byDefault] : cases) {
        option.push_back(fReport);
        EXPECT_EQ(countOf(plain, mark) > 0, byDefault) << mark;
        EXPECT_EQ(countOf(pdfSource(made(option)), mark) > 0, !byDefault) << mark;
    }
}

TEST_F(Tool, ChoosesPagesSheetsAndSlides) {
    for (const char* name : {"1", "2", "3"}) write(name, pageSaying(std::u16string(1, *name)));
    const std::string calls = R"({"page": "1"}, {"page": "2"}, {"page": "3"})";
    const std::string parts =
        R"({"calls": [{"page": "1"}]}, {"hidden": true, "calls": [{"page": "2"}]}, {"calls": [{"page": "3"}]})";
    const std::string word = write("w.json", R"({"application": "word", "calls": [)" + calls + "]}");
    const std::string excel = write("e.json", R"({"application": "excel", "sheets": [)" + parts + "]}");
    const std::string slides = write("p.json", R"({"application": "powerpoint", "slides": [)" + parts + "]}");

    EXPECT_THAT(pageTexts(made({"--pages", "2-3", word})), ElementsAre("2", "3"));
    EXPECT_THAT(pageTexts(made({"--sheets", "3,1", excel})), ElementsAre("1", "3"));
    EXPECT_THAT(pageTexts(made({"--slides", "3,1-2", "--hidden-slides", slides})), ElementsAre("3", "1", "2"));
}

TEST_F(Tool, AFailureIsOneLineWithFileAndCauseAndLeavesTheOlderFile) {
    const std::string good = write("good.emf", pageSaying(u"fine"));
    const std::string missing = (scratchDir() / "missing").string();
    const std::string lateGap = R"({"application": "excel", "protected": true,
        "sheets": [{"calls": [{"page": "good.emf"}]}, {"calls": [{"page": "gap.emf"}]}]})";

    const struct {
        Words arguments;
        int status;
        const char* line;
    } cases[] = {
        {{}, 2, "input is required"},
        {{"--loud", good}, 2, "--loud"},
        {{"--standard", "a4", good}, 2, "--standard: \"a4\" is not one of"},
        {{"--pages", "3-2", good}, 2, "--pages: \"3-2\""},
        {{"--pages", "1-2", good}, 2, "good.emf: --pages: the document has no page 2"},
        {{"--sheets", "1", fReport}, 2, "export.json: --sheets"},
        {{fReport, good}, 2, "one description"},
        {{missing + ".json"}, 3, "missing.json: "},
        {{write("bad.json", "{\n\n]")}, 3, "bad.json: .*line 3"},
        {{write("empty.json", R"({"application": "word", "calls": []})")}, 3, "empty.json: .*no pages"},
        {{write("late.json", lateGap)}, 3, "gap.emf: "},
        {{good, missing + ".emf"}, 3, "missing.emf: "},
        {{good, write("text.emf", "Dear Sir")}, 3, "text.emf: not an enhanced metafile"},
        {{good, write("damaged.emf", damagedPage())}, 3, "damaged.emf: .*record"},
        {{"--job-options", missing + ".joboptions", good}, 3, "missing.joboptions: "},
        {{"--job-options", write("bad.joboptions", "<\nKey (open"), good}, 3, "bad.joboptions: .*line 2"},
        {{"--registry", write("bad.reg", "\n?"), good}, 3, "bad.reg: line 2"},
        {{"--standard", "a1a", good}, 3, "out.pdf: .*PDF/A-1a, as it has no tags"},
        {{"--standard", "x3", "--job-options",
          write("press.joboptions", "<ColorConversionStrategy CMYK CalCMYKProfile (Ours)>"), good},
         3,
         "press.joboptions: .*\"Ours\" is not installed"},
        {{"--standard", "a2a", write("private.emf", privateUsePage())}, 8, "private.emf: .*PDF/A-2a"},
    };
    write("out.pdf", "older");
    for (const auto& [arguments, status, line] : cases) {
        const CommandResult result = run(arguments);
        EXPECT_EQ(result.status, status) << line;
        EXPECT_THAT(result.err, ContainsRegex(line));
        EXPECT_EQ(countOf(result.err, "\n"), 1u) << result.err;
        EXPECT_EQ(contentsOf(fOutput), "older") << line;
    }
}

TEST_F(Tool, RefusesToReplaceAnyOfItsInputsByAnyName) {
    const std::filesystem::path folder = scratchDir();
    const std::string page = write("page.emf", pageSaying(u"kept"));
    const std::string description = write("export.json", R"({"application": "word", "calls": [{"page": "page.emf"}]})");
    const std::string jobOptions = write("own.joboptions", contentsOf(sourceDir() / "presets/standard.joboptions"));
    const std::string registry = write("own.reg", "Windows Registry Editor Version 5.00\n");
    std::filesystem::create_directory(folder / "sub");
    // Wine follows a link of the machine's even to delete it, so that link lies apart, where the next run of this test
    // can take it away first.
    const std::filesystem::path links = buildDir() / "scratch-links", symbolic = links / "symbolic.emf";
    runCommand({"rm", "-rf", links.string()});
    std::filesystem::create_directory(links);
    runCommand({"ln", "-s", page, symbolic.string()});
    runCommand({"ln", page, (folder / "hard.emf").string()});
    ASSERT_TRUE(std::filesystem::exists(symbolic) && std::filesystem::exists(folder / "hard.emf"));

    const struct {
        std::filesystem::path output;
        Words inputs;
        const char* role;
    } cases[] = {
        {page, {page}, "the input"},
        {folder / "." / "page.emf", {page}, "the input"},
        {folder / "sub" / ".." / "page.emf", {write("other.emf", pageSaying(u"other")), page}, "the input"},
        {symbolic, {page}, "the input"},
        {folder / "hard.emf", {page}, "the input"},
        {page, {symbolic.string()}, "the input"},
        {description, {description}, "the description"},
        {page, {description}, "the page"},
        {jobOptions, {"--job-options", jobOptions, page}, "the job options"},
        {registry, {"--registry", registry, page}, "the registry file"},
    };
    for (const auto& [output, inputs, role] : cases) {
        Words line{VORN_CONVERT, "-o", output.string()};
        line.insert(line.end(), inputs.begin(), inputs.end());
        const CommandResult result = runCommand(line);
        EXPECT_EQ(result.status, 2) << output;
        EXPECT_THAT(result.err, ContainsRegex(std::string(": is ") + role + " .*, which the PDF would replace"))
            << output;
        EXPECT_EQ(countOf(result.err, "\n"), 1u) << result.err;
    }
    EXPECT_EQ(contentsOf(description), R"({"application": "word", "calls": [{"page": "page.emf"}]})");
    EXPECT_EQ(contentsOf(registry), "Windows Registry Editor Version 5.00\n");
    EXPECT_EQ(pageTexts(made({"--job-options", jobOptions, description})), Words{"kept"});
    runCommand({"rm", "-rf", links.string()});
}

// Pages of noise, which no compression shrinks, so that converting and saving them take a while.
std::string noisyPages(const std::filesystem::path& folder) {
    std::uint32_t state = 1;
    const auto noise = [&](int, int) { return state = state * 1664525 + 1013904223; };
    std::string calls;
    for (int index = 0; index < kNoisyPages; ++index) {
        const std::string name = "noise" + std::to_string(index) + ".emf";
        const office::Page drawn =
            page(emf::Page().bitmap({0, 0, 500, 500}, emf::rgbBitmap(kNoiseSide, kNoiseSide, noise)));
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(drawn.bytes.data()), std::ssize(drawn.bytes));
        calls += std::string(index ? ", " : "") + R"({"page": ")" + name + R"("})";
    }
    const std::filesystem::path description = folder / "noise.json";
    std::ofstream(description) << R"({"application": "word", "calls": [)" << calls << "]}";
    return description.string();
}

// Where a run of the tool is held still, and how that is seen: by a shell condition that is tried until it holds, the
// tool then being stopped and the condition tried once more; or, natively, by the tool stopping itself at one of its
// calls, as the library of held_at.cpp, preloaded, makes it.
struct HoldPoint {
    const char* name;
    const char* condition;
    const char* heldAt = nullptr;
};

// Once it converts, its engine loaded and nothing saved yet.
constexpr HoldPoint kWhileConverting{
    "while converting",
    R"sh(grep -qi vornengine "/proc/$tool/maps" && ! drafts && [ "$(head -c 4 "$out" 2>/dev/null)" != %PDF ])sh"};
// As it saves, with more than a page of the noise still to write.
constexpr HoldPoint kWhileSaving{"while saving", R"(drafts -lt "$small")"};
// As the draft has just been made, before anything else is done with it.
constexpr HoldPoint kDraftMade{"as the draft is made", "stopped", "draft-made"};
// Once the last byte is written and the draft closed, before it is renamed.
constexpr HoldPoint kDraftWritten{"once the draft is written", "stopped", "draft-written"};
// As it waits for the other end of a pipe to be opened, which it never is: stopped there, it waits no longer, but it
// cannot have gone on.
constexpr HoldPoint kOpeningAPipe{"opening a pipe",
                                  R"(stopped || grep -qE 'wait_for_partner|fifo_open' "/proc/$tool/wchan")"};

#ifdef HELD_AT
#define SKIP_WITHOUT_HOLDING_AT_CALLS() static_cast<void>(0)
#else
#define HELD_AT ""
#define SKIP_WITHOUT_HOLDING_AT_CALLS() GTEST_SKIP() << "the tool is held at its own calls only natively"
#endif

// Every wait for the tool, from its start to its end, ends by then, with what was seen; and all of a test's held runs
// end within the second, well before the test's own limit.
constexpr std::chrono::seconds kHeldRunLimit{90}, kHeldRunsLimit{300};

// Each test runs in a process of its own.
std::chrono::steady_clock::time_point endOfHeldRuns() {
    static const auto end = std::chrono::steady_clock::now() + kHeldRunsLimit;
    return end;
}

// The drafts in `folder`, with their sizes.
std::string draftsIn(const std::filesystem::path& folder) {
    std::string drafts;
    std::error_code gone;
    for (const auto& entry : std::filesystem::directory_iterator(folder, gone)) {
        if (!entry.path().filename().string().starts_with(".draft-")) continue;
        drafts += entry.path().filename().string() + " of " + std::to_string(entry.file_size(gone)) + " bytes; ";
    }
    return drafts;
}

// The tool's run on `arguments`, held where `hold` says while the shell commands `meanwhile` run. A busy machine may
// let the tool pass that point before it is seen there: then the run is made anew, after `prepare` has set the scene
// again. Each run starts with no draft beside the output, and all of them end by their deadline: otherwise the test
// fails with what was seen. The tool starts with the signals of `ignored` ignored.
CommandResult runHeld(const std::filesystem::path& output, const Words& arguments, const HoldPoint& hold,
                      const std::string& meanwhile, const std::function<void()>& prepare, const char* ignored = "") {
    // The shell reaps a child that ends while it waits for another, so that the tool's entry in /proc goes with it.
    const std::string script = std::string(R"sh(out=$1 small=$2 limit=$3; shift 3
${IGNORED:+trap '' $IGNORED}
"$@" & tool=$!
deadline=$(($(date +%s) + limit)) tries=0
state() { { read -r _ _ state _ <"/proc/$tool/stat"; } 2>/dev/null && echo "$state" || echo gone; }
ended() { case $(state) in Z | gone) ;; *) false ;; esac; }
stopped() { [ "$(state)" = T ]; }
drafts() {
    for draft in "${out%/*}"/.draft-*; do
        size=$({ wc -c <"$draft"; } 2>/dev/null) && [ "$size" "${1:--ge}" "${2:-0}" ] && return
    done
    return 1
}
overdue() {
    tries=$((tries + 1))
    [ "$(date +%s)" -lt "$deadline" ] && return 1
    echo "$1 within $limit s, after $tries tries: the tool's state is $(state)," \
        "waiting in $(cat "/proc/$tool/wchan" 2>/dev/null);" \
        "$(grep -E '^(Threads|ShdPnd|SigPnd|SigBlk|SigCgt)' "/proc/$tool/status" 2>/dev/null | tr '\n\t' '  ')drafts:" \
        "$(ls -l "${out%/*}" | grep -F .draft-)" >&2
    kill -KILL $tool
    wait $tool
    exit 91
}
finish() {
    kill -CONT $tool
    until ended; do overdue "not ended" || sleep 0.05; done
    wait $tool
}
until )sh") + hold.condition + R"sh(; do ended && { wait $tool; exit 90; }; overdue "not held"; done
kill -STOP $tool
# Until it has stopped, it may be anywhere on its way there.
until stopped || ended; do overdue "not stopped"; done
if ! )sh" + hold.condition + R"sh(; then finish; exit 90; fi
)sh" + meanwhile + R"sh(
finish
)sh";
    Words line{"env",           std::string("IGNORED=") + ignored, "sh", "-c", script, "sh",
               output.string(), std::to_string(kSmallDraft)};
    const std::size_t limit = line.size();
    line.insert(line.end(), {"", "env"});
    if (hold.heldAt) {
        // The sanitizers' runtime would otherwise refuse to come after the preloaded library.
        line.insert(line.end(), {std::string("LD_PRELOAD=") + HELD_AT, std::string("HELD_AT=") + hold.heldAt,
                                 "ASAN_OPTIONS=verify_asan_link_order=0"});
    }
    line.insert(line.end(), {VORN_CONVERT, "-o", output.string()});
    line.insert(line.end(), arguments.begin(), arguments.end());

    constexpr int kNotHeld = 90, kOverdue = 91;
    const auto deadline = std::min(std::chrono::steady_clock::now() + kHeldRunLimit, endOfHeldRuns());
    CommandResult result{kNotHeld};
    int tries = 0;
    for (; result.status == kNotHeld && std::chrono::steady_clock::now() < deadline; ++tries) {
        prepare();
        if (const std::string drafts = draftsIn(output.parent_path()); !drafts.empty()) {
            ADD_FAILURE() << "a draft is left before run " << tries + 1 << " " << hold.name << ": " << drafts;
            return result;
        }
        const auto left = std::chrono::ceil<std::chrono::seconds>(deadline - std::chrono::steady_clock::now());
        line[limit] = std::to_string(std::max<std::int64_t>(left.count(), 1));
        result = runCommand(line);
    }
    if (result.status == kNotHeld) ADD_FAILURE() << "never held " << hold.name << " in " << tries << " runs";
    if (result.status == kOverdue) ADD_FAILURE() << "run " << tries << " " << hold.name << ": " << result.err;
    return result;
}

void writeOlder() { std::ofstream(scratchDir() / "out.pdf") << "older"; }

bool hasDraft(const std::filesystem::path& folder) { return !draftsIn(folder).empty(); }

// A folder at -o is refused before the conversion, which would otherwise have failed on the damaged page first.
TEST_F(Tool, AnOutputThatCannotBeWrittenIsOneLineWithTheSystemsCause) {
    namespace fs = std::filesystem;
    const fs::path folder = scratchDir() / "folder";
    fs::create_directory(folder);
    const std::string good = write("good.emf", pageSaying(u"fine")), damaged = write("damaged.emf", damagedPage());
    const struct {
        fs::path output;
        std::string input;
        const char* cause;
    } cases[] = {
        {scratchDir() / "missing" / "out.pdf", good, "No such file or directory"},
        {folder, damaged, "Is a directory"},
#ifndef _WIN32
        {scratchDir() / "link", damaged, "Is a directory"},
#endif
    };
#ifndef _WIN32
    fs::create_directory_symlink(folder, scratchDir() / "link");
#endif
    for (const auto& [output, input, cause] : cases) {
        const CommandResult result = runCommand({VORN_CONVERT, "-o", output.string(), input});
        EXPECT_EQ(result.status, 3) << output;
        const std::string line = "vorn-convert: " + output.string() + ": " + cause;
        EXPECT_THAT(result.err, testing::AnyOf(line + "\n", line + "\r\n"));
    }
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(draftsIn(scratchDir()), "");
}

TEST_F(Tool, SavesWhereTheOutputLedAtTheStartAndReplacesALinkPutThereLater) {
    const std::string description = noisyPages(scratchDir());
    const std::filesystem::path victim = write("victim.emf", "kept");
    for (const HoldPoint& hold : {kWhileConverting, kWhileSaving}) {
        const CommandResult result =
            runHeld(fOutput, {"--quiet", description}, hold, "ln -s '" + shellPath(victim) + "' \"$out\"",
                    [&] { std::filesystem::remove(fOutput); });
        EXPECT_EQ(result.status, 0) << hold.name << result.err;
        EXPECT_EQ(contentsOf(victim), "kept") << hold.name;
        EXPECT_FALSE(std::filesystem::is_symlink(fOutput)) << hold.name;
        EXPECT_EQ(pageTexts(fOutput).size(), std::size_t{kNoisyPages}) << hold.name;
        EXPECT_FALSE(hasDraft(scratchDir())) << hold.name;
    }
}

TEST_F(Tool, LinksOnTheWayToTheOutputAreFollowedOnceAtTheStart) {
#ifdef _WIN32
    GTEST_SKIP() << "Wine follows the machine's links itself";
#endif
    namespace fs = std::filesystem;
    const fs::path real = scratchDir() / "real", elsewhere = scratchDir() / "elsewhere",
                   through = scratchDir() / "through";
    fs::create_directories(real);
    fs::create_directories(elsewhere);
    const std::string page = write("page.emf", pageSaying(u"one"));

    // A link to a file leads the PDF into that file, and stays.
    write("real/target.pdf", "older");
    fs::create_symlink(real / "target.pdf", scratchDir() / "link.pdf");
    EXPECT_EQ(runCommand({VORN_CONVERT, "-o", (scratchDir() / "link.pdf").string(), page}).status, 0);
    EXPECT_TRUE(fs::is_symlink(scratchDir() / "link.pdf"));
    EXPECT_EQ(pageTexts(real / "target.pdf"), Words{"one"});

    // A link to the folder that is turned elsewhere during the conversion.
    const CommandResult turned = runHeld(
        through / "out.pdf", {noisyPages(scratchDir())}, kWhileConverting,
        "rm \"" + through.string() + "\" && ln -s \"" + elsewhere.string() + "\" \"" + through.string() + "\"", [&] {
            fs::remove(through);
            fs::create_directory_symlink(real, through);
        });
    EXPECT_EQ(turned.status, 0) << turned.err;
    EXPECT_EQ(pageTexts(real / "out.pdf").size(), std::size_t{kNoisyPages});
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

// The folder of the output moved during the run, and at its name a link to another folder with an out.pdf of its own.
TEST_F(Tool, TheDraftStaysInTheFolderOfTheStartWhereverThatIsMoved) {
#ifdef _WIN32
    GTEST_SKIP() << "Wine cannot rename in a folder that the machine moved, and follows the machine's links itself";
#endif
    namespace fs = std::filesystem;
    const fs::path place = scratchDir() / "place", moved = scratchDir() / "moved", other = scratchDir() / "other";
    const std::string description = noisyPages(scratchDir());
    const std::string moveAway = "mv '" + shellPath(place) + "' '" + shellPath(moved) + "' && ln -s '" +
                                 shellPath(other) + "' '" + shellPath(place) + "'";
    const auto prepare = [&] {
        for (const fs::path& folder : {place, moved, other}) fs::remove_all(folder);
        fs::create_directory(place);
        fs::create_directory(other);
        std::ofstream(place / "out.pdf") << "older";
        std::ofstream(other / "out.pdf") << "other";
    };
    const struct {
        HoldPoint hold;
        const char* request;
        testing::Matcher<int> status;
    } cases[] = {
        {kWhileConverting, "", 0},
        {kWhileSaving, "", 0},
        {kWhileSaving, "; kill -INT $tool", 4},
#ifndef _WIN32
        // Wine ends the program itself on a hang-up or a termination.
        // The shell tells which of the two ended it.
        {kWhileSaving, "; kill -HUP $tool; kill -TERM $tool", testing::AnyOf(128 + 1, 128 + 15)},
#endif
    };
    for (const auto& [hold, request, status] : cases) {
        const CommandResult result =
            runHeld(place / "out.pdf", {"--quiet", description}, hold, moveAway + request, prepare);
        const std::string label = std::string(hold.name) + request;
        EXPECT_THAT(result.status, status) << label << result.err;
        EXPECT_EQ(contentsOf(other / "out.pdf"), "other") << label;
        EXPECT_EQ(draftsIn(moved) + draftsIn(other), "") << label;
        if (result.status == 0) {
            EXPECT_EQ(pageTexts(moved / "out.pdf").size(), std::size_t{kNoisyPages}) << label;
        } else {
            EXPECT_EQ(contentsOf(moved / "out.pdf"), "older") << label;
        }
    }
}

TEST_F(Tool, AStopRequestCancelsAndLeavesTheOlderFile) {
    // Wine passes SIGINT on to the console's handlers as Ctrl+C, but lets the others end the program.
#ifdef _WIN32
    const char* signals[] = {"INT"};
    const HoldPoint holds[] = {kWhileConverting, kWhileSaving};
#else
    const char* signals[] = {"INT", "TERM", "HUP"};
    const HoldPoint holds[] = {kWhileConverting, kWhileSaving, kDraftWritten};
#endif
    const std::string description = noisyPages(scratchDir());
    for (const HoldPoint& hold : holds) {
        for (const char* signal : signals) {
            const CommandResult result =
                runHeld(fOutput, {description}, hold, std::string("kill -") + signal + " $tool", writeOlder);
            EXPECT_EQ(result.status, 4) << signal << " " << hold.name;
            EXPECT_THAT(result.err, StartsWith("vorn-convert: " + description + ": cancelled"))
                << signal << " " << hold.name;
            EXPECT_EQ(countOf(result.err, "\n"), 1u) << result.err;
            EXPECT_EQ(contentsOf(fOutput), "older") << signal << " " << hold.name;
            EXPECT_FALSE(hasDraft(scratchDir())) << signal << " " << hold.name;
        }
    }
}

TEST_F(Tool, ASecondStopRequestEndsAtOnceWithoutADraftAndAnIgnoredOneStaysIgnored) {
#ifdef _WIN32
    GTEST_SKIP() << "Wine ends the program itself on a hang-up or a termination";
#endif
    const std::string description = noisyPages(scratchDir());
    // The shell tells which of the two ended it.
    constexpr int kEndedByHangUp = 128 + 1, kEndedByTermination = 128 + 15;
    for (const HoldPoint& hold : {kWhileSaving, kDraftMade}) {
        const CommandResult twice =
            runHeld(fOutput, {description}, hold, "kill -HUP $tool; kill -TERM $tool", writeOlder);
        EXPECT_THAT(twice.status, testing::AnyOf(kEndedByHangUp, kEndedByTermination)) << hold.name;
        EXPECT_EQ(contentsOf(fOutput), "older") << hold.name;
        EXPECT_EQ(draftsIn(scratchDir()), "") << hold.name;
    }

    // As under nohup.
    for (const char* signal : {"HUP", "TERM"}) {
        const CommandResult ignored = runHeld(fOutput, {description}, kWhileConverting,
                                              std::string("kill -") + signal + " $tool", writeOlder, signal);
        EXPECT_EQ(ignored.status, 0) << signal << ignored.err;
        EXPECT_EQ(pageTexts(fOutput).size(), std::size_t{kNoisyPages}) << signal;
    }
}

// Once it converts into a pipe that nobody reads, before the save has opened it.
constexpr HoldPoint kConvertingIntoAPipe{
    "while converting into a pipe",
    R"sh(grep -qi vornengine "/proc/$tool/maps" && ! drafts && ! grep -qE 'wait_for_partner|fifo_open' "/proc/$tool/wchan")sh"};

// What is put in place of the pipe during the conversion is replaced whole; a file of its own is neither cut short nor
// written to, even where a stop request cancels the save.
TEST_F(Tool, APipeAtTheOutputIsWrittenToOnlyWhileItStandsThere) {
#ifdef _WIN32
    GTEST_SKIP() << "a pipe of the machine is no pipe to Wine";
#endif
    const std::string description = noisyPages(scratchDir());
    const std::filesystem::path victim = scratchDir() / "victim.pdf", kept = scratchDir() / "kept.pdf";
    const std::string older = "rm \"$out\" && printf older >\"$out\" && ln \"$out\" '" + shellPath(kept) + "'";
    const std::string stopWhileSaving = R"sh(
kill -CONT $tool
until drafts -lt "$small"; do ended && { wait $tool; exit 90; }; overdue "not saving"; done
kill -INT $tool)sh";
    const struct {
        const char* label;
        std::string meanwhile;
        int status;
    } cases[] = {
        {"a link", "rm \"$out\" && ln -s '" + shellPath(victim) + "' \"$out\"", 0},
        {"another pipe", "rm \"$out\" && mkfifo \"$out\"", 0},
        {"a file", older, 0},
        {"a file, and a stop request during the save", older + stopWhileSaving, 4},
    };
    for (const auto& [label, meanwhile, status] : cases) {
        const auto prepare = [&] {
            for (const auto& file : {fOutput, kept}) std::filesystem::remove(file);
            std::ofstream(victim) << "victim";
            ASSERT_EQ(runCommand({"mkfifo", fOutput.string()}).status, 0);
        };
        const CommandResult result =
            runHeld(fOutput, {"--quiet", description}, kConvertingIntoAPipe, meanwhile, prepare);
        EXPECT_EQ(result.status, status) << label << result.err;
        EXPECT_EQ(contentsOf(victim), "victim") << label;
        if (std::filesystem::exists(kept)) {
            EXPECT_EQ(contentsOf(kept), "older") << label;
        }
        // Not read otherwise, as a pipe would hold the test.
        const bool file = std::filesystem::is_regular_file(std::filesystem::symlink_status(fOutput));
        EXPECT_TRUE(file) << label;
        if (file && status == 0) {
            EXPECT_EQ(pageTexts(fOutput).size(), std::size_t{kNoisyPages}) << label;
        } else if (file) {
            EXPECT_EQ(contentsOf(fOutput), "older") << label;
        }
        EXPECT_FALSE(hasDraft(scratchDir())) << label;
    }
}

// The random name of a draft may turn out to be another's, and a second stop request that comes just then leaves that
// file alone.
TEST_F(Tool, ASecondStopRequestRemovesNoFileThatTheToolDidNotMake) {
    SKIP_WITHOUT_HOLDING_AT_CALLS();
    constexpr HoldPoint kDraftTaken{"as the draft's name turns out to be taken", "stopped", "draft-taken"};
    const std::string page = write("page.emf", pageSaying(u"one"));
    const auto prepare = [&] {
        writeOlder();
        for (const auto& entry : std::filesystem::directory_iterator(scratchDir())) {
            if (entry.path().filename().string().starts_with(".draft-")) std::filesystem::remove(entry.path());
        }
    };
    const CommandResult twice = runHeld(fOutput, {page}, kDraftTaken, "kill -HUP $tool; kill -TERM $tool", prepare);
    EXPECT_THAT(twice.status, testing::AnyOf(128 + 1, 128 + 15)) << twice.err;
    EXPECT_EQ(contentsOf(fOutput), "older");
    EXPECT_THAT(draftsIn(scratchDir()), testing::MatchesRegex("\\.draft-[0-9]+ of 9 bytes; "));
}

TEST_F(Tool, AStopRequestEndsTheWaitForAPipe) {
#ifdef _WIN32
    GTEST_SKIP() << "a pipe of the machine is no pipe to Wine";
#endif
    const std::filesystem::path pipe = scratchDir() / "pipe";
    const std::string page = write("page.emf", pageSaying(u"one"));
    const auto makePipe = [&] {
        std::filesystem::remove(pipe);
        ASSERT_EQ(runCommand({"mkfifo", pipe.string()}).status, 0);
    };
    // With no reader at -o, or no writer of an input.
    const struct {
        std::filesystem::path output;
        Words inputs;
        std::string named;
    } cases[] = {
        {pipe, {page}, page},
        {fOutput, {page, pipe.string()}, page},
        {fOutput, {pipe.string()}, pipe.string()},
    };
    for (const auto& [output, inputs, named] : cases) {
        for (const char* signal : {"INT", "TERM", "HUP"}) {
            const CommandResult result =
                runHeld(output, inputs, kOpeningAPipe, std::string("kill -") + signal + " $tool", makePipe);
            EXPECT_EQ(result.status, 4) << signal << " " << inputs.back();
            EXPECT_EQ(result.err, "vorn-convert: " + named + ": cancelled\n") << signal;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(fOutput));
}

TEST_F(Tool, AFullDiskIsReportedAsTheSystemGivesIt) {
#ifdef _WIN32
    GTEST_SKIP() << "Wine shows no device of the machine as one";
#endif
    const CommandResult result = runCommand({VORN_CONVERT, "-o", "/dev/full", write("page.emf", pageSaying(u"one"))});
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.err, "vorn-convert: /dev/full: No space left on device\n");
}

// A name on Linux is bytes, which need be no text: the PDF goes into the folder and under the name that were given, not
// their spellings with U+FFFD, which stand beside them and take nothing.
TEST_F(Tool, WritesIntoTheFolderWhoseBytesItNames) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names files in UTF-16";
#endif
    namespace fs = std::filesystem;
    const fs::path bad = scratchDir() / "bad\xc3\x28", cafe = scratchDir() / "Caf\xe9";
    const fs::path spellings[] = {scratchDir() / "bad\xef\xbf\xbd(", scratchDir() / "Caf\xef\xbf\xbd"};
    for (const fs::path& folder : {bad, cafe, spellings[0], spellings[1]}) fs::create_directory(folder);
    const std::string page = write("page.emf", pageSaying(u"one"));
    const struct {
        Words line;
        fs::path made;
    } cases[] = {
        {{VORN_CONVERT, "-o", (bad / "x.pdf").string(), page}, bad / "x.pdf"},
        {{"sh", "-c", "cd \"$0\" && exec \"$@\"", cafe.string(), VORN_CONVERT, "-o", "x.pdf", page}, cafe / "x.pdf"},
        // The name's stem is the title of a PDF/X file.
        {{VORN_CONVERT, "--standard", "x3", "-o", (bad / "\xe9.pdf").string(), page}, bad / "\xe9.pdf"},
    };
    for (const auto& [line, made] : cases) {
        const CommandResult result = runCommand(line);
        EXPECT_EQ(result.status, 0) << made << result.err;
        EXPECT_EQ(fs::exists(made) ? pageTexts(made) : Words{}, Words{"one"}) << made;
    }
    for (const fs::path& spelling : spellings) EXPECT_TRUE(fs::is_empty(spelling)) << spelling;

    const std::string input = (bad / "page.emf").string();
    fs::copy_file(page, input);
    const CommandResult itself = runCommand({VORN_CONVERT, "-o", input, input});
    EXPECT_EQ(itself.status, 2) << itself.err;
    EXPECT_THAT(itself.err, HasSubstr("which the PDF would replace"));
}

// Each script converts a page with `convert OUT`, in the scratch folder, into a file that it names `log`.
CommandResult runScript(const std::string& script, const std::string& page) {
    const std::string preamble = R"sh(tool=$1 page=$2; cd "$3" || exit 99
convert() { "$tool" -o "$1" "$page"; }
)sh";
    return runCommand({"env", "SOURCE_DATE_EPOCH=1700000000", "sh", "-c", preamble + script, "sh", VORN_CONVERT, page,
                       scratchDir().string()});
}

// Appended to, between what comes before and after it, and never replaced by name; a pipe too, where only the list of
// the program's descriptors names it.
TEST_F(Tool, ADescriptorAtTheOutputIsWrittenWhereItStands) {
#ifdef _WIN32
    GTEST_SKIP() << "no path names a descriptor under Windows";
#endif
    const std::string page = write("page.emf", pageSaying(u"one"));
    const std::string pdf = contentsOf(made({page}, {"SOURCE_DATE_EPOCH=1700000000"}));
    const struct {
        const char* script;
        const char* before;
        const char* after;
    } cases[] = {
        {"echo older >log; convert /dev/stdout >>log", "older\n", ""},
        {"{ echo START; convert /dev/stdout; echo END; } >log", "START\n", "END\n"},
        {"echo older >log; convert /dev/fd/3 3>>log", "older\n", ""},
        {"{ echo START; convert /proc/self/fd/4 4>&1; echo END; } >log", "START\n", "END\n"},
        {"ln -sf /dev/stdout own; echo older >log; convert own >>log", "older\n", ""},
        {"convert /proc/self/fd/1 | cat >log", "", ""},
        {"convert /dev/stdout | cat >log", "", ""},
    };
    for (const auto& [script, before, after] : cases) {
        const CommandResult result = runScript(script, page);
        EXPECT_EQ(result.status, 0) << script << result.err;
        EXPECT_EQ(result.err, "") << script;
        const std::string log = contentsOf(scratchDir() / "log");
        EXPECT_TRUE(log == before + pdf + after)
            << script << ": " << log.size() << " bytes, starting " << log.substr(0, 12);
        EXPECT_FALSE(hasDraft(scratchDir())) << script;
    }
}

// Nothing that the tool opens itself under a number that it was not given is written to, and the link that led to the
// number stays. The link is the test's own, as a copy of /dev/stdout, which a fault would replace for every program.
TEST_F(Tool, ADescriptorThatIsNotOpenForWritingIsOneLine) {
#ifdef _WIN32
    GTEST_SKIP() << "no path names a descriptor under Windows";
#endif
    const std::string page = write("page.emf", pageSaying(u"one"));
    std::filesystem::create_symlink("/proc/self/fd/1", scratchDir() / "stdout");
    const struct {
        const char* script;
        const char* named;
    } cases[] = {
        {"convert stdout >&-", "stdout"},
        {"convert /dev/fd/1 >&-", "/dev/fd/1"},
        {"convert /proc/self/fd/9", "/proc/self/fd/9"},
        {"convert /dev/stdin </dev/null", "/dev/stdin"},
    };
    for (const auto& [script, named] : cases) {
        const CommandResult result = runScript(script, page);
        EXPECT_EQ(result.status, 3) << script;
        EXPECT_EQ(result.err, std::string("vorn-convert: ") + named + ": Bad file descriptor\n") << script;
        std::error_code noLink;
        EXPECT_EQ(std::filesystem::read_symlink(scratchDir() / "stdout", noLink), "/proc/self/fd/1") << script;
        EXPECT_FALSE(hasDraft(scratchDir())) << script;
    }
}

// The PDF would be made where the user did not name it, or take the link's place.
TEST_F(Tool, ALinkThatLeadsNowhereIsNeitherReplacedNorFollowed) {
#ifdef _WIN32
    GTEST_SKIP() << "Wine follows the machine's links itself";
#endif
    namespace fs = std::filesystem;
    const std::string page = write("page.emf", pageSaying(u"one"));
    const struct {
        const char* link;
        const char* target;
    } cases[] = {
        {"out.pdf", "target.pdf"},
        {"twice.pdf", "out.pdf"},
        {"far.pdf", "missing/target.pdf"},
        {"loop.pdf", "loop.pdf"},
    };
    for (const auto& [link, target] : cases) fs::create_symlink(target, scratchDir() / link);
    for (const auto& [link, target] : cases) {
        const fs::path output = scratchDir() / link;
        const CommandResult result = runCommand({VORN_CONVERT, "-o", output.string(), page});
        EXPECT_EQ(result.status, 3) << link;
        EXPECT_EQ(result.err,
                  "vorn-convert: " + output.string() + ": is a link that leads nowhere, and is left as it is\n");
        std::error_code noLink;
        EXPECT_EQ(fs::read_symlink(output, noLink), target) << link;
    }
    EXPECT_FALSE(fs::exists(scratchDir() / "target.pdf"));
    EXPECT_FALSE(hasDraft(scratchDir()));
}

// Under Windows, the dots and spaces that end the name are dropped, and a name that Win32 keeps for a device is that
// device, which is written to; natively every one of them is a name like another. The folder is emptied by the
// machine's shell, as a file that Win32 cannot name would hold Wine's removal of it for ever.
TEST_F(Tool, MakesTheFileThatTheSystemsRulesMakeOfItsName) {
    namespace fs = std::filesystem;
    const fs::path folder = scratchDir() / "names";
    const auto empty = [&] { runCommand({"rm", "-rf", shellPath(folder)}); };
    const std::string page = write("page.emf", pageSaying(u"one"));
    const struct {
        const char* given;
        const char* windows;  // null for a device
    } cases[] = {
        {"x.pdf.", "x.pdf"}, {"y.pdf ", "y.pdf"}, {"z.pdf. .", "z.pdf"}, {"NUL", nullptr}, {"nul.pdf", nullptr},
    };
    for (const auto& [given, windows] : cases) {
        empty();
        fs::create_directory(folder);
        const CommandResult result =
            runCommand({"sh", "-c", "cd \"$0\" && exec \"$@\"", shellPath(folder), VORN_CONVERT, "-o", given, page});
        EXPECT_EQ(result.status, 0) << given << result.err;
        Words names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
#ifdef _WIN32
        const Words expected = windows ? Words{windows} : Words{};
#else
        const Words expected{given};
#endif
        EXPECT_EQ(names, expected) << given;
        if (names.size() == 1) {
            EXPECT_EQ(pageTexts(folder / names.front()), Words{"one"}) << given;
        }
    }
    empty();
}

#ifdef _WIN32

// Stands for the process that it was given, and ends it if it still runs.
struct ChildProcess {
    ~ChildProcess() {
        TerminateProcess(info.hProcess, 1);
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
    DWORD exitCode() const {
        DWORD code = 0;
        WaitForSingleObject(info.hProcess, INFINITE);
        GetExitCodeProcess(info.hProcess, &code);
        return code;
    }
    PROCESS_INFORMATION info{};
};

bool hasSmallDraft(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::error_code gone;
        if (entry.path().filename().string().starts_with(".draft-") &&
            entry.file_size(gone) < std::uintmax_t{kSmallDraft} && !gone)
            return true;
    }
    return false;
}

TEST_F(Tool, CtrlBreakCancelsTheSaveAndLeavesTheOlderFile) {
    const std::string description = noisyPages(scratchDir());
    const std::filesystem::path errors = scratchDir() / "errors.txt";
    std::wstring line = L"\"" + std::filesystem::path(VORN_CONVERT).make_preferred().wstring() + L"\" -o \"" +
                        fOutput.wstring() + L"\" \"" + std::filesystem::path(description).wstring() + L"\"";
    // The event reaches the tool alone, in a group of its own, and it may come only after the PDF took its place: then
    // the run is made anew.
    constexpr int kTries = 5;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        writeOlder();
        SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .bInheritHandle = TRUE};
        const HANDLE errorFile = CreateFileW(errors.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                                             FILE_ATTRIBUTE_NORMAL, nullptr);
        STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESTDHANDLES, .hStdError = errorFile};
        ChildProcess tool;
        const bool started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NEW_PROCESS_GROUP,
                                            nullptr, nullptr, &startup, &tool.info);
        CloseHandle(errorFile);
        ASSERT_TRUE(started);
        while (WaitForSingleObject(tool.info.hProcess, 0) == WAIT_TIMEOUT && !hasSmallDraft(scratchDir())) {
        }
        if (!GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, tool.info.dwProcessId)) {
            GTEST_SKIP() << "the console delivers no events here, error " << GetLastError();
        }
        const DWORD code = tool.exitCode();
        if (code == 0 && attempt + 1 < kTries) continue;
        EXPECT_EQ(code, 4u);
        EXPECT_THAT(contentsOf(errors), StartsWith("vorn-convert: " + description + ": cancelled"));
        EXPECT_EQ(countOf(contentsOf(errors), "\n"), 1u);
        EXPECT_EQ(contentsOf(fOutput), "older");
        EXPECT_FALSE(hasDraft(scratchDir()));
        break;
    }
}

#endif

// A file of this size whose first bytes are those of a page's header, with the size of the whole file that it claims.
std::filesystem::path sparseMetafile(const std::filesystem::path& file, std::uint32_t claimed, std::uintmax_t size) {
    std::vector<std::byte> header = pageSaying(u"x").bytes;
    header.resize(sizeof(platform::EmfHeaderRecord));
    std::memcpy(header.data() + offsetof(platform::EmfHeaderRecord, fileSize), &claimed, sizeof claimed);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(header.data()), std::ssize(header));
    std::filesystem::resize_file(file, size);
    return file;
}

// The tool with this much address space. Where such a limit cannot be set, the test that calls this skips itself.
CommandResult runUnder(std::size_t kilobytes, const Words& arguments, const std::filesystem::path& output) {
    Words line{"env",
               "SOURCE_DATE_EPOCH=1700000000",
               "sh",
               "-c",
               "ulimit -v " + std::to_string(kilobytes) + " && exec \"$0\" \"$@\"",
               VORN_CONVERT,
               "-o",
               output.string()};
    line.insert(line.end(), arguments.begin(), arguments.end());
    return runCommand(line);
}

#if defined(_WIN32) || defined(__SANITIZE_ADDRESS__)
#define SKIP_WITHOUT_ADDRESS_LIMIT() \
    GTEST_SKIP() << "needs a child process under a limit of its address space, which Wine and ASan outgrow"
#else
#define SKIP_WITHOUT_ADDRESS_LIMIT() static_cast<void>(0)
#endif

TEST_F(Tool, ReadsNoMoreThanAMetafileClaimsAndEndsInOneLineWhenMemoryRunsOut) {
    SKIP_WITHOUT_ADDRESS_LIMIT();
    constexpr std::uint32_t kHuge = 3'000'000'000, kLarge = 300'000'000;
    const std::filesystem::path text = scratchDir() / "text.emf";
    std::ofstream(text) << "Dear Sir";
    std::filesystem::resize_file(text, kHuge);

    const struct {
        std::filesystem::path file;
        int megabytes;
        const char* line;
    } cases[] = {
        {text, 100, "text.emf: not an enhanced metafile"},
        {sparseMetafile(scratchDir() / "short.emf", kHuge, 100), 100,
         "short.emf: not an enhanced metafile, or cut short"},
        {sparseMetafile(scratchDir() / "huge.emf", kHuge, kHuge), 1000, "huge.emf: there is not enough memory"},
        // Read whole, but in want of memory as the engine copies it.
        {sparseMetafile(scratchDir() / "large.emf", kLarge, kLarge), 400, "large.emf: there is not enough memory"},
        // The application's metafile and the engine's copy are all the room it takes, before its records are read.
        {scratchDir() / "large.emf", 700, "large.emf: the metafile is damaged: record 2"},
    };
    for (const auto& [file, megabytes, line] : cases) {
        const CommandResult result = runUnder(megabytes * 1024, {file.string()}, scratchDir() / "out.pdf");
        EXPECT_EQ(result.status, 3) << line;
        EXPECT_THAT(result.err, StartsWith("vorn-convert: " + (scratchDir() / line).string())) << result.err;
        EXPECT_EQ(countOf(result.err, "\n"), 1u) << result.err;
    }
}

// Fontconfig speaks for itself when it cannot read its configuration.
std::string withoutFontconfigLines(const std::string& text) {
    std::istringstream lines(text);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("Fontconfig ")) kept += line + "\n";
    }
    return kept;
}

bool isOneLineOfMemory(const CommandResult& result) {
    return result.status == 3 &&
           testing::Value(withoutFontconfigLines(result.err),
                          testing::MatchesRegex("vorn-convert: [^\n]+: there is not enough memory[^\n]*\n"));
}

// The smallest limit, in steps of `kStep` kilobytes, under which `succeeds` holds; above `from`, under which it does
// not.
constexpr std::size_t kStep = 256;
template <class Succeeds>
std::size_t smallestLimit(std::size_t from, const Succeeds& succeeds) {
    std::size_t failing = from / kStep, succeeding = (std::size_t{1} << 20) / kStep;  // 1 GB
    while (succeeding - failing > 1) {
        const std::size_t middle = (failing + succeeding) / 2;
        (succeeds(middle * kStep) ? succeeding : failing) = middle;
    }
    return succeeding * kStep;
}

// Under every limit from where the program first allocates to beyond its peak the run either makes the same PDF, or
// ends in one line that says memory ran out and leaves no PDF: memory may run out as the engine is loaded, the suite
// started, the fonts found, the colour profiles read, a page drawn, the document finished or the file saved.
TEST_F(Tool, EveryShortageOfMemoryEndsInOneLineThatSaysSo) {
    SKIP_WITHOUT_ADDRESS_LIMIT();
    // Below this the system cannot start the program, or its libraries end it before it begins.
    const std::size_t started =
        smallestLimit(4096, [](std::size_t limit) { return runUnder(limit, {"--help"}, "-").status == 0; });

    const std::filesystem::path report = sourceDir() / "examples/report";
    std::vector<Words> inputs{{"--comments-as-notes", fReport},
                              {exampleFile("workbook")},
                              {"--job-options", (sourceDir() / "presets/pdfx3.joboptions").string(),
                               (report / "page1.emf").string(), (report / "page2.emf").string()}};
    if (const auto sound = sharedDir() / "emf/sound/test-040.emf"; std::filesystem::exists(sound))
        inputs.push_back({sound.string()});
    bool loadingTheEngine = false;
    for (const Words& input : inputs) {
        const std::filesystem::path whole = scratchDir() / "whole.pdf";
        const CommandResult reference = runUnder(std::size_t{1} << 22, input, whole);
        ASSERT_EQ(reference.status, 0) << reference.err;
        const auto holds = [&](std::size_t limit) {
            std::filesystem::remove(fOutput);
            const CommandResult result = runUnder(limit, input, fOutput);
            if (result.status == 0) {
                EXPECT_EQ(withoutFontconfigLines(result.err), reference.err) << limit;
                EXPECT_TRUE(contentsOf(fOutput) == contentsOf(whole)) << input.back() << " under " << limit;
                return true;
            }
            EXPECT_TRUE(isOneLineOfMemory(result)) << input.back() << " under " << limit << ": " << result.err;
            EXPECT_FALSE(std::filesystem::exists(fOutput)) << limit;
            loadingTheEngine |= result.err.find("VornEngine.dll: ") != std::string::npos;
            return false;
        };
        const std::size_t peak = smallestLimit(started, holds);
        for (std::size_t limit = started; limit <= peak + 4 * kStep; limit += kStep) holds(limit);
    }
    EXPECT_TRUE(loadingTheEngine) << "memory never ran out as the engine was loaded";

    // Memory that runs out late in a long document, which keeps what it needs to finish until its end.
    const std::string page = write("p.emf", pageSaying(u"x"));
    std::string calls;
    for (int i = 0; i < 2000; ++i) calls += R"({"page": "p.emf"},)";
    calls.pop_back();
    const std::string longDocument = write("long.json", R"({"application": "word", "calls": [)" + calls + "]}");
    const CommandResult result = runUnder(64 * 1024, {"--quiet", longDocument}, fOutput);
    if (result.status == 0) {
        EXPECT_THAT(pdfInfo(fOutput), ContainsRegex("Pages: +2000"));
    } else {
        EXPECT_TRUE(isOneLineOfMemory(result)) << result.err;
    }
}

TEST_F(Tool, WarnsOnceOfAMissingFace) {
    const std::vector<std::uint16_t> glyphs = emf::asciiGlyphs(u"x");
    const std::string file = write("a.emf", page(emf::Page().font({.face = u"No Such Face"}).glyphs({72, 90}, glyphs)));
    const CommandResult result = run({"--quiet", file, file});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.err, ContainsRegex("a.emf: warning: .*No Such Face"));
    EXPECT_EQ(countOf(result.err, "\n"), 1u);
}

TEST_F(Tool, WarnsWhenThePdfIsLessThanWasAskedFor) {
    const std::string metafile = write("a.emf", pageSaying(u"one"));
    const std::string sheets = write("a.json", R"({"application": "excel",
        "sheets": [{"calls": [{"page": "a.emf"}]}, {"visible": false, "calls": [{"page": "a.emf"}]}]})");
    EXPECT_THAT(run({"--sheets", "1-2", sheets}), testing::FieldsAre(0, "", HasSubstr("a.json: warning: sheet 2")));
    EXPECT_THAT(run({"--standard", "x3", "--comments-as-notes", metafile}),
                testing::FieldsAre(0, "", HasSubstr("out.pdf: warning: PDF/X allows no notes")));
}

TEST_F(Tool, GivesTheSameBytesForTheSameSourceDate) {
    for (const auto& [standard, option] : {std::pair{"a2a", "--comments-as-notes"}, {"x3", "--quiet"}}) {
        const Words arguments{option, "--standard", standard, fReport};
        const std::string first = contentsOf(made(arguments, {"SOURCE_DATE_EPOCH=1700000000"}));
        EXPECT_TRUE(contentsOf(made(arguments, {"SOURCE_DATE_EPOCH=1700000000"})) == first) << standard;
        EXPECT_FALSE(contentsOf(made(arguments, {"SOURCE_DATE_EPOCH=1800000000"})) == first) << standard;
    }
}

TEST_F(Tool, TheRegistryFileSwitchesOnALogThatTellsFailureFromSuccess) {
#ifdef _WIN32
    GTEST_SKIP() << "on Windows a program cannot pose as Office, and only Office logs";
#endif
    const std::string registry = write("log.reg", R"([HKEY_CURRENT_USER\Software\Quennel\Lumbrel Pellow\Orv\LumbLogging]
"uEnableLumbLogging"=dword:00000008)");
    const auto logOf = [&](const std::string& metafile) {
        const std::filesystem::path log = scratchDir() / "Quennel/Lumbrel/Orv/Pellow/LumbLog/WINWORDlog.txt";
        std::filesystem::remove(log);
        run({"--registry", registry, metafile}, {"XDG_STATE_HOME=" + scratchDir().string()});
        return contentsOf(log);
    };

    EXPECT_THAT(
        logOf(write("good.emf", pageSaying(u"fine"))),
        AllOf(HasSubstr("conversion has successfully completed."), HasSubstr("Completed with return value 0 .")));
    EXPECT_THAT(logOf(write("damaged.emf", damagedPage())),
                AllOf(HasSubstr("Failed in page no 1 with return value -2147467259 ."), HasSubstr("conversion failed."),
                      Not(HasSubstr("successfully")), HasSubstr("Completed with return value 3 .")));
}

}  // namespace
}  // namespace vorn::test
