/*
 * Turns the program's arguments into a CommandLine, and reports wrong ones as a UsageError.
 * describeOptions ties each option to a field, and the callbacks fill the fields while CLI11
 * parses, using the small parsers above for numbers, paths and choices. What the arguments show by
 * themselves is refused during or right after the parse. Whether the document has the chosen
 * pages, sheets or slides is left to checkSelection, which needs the description and so has to be
 * called after it is read.
 */
#include "tools/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <iostream>

#include "platform/text.h"

namespace tool {
namespace {

using office::Span;

const std::map<std::string, PDFConformance> kStandards{
    {"a1a", PDFConformance::A1a}, {"a1b", PDFConformance::A1b}, {"a2a", PDFConformance::A2a},
    {"a2b", PDFConformance::A2b}, {"a3a", PDFConformance::A3a}, {"a3b", PDFConformance::A3b},
    {"x1a", PDFConformance::X1a}, {"x3", PDFConformance::X3},
};

const std::map<std::string, VornBookmarkMode> kBookmarkModes{
    {"none", VornBookmarkMode::None},
    {"headings", VornBookmarkMode::Headings},
    {"bookmarks", VornBookmarkMode::WordBookmarks},
};

// More than any workbook has, and few enough to list.
constexpr std::int32_t kMaxSheets = 100'000;

// The whole text must be one number from 1 that fits 32 bits. In "3x" from_chars reads the 3 and
// stops at the x, so end is not the text's end and the result is nothing, as it is for an empty
// text, "0" or "+3".
std::optional<std::int32_t> parsePositive(std::string_view text) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1) return std::nullopt;
    return number;
}

// "1-2,5"
std::vector<Span> parseSpans(const std::string& option, const std::string& list) {
    std::vector<Span> spans;
    // With <= an empty list, or the end after a last comma, still gives one empty item, which is
    // refused; so the result has at least one span. In "1-2,5" the items start at 0 and 4, and the
    // next start, 6, is past the size of 5.
    for (std::size_t start = 0; start <= list.size();) {
        const std::string_view item = std::string_view(list).substr(start, list.find(',', start) - start);
        const std::size_t dash = item.find('-');
        const auto first = parsePositive(item.substr(0, dash));
        // "1-2-3" is split at its first dash, and "2-3" is then no number, so it is refused.
        const auto last = dash == item.npos ? first : parsePositive(item.substr(dash + 1));
        if (!first || !last || *first > *last) {
            throw UsageError(option + ": \"" + std::string(item) +
                             "\" is neither a number from 1 nor a range such as 3-5");
        }
        spans.push_back({*first, *last});
        start += item.size() + 1;
    }
    return spans;
}

Span parsePages(const std::string& list) {
    const std::vector<Span> spans = parseSpans("--pages", list);
    // Spans are not merged, so even "1-2,3" counts as two ranges.
    if (spans.size() > 1) throw UsageError("--pages: Word exports only one range");
    return spans.front();
}

// Excel exports sheets in the workbook's order.
std::vector<std::int32_t> parseSheets(const std::string& list) {
    // The set sorts the numbers and drops repeated ones: "3,1-2,2" gives 1, 2, 3.
    std::set<std::int32_t> numbers;
    for (const Span span : parseSpans("--sheets", list)) {
        // Checked before the loop, since "1-2147483647" would otherwise fill the memory and then
        // overflow number.
        if (span.last > kMaxSheets)
            throw UsageError("--sheets: the workbook has no sheet " + std::to_string(span.last));
        for (std::int32_t number = span.first; number <= span.last; ++number) numbers.insert(number);
    }
    return {numbers.begin(), numbers.end()};
}

// On Windows a path made from a plain string would not read it as UTF-8.
std::filesystem::path pathOf(const std::string& argument) { return std::u8string(argument.begin(), argument.end()); }

bool hasExtension(const std::filesystem::path& file, std::u16string_view extension) {
    return vorn::platform::lowerAscii(file.extension().u16string()) == extension;
}

template <class Parse>
CLI::Option* addOption(CLI::App& app, const char* name, const char* value, const char* help, Parse parse) {
    return app.add_option_function<std::string>(name, parse, help)->option_text(value);
}

template <class Value>
void addChoice(CLI::App& app, const char* name, const char* help, const std::map<std::string, Value>& choices,
               Value& out) {
    std::string names;
    for (const auto& choice : choices) names += (names.empty() ? "" : "|") + choice.first;
    // The callback runs later, in the parse, and holds choices and out by reference, so both must
    // live until then. The list of names is copied.
    addOption(app, name, names.c_str(), help, [name, names, &choices, &out](const std::string& text) {
        if (!choices.contains(text)) throw UsageError(name + (": \"" + text + "\" is not one of ") + names);
        out = choices.at(text);
    });
}

