/*
 * Builds one very large page from a generated report page by cutting its metafile into header,
 * drawing and end-of-file record, and writing the drawing many times between a single header and a
 * single end. The header's file size and record count are worked out again first, as they describe
 * the whole file. A Word export with this page as its one call is then put beside it.
 */
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "bench/documents.h"
#include "bench/typist.h"
#include "platform/emf_header.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using vorn::platform::EmfHeaderRecord;

constexpr std::uint32_t kEndOfFile = 14;
constexpr std::size_t kFramingSize = 8;

std::string readFile(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

// A metafile cut in three: its header record, the records that draw, and its end-of-file record.
struct Parts {
    EmfHeaderRecord header;
    std::string_view headerRecord, drawing, end;
};

// Walks the records from the end of the header, reading each one's type and size from its first
// eight bytes. The views point into `metafile`, so its bytes must outlive the result.
Parts partsOf(std::string_view metafile) {
    Parts parts{};
    if (metafile.size() < sizeof parts.header) throw std::runtime_error("the page has no header");
    std::memcpy(&parts.header, metafile.data(), sizeof parts.header);
    for (std::size_t offset = parts.header.size; offset + kFramingSize <= metafile.size();) {
        std::uint32_t framing[2];
        std::memcpy(framing, metafile.data() + offset, sizeof framing);
        if (framing[0] == kEndOfFile) {
            return {parts.header, metafile.substr(0, parts.header.size),
                    metafile.substr(parts.header.size, offset - parts.header.size), metafile.substr(offset)};
        }
        // A size of zero would keep the loop at the same offset for good, so a size below the
        // framing ends the walk in the error.
        if (framing[1] < kFramingSize) break;
        offset += framing[1];
    }
    throw std::runtime_error("the page has no end-of-file record");
}

}  // namespace

void writeRepeatedPage(const fs::path& folder, int times) {
    const fs::path report = folder / "report";
    examples::writeReport(examples::Example(report));
    const std::string page = readFile(report / "page2.emf");
    fs::remove_all(report);

    const Parts parts = partsOf(page);
    // The header and the end-of-file record count once however often the drawing repeats: 100
    // records three times over give 98 * 3 + 2 = 296.
    const std::uint64_t records = (parts.header.recordCount - 2) * std::uint64_t(times) + 2;
    const std::uint64_t size = parts.headerRecord.size() + parts.drawing.size() * times + parts.end.size();
    // Both header fields have 32 bits, so the 64-bit results are checked before they are narrowed.
    if (size > UINT32_MAX || records > UINT32_MAX) throw std::runtime_error("a metafile cannot be so large");
    EmfHeaderRecord header = parts.header;
    header.fileSize = static_cast<std::uint32_t>(size);
    header.recordCount = static_cast<std::uint32_t>(records);

    std::ofstream out(folder / "page.emf", std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    // The header record can be longer than the struct; what follows the struct is kept as it was.
    out << parts.headerRecord.substr(sizeof header);
    for (int i = 0; i < times; ++i) out << parts.drawing;
    // A failed stream stays failed, so this one test after the flush covers the writes above too.
    if (!(out << parts.end << std::flush)) throw std::runtime_error("cannot write in " + folder.string());

    examples::Json call;
    call["page"] = "page.emf";
    examples::Example(folder).describe(wordExport(examples::Json::array({call})));
}

}  // namespace bench
