/*
 * Turns a converted document into a file at its place: the format is settled, metadata and
 * structure are brought up to date, a claimed standard is applied and checked, and then the
 * objects are written and the file committed. Adapting comes before verifying, so that the check
 * sees the adapted document. The output is opened after both, so an exception from either leaves
 * what stands at the place untouched.
 */
#include <vorn/conversion.h>

#include "standins/addin/pdf/document/document.h"
#include "standins/addin/pdf/library.h"
#include "standins/addin/pdf/saving/linearize.h"
#include "standins/addin/pdf/saving/output_file.h"
#include "standins/addin/pdf/standards/adapt.h"
#include "standins/addin/pdf/standards/verify.h"

namespace addin::pdf {

namespace {

constexpr std::uint32_t kSaveLinearized = 4;
constexpr std::uint32_t kCompressAllObjects = 2;
constexpr std::uint32_t kCompressStructureTree = 4;

FileFormat formatFor(const VornConversionResult& result, const std::optional<Claim>& claim) {
    std::pair<int, int> version(result.pdfMajorVersion, result.pdfMinorVersion);
    require(version.first == 1 && version.second <= 7, "there is no such version of PDF");
    if (claim) version.second = std::min(version.second, claim->highestMinorVersion());

    FileFormat format{version.first, version.second, ObjectStreams::None};
    if (version < std::pair(1, 5)) return format;
    if (result.compressionFlags & kCompressStructureTree) format.objectStreams = ObjectStreams::StructureTree;
    // Comes second so that it wins when both flags are set.
    if (result.compressionFlags & kCompressAllObjects) format.objectStreams = ObjectStreams::All;
    return format;
}

void saveDocument(Document& document, const VornConversionResult& result, const OutputPlace& place,
                  std::u16string_view title, const std::function<bool()>& cancelled) {
    Metadata& metadata = document.metadata();
    const std::optional<Claim> claim = Claim::of(metadata);
    const FileFormat format = formatFor(result, claim);
    metadata.stamp(title.empty() && metadata.claimsPdfX() ? vorn::platform::fromNativePath(place.given.stem()) : title);
    document.catalog().put("Metadata", metadata.makeXmpStream(document));
    if (TagRefinement* refinement = document.findTagRefinement()) refinement->prepareForSaving();
    if (StructureTree* tree = document.findStructureTree()) tree->prepareForSaving();
    if (claim) {
        adaptToStandard(document, *claim);
        verifyClaim(document, *claim);
    }
    const Value info = metadata.makeInfo(document);

    OutputFile file(place, cancelled);
    const Sink toFile = [&](std::string_view bytes) { file.write(bytes); };
    if (result.saveFlags & kSaveLinearized) {
        std::string plain;
        // Linearizing needs the whole file at once, so it is gathered in memory first.
        writeFile(document.catalog(), info, format, [&](std::string_view bytes) { plain += bytes; });
        linearize(plain, toFile);
    } else {
        writeFile(document.catalog(), info, format, toFile);
    }
    file.commit();
}

}  // namespace

void save(HostDocument document, const VornConversionResult& result, const OutputPlace& place,
          std::u16string_view title, const std::function<bool()>& cancelled) {
    require(document, "there is no document to save");
    try {
        saveDocument(static_cast<Document&>(*document), result, place, title, cancelled);
    } catch (const Error&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& failure) {
        // Callers get other failures, such as those of the standard library, as `Error` too.
        throw Error(failure.what());
    }
}

}  // namespace addin::pdf