// The callbacks write into line after this function has returned, so line must stay where it is
// until the parse is over.
void describeOptions(CLI::App& app, CommandLine& line) {
    addin::Request& request = line.request;
    const auto into = [](std::filesystem::path& path) {
        return [&path](const std::string& text) {
            if (text.empty()) throw UsageError("a file name is empty");
            path = pathOf(text);
        };
    };

    app.add_option_function<std::vector<std::string>>(
           "input",
           [&line](const auto& names) { std::ranges::transform(names, std::back_inserter(line.inputs), pathOf); },
           "An export description, or the untagged pages of one Word document")
        ->option_text("EXPORT.json | PAGE.emf...")
        ->required();
    addOption(app, "-o,--output", "OUT.pdf", "The file to write", into(line.output))->required();
    addOption(app, "--job-options", "FILE", "Conversion settings; default: the preset that suits --standard",
              into(request.jobOptions));
    addChoice(app, "--standard", "Conform to this PDF/A or PDF/X standard", kStandards, request.standard);

    // The --no- options need callbacks because they set false, where a plain flag bound to a bool
    // sets true.
    app.add_flag_callback(
        "--no-tags", [&] { request.tags = false; }, "Write no logical structure");
    app.add_flag_callback(
        "--no-links", [&] { request.links = false; }, "Write no link annotations");
    app.add_flag_callback(
        "--no-refinement", [&] { request.refinement = false; }, "Leave Word's tags as Word gives them");
    app.add_flag("--comments-as-notes", request.commentsAsNotes, "Turn Word's comments into notes");
    app.add_flag("--hidden-slides", request.hiddenSlides, "Export hidden slides too");
    addChoice(app, "--bookmarks", "What Word makes the outline from; default: headings", kBookmarkModes,
              request.bookmarks);

    CLI::Option* pages = addOption(app, "--pages", "3-5", "Only these pages of a Word document",
                                   [&](const std::string& list) { request.pages = parsePages(list); });
    CLI::Option* sheets = addOption(app, "--sheets", "1,3", "Only these sheets of a workbook",
                                    [&](const std::string& list) { request.sheets = parseSheets(list); });
    // The inner excludes returns the --sheets option, so this one statement makes --pages,
    // --sheets and --slides exclude one another. The slide ranges keep the order given: "5,1-2"
    // stays 5, then 1-2.
    addOption(app, "--slides", "1-2,5", "Only these slides of a presentation", [&](const std::string& list) {
        request.slides = parseSpans("--slides", list);
    })->excludes(pages, sheets->excludes(pages));

    addOption(app, "--registry", "FILE.reg", "Registry values for this run: logging, feature switches",
              into(line.registry));
    app.add_flag("--quiet", line.quiet, "Show no progress bar; problems are still printed");
}

}  // namespace

// A single input counts as a description whatever its extension, unless that is .emf in upper or
// lower case.
bool CommandLine::hasDescription() const { return inputs.size() == 1 && !hasExtension(inputs.front(), u".emf"); }

std::optional<CommandLine> parseCommandLine(int argc, char** argv) {
    CLI::App app("Converts what Word, Excel or PowerPoint would export into a tagged PDF.", "vorn-convert");
    app.allow_windows_style_options(false);  // A leading slash begins a path.
    app.footer(
        "Exit status: 0 success, 2 wrong command line, 3 failure, 4 cancelled,\n"
        "7 a font may not be embedded, 8 the document violates PDF/A.");
    CommandLine line;
    describeOptions(app, line);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so it must be caught first, or asking for help would
        // end as a usage error.
        std::cout << app.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Callers have one type to catch. A UsageError thrown by a callback is no ParseError and
        // passes both handlers with its own text.
        throw UsageError(error.what());
    }

    if (line.inputs.size() > 1 &&
        std::ranges::any_of(line.inputs, [](auto& file) { return hasExtension(file, u".json"); })) {
        throw UsageError("give one description, or metafiles alone");
    }
    return line;
}

void checkSelection(const addin::Request& request, const office::Description& description) {
    using office::Kind;
    // The last number of a range is enough, as parseSpans lets no range run backwards. With four
    // slides, "1-2,5" passes for 2 and fails for 5 with "--slides: the document has no slide 5".
    const auto check = [&](Kind kind, const std::string& unit, std::size_t available, std::int32_t last) {
        const std::string option = "--" + unit + "s: ";
        if (description.application != kind) throw UsageError(option + "the document is not of the kind that has them");
        if (static_cast<std::size_t>(last) > available) {
            throw UsageError(option + "the document has no " + unit + " " + std::to_string(last));
        }
    };

    // An option that was not given leaves its field empty and makes no check, so it does not tie
    // the request to one kind of document.
    if (request.pages) check(Kind::Word, "page", office::countPages(description.calls), request.pages->last);
    for (const Span slides : request.slides) check(Kind::PowerPoint, "slide", description.slides.size(), slides.last);
    for (const std::int32_t sheet : request.sheets) check(Kind::Excel, "sheet", description.sheets.size(), sheet);
}

}  // namespace tool
