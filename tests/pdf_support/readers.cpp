/*
 * Runs command-line PDF tools on a saved file and turns their output into strings, page lists and
 * pictures for tests to compare. The functions that return a tool's output go through outputOf to
 * runCommand, which has the shell write both outputs to files and then reads them back. Those
 * files have fixed names in the scratch folder, so commands that share the folder must run one
 * after another.
 */
#include "tests/pdf_support/readers.h"

#include <fstream>
#include <sstream>

#include "tests/pdf_support/shell.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream text;
    // Binary mode keeps picture samples and line ends byte for byte. A file that cannot be opened
    // gives an empty string.
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

std::string outputOf(const std::vector<std::string>& arguments) {
    CommandResult result = runCommand(arguments);
    // EXPECT, because ASSERT cannot be used in a function that returns a value. The test fails,
    // but the caller still gets whatever was printed.
    EXPECT_EQ(result.status, 0) << arguments.front() << ": " << result.err;
    return std::move(result.out);
}

PagePicture pictureOf(const std::string& ppm) {
    PagePicture picture;
    std::string magic;
    std::istringstream(ppm) >> magic >> picture.width >> picture.height;
    // The samples are the last bytes, three to a pixel, so the rest of the header needs no
    // parsing: a picture of 2 by 1 takes the final 6. Empty output leaves both sizes 0 and gives
    // no samples.
    picture.samples = ppm.substr(ppm.size() - 3 * picture.width * picture.height);
    return picture;
}

}  // namespace

bool readersCanRun() {
    // Static, so the two programs are tried once per process and later calls reuse the answer.
    static const bool canRun =
        runCommand({"qpdf", "--version"}).status == 0 && runCommand({"pdfinfo", "-v"}).status == 0;
    return canRun;
}

CommandResult runCommand(const std::vector<std::string>& arguments) {
    const std::filesystem::path out = scratchDir() / "command.out", err = scratchDir() / "command.err";
    const int status = runInShell(arguments, out, err);
    return {status, contentsOf(out), contentsOf(err)};
}

void expectWellFormed(const std::filesystem::path& pdf) {
    if (!readersCanRun()) return;
    const std::vector<std::string> readers[] = {
        {"qpdf", "--check", pdf.string()},
        {"pdftotext", pdf.string(), "-"},
        {"mutool", "draw", "-q", "-N", "-F", "trace", pdf.string()},
    };
    for (const auto& reader : readers) {
        CommandResult result = runCommand(reader);
        // Debian's MuPDF says this of every file.
        const std::string noColorManagement = "warning: ICC support is not available\n";
        // Only this one line at the very start is dropped, so any further warning still fails the
        // comparison below.
        if (result.err.starts_with(noColorManagement)) result.err.erase(0, noColorManagement.size());
        EXPECT_EQ(result.status, 0) << reader.front();
        EXPECT_EQ(result.err, "") << reader.front();
    }
}

std::string pdfText(const std::filesystem::path& pdf) { return outputOf({"pdftotext", pdf.string(), "-"}); }

std::vector<std::string> pageTexts(const std::filesystem::path& pdf) {
    std::vector<std::string> pages;
    std::istringstream text(pdfText(pdf));
    // pdftotext ends each page with a form feed, so the last one adds no extra entry.
    for (std::string page; std::getline(text, page, '\f');) {
        page.erase(0, page.find_first_not_of(" \n"));
        // On a blank page the first erase removes everything and npos + 1 is 0 here, so an empty
        // string is kept and indexes still match pages.
        page.erase(page.find_last_not_of(" \n") + 1);
        pages.push_back(page);
    }
    return pages;
}

std::string pdfInfo(const std::filesystem::path& pdf) {
    return outputOf({"pdfinfo", "-box", "-f", "1", "-l", "1000000", pdf.string()});
}

std::string pdfFonts(const std::filesystem::path& pdf) { return outputOf({"pdffonts", pdf.string()}); }

std::string pdfImages(const std::filesystem::path& pdf) { return outputOf({"pdfimages", "-list", pdf.string()}); }

std::string pdfStructure(const std::filesystem::path& pdf) {
    return outputOf({"pdfinfo", "-struct-text", pdf.string()});
}

std::string pdfOutline(const std::filesystem::path& pdf) {
    return outputOf({"mutool", "show", pdf.string(), "outline"});
}

std::string pdfSource(const std::filesystem::path& pdf) {
    return outputOf({"qpdf", "--qdf", "--object-streams=disable", "--no-original-object-ids", pdf.string(), "-"});
}

PagePicture::Rgb PagePicture::at(int x, int y) const {
    const auto sample = [&](int channel) {
        // Rows follow each other without padding: with a width of 10, the pixel (2, 1) starts at
        // byte 36. The cast keeps 0xFF at 255 where char is signed.
        return static_cast<unsigned char>(samples.at(3 * (y * width + x) + channel));
    };
    return {sample(0), sample(1), sample(2)};
}

PagePicture renderPage(const std::filesystem::path& pdf, int pageIndex, Renderer renderer) {
    // The tools count pages from 1, so index 0 asks for page "1".
    const std::string number = std::to_string(pageIndex + 1);
    return pictureOf(renderer == Renderer::Poppler
                         ? outputOf({"pdftoppm", "-r", "72", "-f", number, "-l", number, pdf.string()})
                         : outputOf({"mutool", "draw", "-r", "72", "-F", "ppm", "-o", "-", pdf.string(), number}));
}

PagePicture renderPageAt(const std::filesystem::path& pdf, int width, int height, Renderer renderer) {
    const std::string across = std::to_string(width), down = std::to_string(height);
    return pictureOf(
        renderer == Renderer::Poppler
            ? outputOf({"pdftoppm", "-scale-to-x", across, "-scale-to-y", down, "-f", "1", "-l", "1", pdf.string()})
            : outputOf({"mutool", "draw", "-w", across, "-h", down, "-F", "ppm", "-o", "-", pdf.string(), "1"}));
}

}  // namespace vorn::test
