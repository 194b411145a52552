#include "standins/suite/krv/objects.h"

#include "standins/suite/krv/fuzzing.h"

namespace krv {
namespace {

using namespace vorn;

// The stream is the engine's copy of the page, which it keeps for as long as the page is played.
ReadBytes readerOf(IkrvServer_Stream& stream) {
    return [&stream](std::uint64_t offset, std::span<std::uint8_t> into) -> std::size_t {
        std::uint32_t count = static_cast<std::uint32_t>(into.size());
        if (stream.Seek(static_cast<std::uint32_t>(offset)) != kKrvOk) return 0;
        stream.Read(into.data(), &count);
        return std::min<std::size_t>(count, into.size());
    };
}

Point resolutionOf(Parameters& parameters, const Device& device) {
    KrvMetafileInfo info{};
    std::uint32_t size = sizeof info;
    parameters.Get(kKrvKeyMetafileInfo, &size, &info);
    if (info.horizontalResolution > 0 && info.verticalResolution > 0) {
        return {info.horizontalResolution, info.verticalResolution};
    }
    return Point{device.pixels.x / device.millimetres.x, device.pixels.y / device.millimetres.y} * 25.4;
}

// A conversion has one font set, so what is kept there is kept for the whole document.
Warnings& warningsOf(qw::FontSet& fonts) {
    static const VUSKAtom kKey = vusk::intern("KRVWarnings");
    if (!fonts.instance(kKey)) {
        fonts.setInstance(kKey, new Warnings, [](void* warnings) { delete static_cast<Warnings*>(warnings); });
    }
    return *static_cast<Warnings*>(fonts.instance(kKey));
}

}  // namespace

KrvResult Parameters::Get(const char* key, std::uint32_t* size, void* buffer) {
    const auto found = fValues.find(key);
    if (found == fValues.end()) return kKrvFailed;
    const std::string& value = found->second;
    if (std::exchange(*size, static_cast<std::uint32_t>(value.size())) < value.size()) return kKrvFailed;
    std::ranges::copy(value, static_cast<char*>(buffer));
    return kKrvOk;
}

KrvResult Parameters::Set(const char* key, std::uint32_t size, const void* data) {
    fValues[key] = size == 0 ? std::string() : std::string(static_cast<const char*>(data), size);
    return kKrvOk;
}

const Page* Parameters::pageOf(IkrvServer_Stream& stream) {
    if (std::exchange(fStream, &stream) == &stream) return fPage.get();
    fPage.reset();
    try {
        fPage = std::make_unique<Page>(stream.GetSize(), readerOf(stream), fuzzing::reading());
    } catch (const Refusal& cause) {
        vusk::report(vusk::Severity::Failure, cause.what());
    }
    return fPage.get();
}

KrvResult Parser::SetParameters(IkrvParameters* parameters) {
    const KrvCommonParserParams defaults{};
    return parameters ? parameters->Set(kKrvKeyCommonParserParams, sizeof defaults, &defaults) : kKrvFailed;
}

KrvResult Parser::Play(IkrvParameters* given, IkrvServer_Stream* stream, void*) {
    auto* parameters = dynamic_cast<Parameters*>(given);
    const Page* page = parameters && stream ? parameters->pageOf(*stream) : nullptr;
    if (!page) return kKrvFailed;

    const PlayOptions options{fPage, resolutionOf(*parameters, page->metafile().device()),
                              parameters->has(kKrvKeyPassThroughJPEGImages),
                              parameters->has(kKrvKeyRasterizeAllEmbeddedObjects)};
    try {
        const Outcome outcome = play(*page, options, *fPort, *fFonts, warningsOf(*fFonts));
        return outcome == Outcome::Played ? kKrvOk : kKrvPlayAgainRasterized;
    } catch (const std::exception& failure) {
        // The caller keeps the page whatever the result is, so only an exception stops half a page from being saved.
        vusk::report(vusk::Severity::Failure, "the page cannot be drawn: " + vusk::causeOf(failure));
        throw;
    }
}

}  // namespace krv
