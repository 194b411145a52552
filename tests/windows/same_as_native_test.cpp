/*
 * Converts the same export description with the native program and with the Windows one, and
 * expects both PDFs to look alike to outside tools. Each view turns a PDF into text, and the texts
 * are compared instead of the files' bytes. This is repeated without a standard and with two of
 * them, up to the first failure.
 */
#include <gmock/gmock.h>

#include "tests/conversion_support/conversion.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

namespace fs = std::filesystem;

// Without a search path, as a user would start it.
fs::path convertWith(const fs::path& tool, const fs::path& description, const char* standard, const char16_t* pdfName) {
    const fs::path pdf = scratchDir() / pdfName;
    // Both runs get the same SOURCE_DATE_EPOCH, so that the time of day makes no difference
    // between their PDFs.
    std::vector<std::string> command{"env", "-u", "WINEPATH", "SOURCE_DATE_EPOCH=1700000000", tool.string()};
    command.insert(command.end(), {"--comments-as-notes", "-o", pdf.string(), description.string()});
    if (standard) command.insert(command.end(), {"--standard", standard});
    const CommandResult result = runCommand(command);
    EXPECT_EQ(result.status, 0) << tool << ": " << result.err;
    return pdf;
}

std::string wordsAndPlaces(const fs::path& pdf) { return runCommand({"pdftotext", "-bbox", pdf.string(), "-"}).out; }

std::string annotations(const fs::path& pdf) {
    return runCommand({"mutool", "show", pdf.string(), "pages/*/Annots/*"}).out;
}

std::string pagesAndBoxes(const fs::path& pdf) {
    const std::string info = pdfInfo(pdf);
    // Keeps what comes before the file size, which may differ between PDFs that show the same.
    // Without such a line, find gives npos and the whole text stays.
    return info.substr(0, info.find("File size:"));
}

void expectSameAsNative(const fs::path& folder) {
    const fs::path nativeTool = buildDir().parent_path() / "release/bin/vorn-convert";
    ASSERT_TRUE(fs::exists(nativeTool)) << "./test windows builds " << nativeTool;

    const std::pair<const char*, std::string (*)(const fs::path&)> kViews[] = {
        {"pages", pagesAndBoxes}, {"text", wordsAndPlaces}, {"fonts", pdfFonts},     {"images", pdfImages},
        {"tags", pdfStructure},   {"links", annotations},   {"outline", pdfOutline},
    };
    // The cast lets the list's type be deduced: a bare nullptr beside string literals would not
    // compile.
    for (const char* standard : {static_cast<const char*>(nullptr), "a2a", "x1a"}) {
        SCOPED_TRACE(standard ? standard : "no standard");
        const fs::path description = folder / "export.json";
        const fs::path native = convertWith(nativeTool, description, standard, u"native.pdf");
        const fs::path windows = convertWith(buildDir() / "bin/vorn-convert.exe", description, standard, u"Łódź.pdf");
        expectWellFormed(windows);
        // Two empty texts would compare as equal, so the native PDF must first be shown to have
        // words.
        ASSERT_THAT(wordsAndPlaces(native), testing::HasSubstr("<word "));
        for (const auto& [name, view] : kViews) EXPECT_EQ(view(windows), view(native)) << name;
        // An ASSERT leaves just the function that it stands in, so this loop and the tests' own
        // loops ask for failures themselves.
        if (testing::Test::HasFailure()) return;
    }
}

TEST(SameAsNative, Examples) {
    for (const char* name : {"report", "workbook", "presentation"}) {
        SCOPED_TRACE(name);
        if (!HasFailure()) expectSameAsNative(sourceDir() / "examples" / name);
    }
}

TEST(SameAsNative, Samples) {
    if (!haveSamples()) GTEST_SKIP() << "the samples are not there";
    for (const char* name : {"word", "excel", "powerpoint"}) {
        SCOPED_TRACE(name);
        if (!HasFailure()) expectSameAsNative(sharedDir() / "samples" / name);
    }
}

}  // namespace
}  // namespace vorn::test
