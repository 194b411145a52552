/*
 * Turns a job options file into the settings, flags, version numbers and graphics resources that
 * the pages of one conversion share. initResourcePort clears what is left and runs makeResources,
 * which reads the file into fSettings, adds the colour and engine keys, and then makes the error
 * strategist, the resources and the font set. The order counts, because later steps read settings
 * that earlier ones wrote. Success is remembered in fResourcesReady, so further calls return at
 * once until releaseResourcePort.
 */
#include "engine/converter/resource_port.h"

#include <limits>

#include "logging/engine_log.h"
#include "platform/file.h"
#include "settings/schema.h"

namespace vorn {
namespace {

constexpr std::int16_t kSaveOptimized = 4;
constexpr std::uint32_t kCompressAllObjects = 2;
constexpr std::uint32_t kCompressTags = 4;

constexpr float kLowestPortLevel = 1.4f;

// The bounds lie a little low, so that a level that is not quite 1.4 in single precision still counts as 1.4.
std::uint16_t minorVersionOf(float level) {
    std::uint16_t minor = 3;
    // Counts the bounds reached, starting at 3: a level of 1.5 passes 1.3999 and 1.4999 and gives
    // 5. A level under 1.3999 gives 3, and 1.7 or more gives 7.
    for (const float bound : {1.3999f, 1.4999f, 1.5999f, 1.6999f}) {
        if (level >= bound) ++minor;
    }
    return minor;
}

}  // namespace

CVUSKSharedBuffer ReadFileIntoSharedBuffer(std::u16string_view path) {
    const platform::File file = platform::openFile(path, "rb");
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(platform::toNativePath(path), error);
    if (!file || error || size > std::numeric_limits<std::uint32_t>::max()) return {};

    CVUSKSharedBuffer buffer = NewSharedBuffer(size);
    const std::span<std::byte> bytes = buffer.bytes();
    // The span's length shows whether the buffer was really made. A short read drops the whole
    // buffer, so a caller sees the full content or nothing. An empty file has nothing to read and
    // skips fread.
    if (bytes.size() != size || (size > 0 && std::fread(bytes.data(), 1, size, file.get()) != size)) return {};
    return buffer;
}

HRESULT ResourcePort::initResourcePort(const Request& request) {
    if (fResourcesReady) return S_OK;

    // An earlier call that failed halfway may have left settings or resources behind.
    releaseResourcePort();
    fResourcesReady = makeResources(request);
    if (fResourcesReady) return S_OK;

    LogEngineMessage("EmfToPdfConv::initResourcePort:Failed to initialized Resource Port.");
    return E_FAIL;
}

void ResourcePort::releaseResourcePort() {
    fSetmoor.reset();
    fSettings.reset();
    fSolluxResources.reset();
    fFontSet = {};
    fResourcesReady = false;
}

bool ResourcePort::makeResources(const Request& request) {
    if (!readJobOptions(request.jobOptionsPath)) return false;

    // The colour settings merge the defaults in: what is read before that has none.
    readDownsampleSettings();
    applyColorSettings(request.conformance);
    fPassThroughJPEGImages =
        fSettings.GetBool("PassThroughJPEGImages") || fSettings.GetString("ColorImageFilter").view() == "DCTEncode";
    putEngineKeys(request);
    readSaveSettings();

    fErrors = PortErrors::create();
    // Must be in the settings before the resources are made from them on the next line.
    fSettings.Put("ErrorStrategist", CNUBRawPointer(fErrors.strategist(), nullptr));
    fSolluxResources = CTORLSolluxResources::NewSolluxResourcesV2(fSettings);
    if (!fSolluxResources) return false;

    if (!request.standardsMode)
        fSolluxResources.RegisterDefaultBlendingColorSpace(NewDeviceColorSpace(TORLColorFamily::RGB));
    fFontSet = CQWFontSet::withSystemFonts();
    return static_cast<bool>(fFontSet);
}

bool ResourcePort::readJobOptions(std::u16string_view path) {
    const CVUSKSharedBuffer file = ReadFileIntoSharedBuffer(path);
    if (!file) return false;

    fSetmoor = CSetmoor::NewFromStream(NewPositionableBufferStream(file), JobOptionsSchemaText);
    if (!fSetmoor) return false;

    fSettings = NUBHelpers::CNUBDictPlus(fSetmoor.GetSettings());
    return static_cast<bool>(fSettings);
}

void ResourcePort::putEngineKeys(const Request& request) const {
    constexpr std::byte kTrue[] = {std::byte{0xFF}};
    fSettings.PutInt("OutlineStrokedText", 0);
    fSettings.PutInt("RemoveHiddenGlyphs", 1);
    fSettings.Put("BrenvikFontHandling", CNUBBinData("PSBoolean", kTrue));
    if (request.docType == VornDocType::Excel) fSettings.PutInt("OptimizeComplexClips", 1);
    fSettings.Put("HostDoc", CNUBRawPointer(request.document, nullptr));
    fSettings.Put("AddCommentCallBack", CNUBRawPointer(reinterpret_cast<void*>(request.commentCallback), nullptr));
}

void ResourcePort::readSaveSettings() {
    // Starts again from the plain value, so bits of an earlier job do not stay: 33 with the
    // optimize bit 4 gives 37.
    fSaveFlags = kPlainSaveFlags;
    if (fSettings.GetBool("Optimize")) fSaveFlags |= kSaveOptimized;

    const CNUBString compression = fSettings.GetString("CompressObjects");
    fCompressionFlags = kPlainCompressionFlags;
    if (compression.view() == "All") fCompressionFlags |= kCompressAllObjects;
    if (compression.view() == "Tags") fCompressionFlags |= kCompressTags;

    // The add-in is told 1.3, but the port never sees less than 1.4.
    fMinorPdfVersion = minorVersionOf(fSettings.GetFloat("CompatibilityLevel"));
    // A level of 1.3 is raised to 1.4 in the settings, while fMinorPdfVersion keeps the 3 computed
    // above.
    if (fMinorPdfVersion < minorVersionOf(kLowestPortLevel)) fSettings.PutFloat("CompatibilityLevel", kLowestPortLevel);
}

}  // namespace vorn
