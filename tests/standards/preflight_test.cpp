// PDF/A-1, as Apache PDFBox Preflight judges it.
#include <gmock/gmock.h>

#include <fstream>

#include "tests/pdf_support/shell.h"
#include "tests/standards/documents.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

namespace fs = std::filesystem;
using enum PDFConformance;
using testing::HasSubstr;

// One start of Java for all the files.
std::string preflight(const std::vector<fs::path>& pdfs) {
    std::string classPath;
    for (const char* jar :
         {"preflight", "pdfbox2", "fontbox2", "xmpbox", "commons-logging", "jaxb-api", "javax.activation"}) {
        classPath += "/usr/share/java/" + std::string(jar) + ".jar:";
    }
    // The validator's batch mode reads the paths from a file, one on each line.
    const fs::path list = scratchDir() / "files.txt";
    std::ofstream names(list, std::ios::binary);
    // The stream is still open when Java reads the list, so each line has to be flushed; with a
    // plain newline the last names could still be in the buffer.
    for (const fs::path& pdf : pdfs) names << shellPath(pdf) << std::endl;
    // Stopping at the first compiler tier shortens a brief run, and a home folder in the scratch
    // directory keeps what PDFBox stores there out of the user's own.
    const CommandResult result =
        runCommand({"java", "-XX:TieredStopAtLevel=1", "-Duser.home=" + shellPath(scratchDir()), "-cp", classPath,
                    "org.apache.pdfbox.preflight.Validator_A1b", "batch", list.string()});
    // Both outputs are joined, so the caller finds a verdict on whichever it was printed.
    return result.out + result.err;
}

TEST(Preflight, PassesEveryDocumentAsPdfA1AndFailsOneThatIsNot) {
    VORN_SKIP_WITHOUT_READERS();
    std::vector<fs::path> pdfs;
    // The file is renamed after the case because the verdicts are told apart by file name alone;
    // two cases with one name would overwrite each other.
    const auto add = [&](const std::string& name, const office::Description& document, const addin::Request& request) {
        fs::rename(convert(document, request).pdf, pdfs.emplace_back(scratchDir() / (name + ".pdf")));
    };
    // Made without a standard, this file must be rejected. It shows that the validator does tell
    // files apart.
    add("plain", demandingDocument(), {});
    for (const auto& [name, document] : allDocuments()) {
        add(name + "-a", document, asking(A1a));
        add(name + "-b", document, asking(A1b));
    }
    add("tagged-cmyk", demandingDocument(), asking(A1b, preset("pdfx3")));
    add("device-cmyk", demandingDocument(), asking(A1b, preset("pdfx1a")));
    // Version 1.7, compressed objects and linearisation are asked for together with A1b, and the
    // result must still be valid.
    add("linearised", demandingDocument(),
        asking(A1b, jobOptionsFile(
                        "< ColorConversionStrategy sRGB CompatibilityLevel 1.7 CompressObjects All Optimize true >")));

    const std::string verdicts = preflight(pdfs);
    for (const fs::path& pdf : pdfs) {
        // The file name is part of the text searched for, so a verdict on another file cannot
        // satisfy the check.
        const char* verdict = pdf.stem() == "plain" ? " is not a valid PDF/A-1b file" : " is a valid PDF/A-1b file";
        ASSERT_THAT(verdicts, HasSubstr("The file " + pdf.filename().string() + verdict));
    }
}

}  // namespace
}  // namespace vorn::test
