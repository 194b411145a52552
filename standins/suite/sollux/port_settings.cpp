#include "standins/suite/sollux/port_settings.h"

namespace sollux {
namespace {

template <class Kind>
const Kind* firstOf(const nub::Dict& settings, std::string_view key) {
    const auto* array = settings.find<nub::Array>(key);
    return array && !array->value.empty() ? vusk::cast<Kind>(array->value.front().get()) : nullptr;
}

torl::JpegQuality qualityOf(const nub::Dict* parameters) {
    torl::JpegQuality quality;
    if (!parameters) return quality;
    if (const auto* factor = parameters->find<nub::Number>("QFactor"); factor && factor->value > 0)
        quality.quantization = factor->value;
    if (const auto* samples = firstOf<nub::Number>(*parameters, "HSamples")) quality.halveChroma = samples->value > 1;
    return quality;
}

// `kind` is "Color" or "Gray". JPEG stands in for JPEG 2000, and Flate, which loses nothing, for no encoding.
ImageCompression compressionOf(const nub::Dict& settings, const std::string& kind) {
    if (!flagOf(settings, "Encode" + kind + "Images", true)) return {};
    if (flagOf(settings, "AutoFilter" + kind + "Images", false))
        return {ImageCompression::Automatic, qualityOf(settings.find<nub::Dict>(kind + "ACSImageDict"))};
    const std::string_view filter = wordOf(settings, kind + "ImageFilter");
    const bool lossy = filter == "DCTEncode" || filter == "JPXEncode";
    return {lossy ? ImageCompression::Jpeg : ImageCompression::Flate,
            qualityOf(settings.find<nub::Dict>(kind + "ImageDict"))};
}

}  // namespace

std::string_view wordOf(const nub::Dict& settings, std::string_view key) {
    const auto* word = settings.find<nub::String>(key);
    return word ? std::string_view(word->value) : std::string_view();
}

bool flagOf(const nub::Dict& settings, std::string_view key, bool fallback) {
    const std::string_view word = wordOf(settings, key);
    return word == "true" || (fallback && word != "false");
}

Standard standardOf(const nub::Dict& settings) {
    const auto* entry = firstOf<nub::String>(settings, "CheckCompliance");
    const std::string_view name = entry ? std::string_view(entry->value) : std::string_view();
    if (name.starts_with("PDFA2") || name.starts_with("PDFA3")) return Standard::PdfA2Or3;
    if (name.starts_with("PDFA")) return Standard::PdfA1;
    if (name.starts_with("PDFX1a")) return Standard::PdfX1a;
    return name.starts_with("PDFX") ? Standard::PdfX3 : Standard::None;
}

ImageSettings imageSettingsOf(const nub::Dict& settings) {
    return {compressionOf(settings, "Color"), compressionOf(settings, "Gray"),
            flagOf(settings, "ConvertImagesToIndexed", true)};
}

}  // namespace sollux
