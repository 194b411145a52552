/*
 * Converts a small page under four sets of job options and asks pdfinfo and qpdf whether the file
 * has the version, the object streams and the linearisation that were set.
 */
#include <gmock/gmock.h>

#include "tests/drawing/pictures.h"

namespace vorn::test {
namespace {

using FileSettings = ReaderTest;

TEST_F(FileSettings, VersionObjectStreamsAndLinearisationTakeEffect) {
    // The rows cover each pairing of object streams and linearisation once. Object streams exist
    // from PDF 1.5 on, so the older versions appear only with them off.
    const struct {
        const char* entries;
        std::string version;
        bool objectStreams, linearised;
    } cases[] = {
        {"CompatibilityLevel 1.3 Optimize false CompressObjects Off", "1.3", false, false},
        {"CompatibilityLevel 1.4 Optimize true CompressObjects Off", "1.4", false, true},
        {"CompatibilityLevel 1.5 Optimize false CompressObjects All", "1.5", true, false},
        {"CompatibilityLevel 1.7 Optimize true CompressObjects All", "1.7", true, true},
    };
    for (const auto& [entries, version, objectStreams, linearised] : cases) {
        SCOPED_TRACE(entries);
        const std::filesystem::path pdf =
            convertWith(entries, emf::Page().bitmap(kInch, photo(32, 32)).text({72, 200}, u"Text"));
        expectWellFormed(pdf);
        const std::string info = pdfInfo(pdf);
        EXPECT_THAT(info, testing::ContainsRegex("PDF version: +" + version));
        // The reader's word for a linearised file is Optimized.
        EXPECT_THAT(info, testing::ContainsRegex(linearised ? "Optimized: +yes" : "Optimized: +no"));
        // In this listing qpdf marks an object as compressed when it lies in an object stream, so
        // a single such entry is enough.
        EXPECT_EQ(runCommand({"qpdf", "--show-xref", pdf.string()}).out.find(": compressed") != std::string::npos,
                  objectStreams);
    }
}

}  // namespace
}  // namespace vorn::test
