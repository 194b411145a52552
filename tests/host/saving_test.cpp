#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/profile.h"
#include "standins/addin/pdf/error.h"
#include "tests/host/host_fixture.h"
#include "tests/pdf_support/pdf_file.h"
#include "tests/pdf_support/readers.h"
#include "tests/pdf_support/tags.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The linearized value is the plain one plus 4.
constexpr std::uint32_t kPlain = 33, kLinearized = 37;
constexpr std::uint32_t kCompressNothing = 16, kCompressAll = 18, kCompressTags = 20;

class Saving : public HostTest {
protected:
    // More elements than one object stream takes.
    void fill(std::string_view text = "text") {
        // A new document each time lets two fills with the same text be compared byte by byte.
        startOver();
        for (int pages = 0; pages < 3; ++pages) {
            const host::Page page = addPage();
            for (int i = 0; i < 200; ++i) addMarkedText(page, addElement("P"), text);
            // Done once the page has all its containers, so that the page's stream holds every one
            // of them.
            page.setContent();
        }
    }

    // No document that claims a standard is saved without one.
    void addOutputIntent() {
        // The profile is for CMYK, hence the 4 components in N.
        const std::string bytes = host::readIccProfile("Artifex CMYK SWOP Profile").value();
        const host::Object profile =
            objects().newStream(bytes, objects().newDictionaryOf({{"N"_atom, objects().newInteger(4)}}));
        objects().catalog().put(
            "OutputIntents", objects().newArrayOf({objects().newDictionaryOf({{"DestOutputProfile"_atom, profile}})}));
    }

    static std::string bytesOf(const fs::path& path) {
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return bytes.str();
    }

    static void fixTheTime() {
        // putenv keeps the pointer instead of copying the text, so the array must be static and
        // writable. The setting then holds for the rest of the process.
        static char setting[] = "SOURCE_DATE_EPOCH=1709301909";
        putenv(setting);
    }
};

TEST_F(Saving, TheFlagsAndTheVersionChooseTheFormat) {
    // Object streams came with PDF 1.5, so nothing is packed at 1.4 or below, whatever the
    // compression flags ask for. Claiming PDF/A-1 brings a requested 1.7 down to 1.4. A linearized
    // file packs its tags but leaves the pages unpacked.
    const struct {
        SaveAs format;
        bool pdfA1;
        const char* version;
        bool pagesPacked, tagsPacked;
    } kCases[] = {
        {{7, kPlain, kCompressNothing}, false, "1.7", false, false},
        {{5, kPlain, kCompressTags}, false, "1.5", false, true},
        {{6, kPlain, kCompressAll}, false, "1.6", true, true},
        {{4, kPlain, kCompressAll}, false, "1.4", false, false},
        {{7, kPlain, kCompressAll}, true, "1.4", false, false},
        {{3, kLinearized, kCompressNothing}, false, "1.3", false, false},
        {{7, kLinearized, kCompressAll}, false, "1.7", false, true},
    };
    for (int row = 0; const auto& [format, pdfA1, version, pagesPacked, tagsPacked] : kCases) {
        SCOPED_TRACE(row++);
        // The new document also drops the PDF/A claim of an earlier row.
        fill();
        addOutputIntent();
        if (pdfA1) document().setXmpProperty("http://www.aiim.org/pdfa/ns/id/", "pdfaid", "part", "1");
        const fs::path pdf = save(format);
        expectWellFormed(pdf);
        expectSoundStructure(pdf);

        PdfFile file(pdf);
        const auto isPacked = [&](const char* way) {
            // In qpdf's cross-reference table, type 2 is an object inside an object stream.
            return file.qpdf().getXRefTable().at(file.at(way).getObjGen()).getType() == 2;
        };
        EXPECT_EQ(file.qpdf().getPDFVersion(), version);
        EXPECT_EQ(file.qpdf().isLinearized(), format.saveFlags == kLinearized);
        EXPECT_EQ(isPacked("Root/Pages/Kids/0"), pagesPacked);
        // Three pages of 200 elements make 600, so 599 is the last.
        EXPECT_EQ(isPacked("Root/StructTreeRoot/K/599"), tagsPacked);
        EXPECT_EQ(file.at("ID/1").getStringValue().size(), 16u);
        // A missing filter reads as null: the XMP stays uncompressed in every row.
        EXPECT_EQ(file.source("Root/Metadata/Filter"), "null");
    }
}

