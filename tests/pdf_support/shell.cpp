#include "tests/pdf_support/shell.h"

#include <gtest/gtest.h>

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <utility>
#endif

namespace vorn::test {
namespace {

// No command of the tests takes nearly as long, so one that does is stuck: it is ended, and the test fails saying so.
constexpr int kDeadlineSeconds = 240;
// What timeout(1) answers for a command that it had to end.
constexpr int kTimedOut = 124;

std::string withDeadline(const std::string& line) {
    return "timeout -k 10 " + std::to_string(kDeadlineSeconds) + " " + line;
}

int checkedStatus(int status, const std::string& line) {
    if (status == kTimedOut) ADD_FAILURE() << "ended after " << kDeadlineSeconds << " s, its deadline: " << line;
    return status;
}

std::string shellWord(const std::string& argument) {
    std::string word = "'";
    for (const char c : argument) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "' ";
}

#ifdef _WIN32

// Wine shows the machine's files as drive Z.
std::string outsideWine(std::string argument) {
    if (!argument.starts_with("Z:")) return argument;
    std::ranges::replace(argument, '\\', '/');
    return argument.substr(2);
}

// A Windows program goes back through Wine, and keeps its arguments as they are.
std::string shellLine(const std::vector<std::string>& command) {
    std::string line;
    bool underWine = false;
    for (const std::string& word : command) {
        if (word.ends_with(".exe") && !std::exchange(underWine, true)) line += "wine ";
        line += shellWord(underWine ? word : outsideWine(word));
    }
    return line;
}

#endif

}  // namespace

#ifdef _WIN32

std::string shellPath(const std::filesystem::path& file) { return outsideWine(file.string()); }

// Wine starts a program of the machine but gives no handle to wait on, so the status comes back in a file.
int runInShell(const std::vector<std::string>& command, const std::filesystem::path& out,
               const std::filesystem::path& err) {
    const auto word = [](const std::filesystem::path& file) { return shellWord(shellPath(file)); };
    const std::filesystem::path folder = out.parent_path();
    const auto script = folder / "command.sh", unfinished = folder / "command.part", status = folder / "command.status";
    std::filesystem::remove(status);
    const std::string line = withDeadline(shellLine(command));
    std::ofstream(script, std::ios::binary)
        << line << "</dev/null >" << word(out) << "2>" << word(err) << "\n"
        << "echo $? >" << word(unfinished) << "&& exec mv " << word(unfinished) << word(status) << "\n";

    std::wstring shell = L"sh \"" + std::filesystem::path(shellPath(script)).native() + L"\"";
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION process{};
    constexpr int kNotFound = 127;
    if (!CreateProcessW(L"Z:\\bin\\sh", shell.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return kNotFound;
    }
    // The shell ends the command at its deadline; this one is for the shell itself.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kDeadlineSeconds + 30);
    while (!std::filesystem::exists(status)) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the shell gave no status within " << kDeadlineSeconds + 30 << " s: " << line;
            return kTimedOut;
        }
        Sleep(2);
    }

    int code = kNotFound;
    std::ifstream(status) >> code;
    std::filesystem::remove(script);
    std::filesystem::remove(status);
    return checkedStatus(code, line);
}

#else

std::string shellPath(const std::filesystem::path& file) { return file.string(); }

int runInShell(const std::vector<std::string>& command, const std::filesystem::path& out,
               const std::filesystem::path& err) {
    std::string words;
    for (const std::string& word : command) words += shellWord(word);
    const std::string line = withDeadline(words);

    // The exit status is the second byte of what the shell answers.
    const int status =
        std::system((line + "</dev/null >" + shellWord(out.string()) + "2>" + shellWord(err.string())).c_str());
    return checkedStatus(status > 0xFF ? status >> 8 : status, line);
}

#endif

}  // namespace vorn::test
