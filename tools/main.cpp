// vorn-convert plays the add-in: it has the engine convert a described Office document, and saves the PDF.
#include <algorithm>
#include <cstdio>
#include <new>

#include "platform/file.h"
#include "platform/file_identity.h"
#include "platform/interruption.h"
#include "platform/process.h"
#include "platform/text.h"
#include "standins/addin/automation/addin.h"
#include "standins/office/description_file.h"
#include "standins/office/files.h"
#include "tools/command_line.h"
#include "tools/progress_bar.h"
#include "tools/registry_file.h"

namespace tool {
namespace {

namespace platform = vorn::platform;
using Code = VornConvertResultCode;

void printLine(std::string text) {
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    std::fprintf(stderr, "vorn-convert: %s\n", text.c_str());
}

void print(const office::Problem& problem, const CommandLine& line, const char* label = "") {
    printLine(office::displayName(problem.file.empty() ? line.inputs.front() : problem.file) + ": " + label +
              problem.cause);
}

void importRegistry(const std::filesystem::path& file) {
    try {
        for (const RegistryEntry& entry : parseRegistryFile(office::readFile(file))) {
            platform::RegistryKey{entry.hive, entry.key}.write(entry.name, entry.value);
        }
    } catch (const RegistryFileError& error) {
        throw office::FileError(file, error.what());
    }
}

office::Description describe(const CommandLine& line) {
    if (line.hasDescription()) return office::readDescription(line.inputs.front());
    office::Description description;
    for (const std::filesystem::path& file : line.inputs) description.calls.push_back(office::Page{file});
    return description;
}

// The suite logs only inside programs that it knows by name.
const char16_t* programNameOf(office::Kind application) {
    if (application == office::Kind::Excel) return u"EXCEL.EXE";
    return application == office::Kind::Word ? u"WINWORD.EXE" : u"POWERPNT.EXE";
}

// A file that the PDF is made from, and what it is to the user.
struct Input {
    const char* role;
    std::filesystem::path file;
};

std::vector<Input> inputsOf(const CommandLine& line, const office::Description& description,
                            const std::filesystem::path& jobOptions) {
    std::vector<Input> inputs{{"the job options", jobOptions}};
    if (!line.registry.empty()) inputs.push_back({"the registry file", line.registry});
    if (line.hasDescription()) inputs.push_back({"the description", line.inputs.front()});
    const auto addPages = [&](const office::Calls& calls) {
        for (const office::Call& call : calls) {
            const auto* page = std::get_if<office::Page>(&call);
            if (page && !page->file.empty())
                inputs.push_back({line.hasDescription() ? "the page" : "the input", page->file});
        }
    };
    addPages(description.calls);
    for (const office::Sheet& sheet : description.sheets) addPages(sheet.calls);
    for (const office::Slide& slide : description.slides) addPages(slide.calls);
    return inputs;
}

// The PDF is renamed into place once it is saved, so it would replace a file of the same identity, whatever its name.
std::optional<std::string> refusalToReplace(const std::vector<Input>& inputs, const addin::pdf::OutputPlace& output) {
    const auto replaced = platform::identifyFile(output.file);
    if (!replaced) return std::nullopt;
    for (const auto& [role, file] : inputs) {
        if (platform::identifyFile(file) != replaced) continue;
        return "-o " + office::displayName(output.given) + ": is " + role + " " + office::displayName(file) +
               ", which the PDF would replace";
    }
    return std::nullopt;
}

addin::Outcome convert(const CommandLine& line, const addin::Installation& installation,
                       office::Application& application, addin::Request request,
                       const addin::pdf::OutputPlace& output) {
    if (!line.registry.empty()) importRegistry(line.registry);
    platform::poseAs(programNameOf(application.description().application));

    ProgressBar bar(!line.quiet);
    request.onProgress = [&bar](const addin::Progress& progress) {
        bar.show(progress);
        return !platform::stopRequested();
    };
    request.saveCancelled = platform::stopRequested;
    return addin::AddIn(installation).convert(application, request, output);
}

// Of a PDF that was saved, but is not all that was asked for.
void addShortfalls(const CommandLine& line, const addin::Request& request, addin::Outcome& outcome) {
    if (request.commentsAsNotes && request.forPress()) {
        outcome.warnings.push_back({line.output, "PDF/X allows no notes, so the comments are left out"});
    }
    for (std::size_t index = 0; index < request.sheets.size(); ++index) {
        const std::uint32_t firstPage = outcome.firstPages[index];
        if (firstPage != VornConversionResult::kSheetNotExported && firstPage != addin::Outcome::kUnwritten) continue;
        outcome.warnings.push_back({{}, "sheet " + std::to_string(request.sheets[index]) + " is hidden or empty"});
    }
}

// A stop request ends any wait for a file, the opening of a pipe that has no reader or writer yet among them, which
// then fails.
Code cancelled(const CommandLine& line) {
    print({{}, "cancelled"}, line);
    return Code::Cancelled;
}

Code run(const CommandLine& line) {
    // Where -o leads now is where the PDF goes, whatever is put at that name or on the way to it later.
    const addin::pdf::OutputPlace output(line.output);
    // The program lies in bin/ of the product's folder.
    const addin::Installation installation(
        platform::toNativePath(platform::executablePath()).parent_path().parent_path());
    const auto application = office::Application::open(describe(line));
    const std::filesystem::path& jobOptions = line.request.jobOptions;
    const auto inputs = inputsOf(line, application->description(),
                                 jobOptions.empty() ? installation.preset(line.request.standard) : jobOptions);
    if (const auto refusal = refusalToReplace(inputs, output)) {
        printLine(*refusal);
        return Code::BadArguments;
    }
    // As unwritable as a folder that is not there, which the save finds.
    if (!output.refusal.empty()) {
        print({line.output, output.refusal}, line);
        return Code::Failed;
    }

    addin::Request request = line.request;
    request.tags = request.tags && line.hasDescription();
    try {
        checkSelection(request, application->description());
    } catch (const UsageError& error) {
        print({{}, error.what()}, line);
        return Code::BadArguments;
    }

    addin::Outcome outcome = convert(line, installation, *application, request, output);
    if (outcome.failure && platform::stopRequested()) return cancelled(line);
    if (outcome.failure) {
        print(*outcome.failure, line);
        return outcome.code == Code::Success ? Code::Failed : outcome.code;
    }
    addShortfalls(line, request, outcome);
    for (const office::Problem& warning : outcome.warnings) print(warning, line, "warning: ");
    return Code::Success;
}

// The arguments are UTF-8.
int runProgram(int argc, char** argv) {
    // The first request cancels at the next progress report, or the save; a second one ends the program at once.
    platform::takeStopRequests();
    Code code = Code::Success;
    std::optional<CommandLine> line;
    try {
        line = parseCommandLine(argc, argv);
        if (line) code = run(*line);
    } catch (const UsageError& error) {
        printLine(std::string(error.what()) + " (see --help)");
        code = Code::BadArguments;
    } catch (const std::bad_alloc&) {
        printLine((line ? office::displayName(line->inputs.front()) + ": " : "") + "there is not enough memory");
        code = Code::Failed;
    } catch (const std::exception& error) {
        if (line && platform::stopRequested()) return static_cast<int>(cancelled(*line));
        printLine(error.what());
        code = Code::Failed;
    }
    return static_cast<int>(code);
}

}  // namespace
}  // namespace tool

#ifdef _WIN32

// The narrow arguments would have lost whatever the system's code page lacks.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> texts;
    for (int i = 0; i < argc; ++i) texts.push_back(vorn::platform::toUtf8(reinterpret_cast<char16_t*>(argv[i])));
    std::vector<char*> arguments;
    for (std::string& text : texts) arguments.push_back(text.data());
    return tool::runProgram(argc, arguments.data());
}

#else

int main(int argc, char** argv) { return tool::runProgram(argc, argv); }

#endif