TEST_F(Saving, AtAFixedTimeOnlyTheContentDecidesTheBytes) {
    fixTheTime();
    for (const SaveAs format : {SaveAs{7, kPlain, kCompressTags}, SaveAs{7, kLinearized, kCompressAll}}) {
        fill();
        const std::string bytes = bytesOf(save(format)), identifier = PdfFile(save(format)).source("ID/0");
        fill();
        // Neither a rebuilt document nor another file name may change the bytes. EXPECT_TRUE keeps
        // two whole files out of a failure message.
        EXPECT_TRUE(bytesOf(save(format, scratchDir() / "other.pdf")) == bytes);
        fill("changed");
        EXPECT_NE(PdfFile(save(format)).source("ID/0"), identifier);
    }
}

TEST_F(Saving, InfoSaysWhatTheXmpSays) {
    fixTheTime();
    addOutputIntent();
    for (const char* prefix : {"pdfxid", "pdfx"})
        document().setXmpProperty(prefix, prefix, "GTS_PDFXVersion", "PDF/X-3:2002");
    // The file name supplies the title, with an ampersand that the XMP must escape and a character
    // outside Latin-1. The 3 asks for version 1.3.
    PdfFile file(save({3}, scratchDir() / u"R&D \u20AC.pdf"));

    EXPECT_EQ(file.at("Info/Title").getUTF8Value(), "R&D \u20AC");
    // 1709301909 seconds after the epoch is 14:05:09 UTC on 1 March 2024.
    EXPECT_EQ(file.source("Info/CreationDate") + file.source("Info/Trapped") + file.source("Info/GTS_PDFXVersion"),
              "(D:20240301140509Z)/False(PDF/X-3:2002)");
    const std::string xmp = decodedData(file.at("Root/Metadata"));
    for (const char* part :
         {">R&amp;D \u20AC</rdf:li>", "<xmp:CreateDate>2024-03-01T14:05:09Z<", "<pdf:Trapped>False<"}) {
        EXPECT_THAT(xmp, HasSubstr(part));
    }
}

TEST_F(Saving, AFailureHalfwayLeavesTheOlderFileAndNothingElse) {
    fill();
    const fs::path folder = scratchDir() / "folder", pdf = folder / "out.pdf";
    fs::create_directory(folder);
    std::ofstream(pdf) << "older";
    const host::Object endless = objects().newArray(1);
    // An array that contains itself has no end when written out. It hangs on the last page, so the
    // save has begun when it fails.
    endless.append(endless);
    document().acquirePage(2).object().put("Endless", endless);

    EXPECT_THROW(save({}, pdf), addin::pdf::Error);
    EXPECT_EQ(bytesOf(pdf), "older");
    // The older file is the only entry, so no temporary file has stayed behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    EXPECT_THROW(save({}, folder / "missing" / "out.pdf"), addin::pdf::Error);
}

TEST_F(Saving, AFullDiskIsReported) {
    // Writing to this device fails as if the disk were full, but not every system has it.
    if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "there is no full device here";
    const auto isFull = testing::ThrowsMessage<addin::pdf::Error>(HasSubstr("No space left"));
    // An empty document fits the buffer, and fails only when the file is closed.
    EXPECT_THAT([&] { save({}, "/dev/full"); }, isFull);
    // The 600 elements outgrow the buffer, so this time the failure comes while writing.
    fill();
    EXPECT_THAT([&] { save({}, "/dev/full"); }, isFull);
}

}  // namespace
}  // namespace vorn::test
