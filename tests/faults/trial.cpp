/*
 * Runs one conversion repeatedly and judges what it leaves behind. The constructor's faultless
 * conversion supplies the reference: the bytes of the file and a text summary of what it draws.
 * Each later run starts by putting an older file in place, then expects either a failure with that
 * file intact, or a new file equal in bytes or at least in summary. The destructor converts once
 * more and accepts identical bytes only, so a test must have withdrawn its fault by then.
 */
#include "tests/faults/trial.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/pdf_support/pdf_file.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::IsEmpty;

constexpr std::string_view kOlderFile = "an older file";

// A file that cannot be opened gives an empty string, which equals neither the older file nor a
// PDF, so the comparisons fail as they should.
std::string bytesOf(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// Lists each glyph, path and picture with its colours. How they are grouped and tagged makes no difference.
class Drawing : public QPDFObjectHandle::ParserCallbacks {
public:
    static std::string of(QPDFObjectHandle page) {
        Drawing drawing;
        page.parsePageContents(&drawing);
        return drawing.fMarks;
    }

private:
    struct Colors {
        std::string fill, stroke;
    };

    void handleEOF() override {}

    // A gray is the same as three equal components.
    std::string color() const {
        // Both "0.5 g" and "0.5 0.5 0.5 rg" come out as an array of three times 0.5, so a change
        // of operator alone is no difference.
        return QPDFObjectHandle::newArray(fOperands.size() == 1 ? std::vector(3, fOperands[0]) : fOperands).unparse();
    }

    // In a content stream operands precede their operator, so they are gathered until it arrives
    // and dropped once it is performed.
    void handleObject(QPDFObjectHandle object) override {
        if (!object.isOperator()) return fOperands.push_back(object);
        perform(object.getOperatorValue());
        fOperands.clear();
    }

    void perform(const std::string& name) {
        const auto is = [&](auto... names) { return ((name == names) || ...); };
        // A copy, because the push and pop below can invalidate a reference into fStates.
        const Colors colors = fStates.back();
        if (is("q")) fStates.push_back(colors);
        // The bottom state is kept even when Q has no matching q, so back() stays valid.
        if (is("Q") && fStates.size() > 1) fStates.pop_back();
        if (is("g", "rg", "k", "sc", "scn")) fStates.back().fill = color();
        if (is("G", "RG", "K", "SC", "SCN")) fStates.back().stroke = color();
        if (is("f", "f*")) fMarks += "fill " + colors.fill + "\n";
        if (is("S")) fMarks += "stroke " + colors.stroke + "\n";
        if (is("Do", "sh")) fMarks += "picture\n";
        if (!is("Tj", "TJ")) return;
        // TJ mixes strings with spacing numbers. The numbers are skipped and the strings taken
        // byte by byte, so text that is split differently gives the same marks.
        for (QPDFObjectHandle item : itemsOf(fOperands.at(0))) {
            if (!item.isString()) continue;
            for (const unsigned char byte : item.getStringValue()) {
                fMarks += "text " + std::to_string(byte) + " " + colors.fill + "\n";
            }
        }
    }

    std::vector<QPDFObjectHandle> fOperands;
    // One state with empty colours is there from the start, for marks made before a colour is set.
    std::vector<Colors> fStates{1};
    std::string fMarks;
};

std::string essentialsOf(const fs::path& pdf) {
    PdfFile file(pdf);
    std::string text = "profile " + file.source("Root/OutputIntents/0/DestOutputProfile/N") + "\n";
    for (QPDFObjectHandle page : file.pages()) {
        const std::string drawing = Drawing::of(page);
        // Pages that draw nothing are left out, so one more or one fewer of them does not change
        // the summary.
        if (!drawing.empty()) text += "page " + page.getKey("/TrimBox").unparseResolved() + "\n" + drawing;
    }
    return text;
}

}  // namespace

std::vector<Share> Share::of(std::initializer_list<std::pair<Job (*)(), std::size_t>> countForEachJob) {
    std::vector<Share> shares;
    for (const auto& [job, count] : countForEachJob) {
        for (std::size_t index = 0; index < count; ++index) shares.push_back({job, index, count});
    }
    return shares;
}

std::string Share::nameOf(const testing::TestParamInfo<Share>& share) {
    return share.param.job().name + std::to_string(share.param.index + 1);
}

Trial::Trial(Job job) : fJob(std::move(job)), fOutput(scratchDir() / "out.pdf") {
    // The fixed time keeps dates from making two files differ. The array is static because putenv
    // keeps the pointer instead of copying the text.
    static char fixedTime[] = "SOURCE_DATE_EPOCH=1700000000";
    putenv(fixedTime);

    const addin::Outcome outcome = convertOverOlderFile();
    // Without a sound file there is nothing to compare with. As the constructor throws, ~Trial
    // does not run.
    if (outcome.failure) throw std::runtime_error(outcome.failure->cause);
    EXPECT_THAT(outcome.warnings, IsEmpty());
    fSoundFile = bytesOf(fOutput);
    fSoundEssentials = essentialsOf(fOutput);
}

Trial::~Trial() {
    const addin::Outcome outcome = convertOverOlderFile();
    EXPECT_TRUE(outcome.warnings.empty() && bytesOf(fOutput) == fSoundFile) << "The next conversion was harmed.";
}

addin::Outcome Trial::run() {
    const addin::Outcome outcome = convertOverOlderFile();
    EXPECT_THAT(outcome.code, AnyOf(Code::Success, Code::Failed, Code::Cancelled));
    // The folder must hold the output and nothing else, so a test may not put files or folders of
    // its own beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(fOutput.parent_path()), {}), 1) << "A draft was left behind.";

    if (outcome.failure) {
        EXPECT_THAT(outcome.failure->cause, Not(IsEmpty()));
        EXPECT_TRUE(bytesOf(fOutput) == kOlderFile) << "The older file was harmed.";
    } else if (bytesOf(fOutput) != fSoundFile) {
        EXPECT_EQ(essentialsOf(fOutput), fSoundEssentials);
    }
    return outcome;
}

addin::Outcome Trial::convertOverOlderFile() {
    std::ofstream(fOutput, std::ios::binary) << kOlderFile;
    // Counted before the application is opened; that temporary is gone at the end of the
    // converting statement, so it does not show as a leak.
    const auto before = liveThings();
    const addin::Outcome outcome = addIn().convert(*office::Application::open(fJob.description), fJob.request, fOutput);
    EXPECT_EQ(liveThings(), before) << "The conversion leaked.";
    return outcome;
}

}  // namespace vorn::test
