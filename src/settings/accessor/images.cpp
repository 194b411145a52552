// Downsampling, and the keys behind an image compression code.
#include "platform/numbers.h"
#include "settings/accessor/kinds.h"

namespace vorn::NUBHelpers {
namespace {

constexpr std::int32_t kDefaultTileSize = 128;

}  // namespace

// Colour and gray images have the same eight settings.
struct CommonSettingsHelper::ImageKeys {
    const CVUSKStringAtom& encode;
    const CVUSKStringAtom& filter;
    const CVUSKStringAtom& automatic;
    const CVUSKStringAtom& strategy;
    const CVUSKStringAtom& parameters;
    const CVUSKStringAtom& automaticParameters;
    const CVUSKStringAtom& jpeg2000Parameters;
    const CVUSKStringAtom& automaticJPEG2000Parameters;

    static ImageKeys color() {
        return {"EncodeColorImages"_key,      "ColorImageFilter"_key,
                "AutoFilterColorImages"_key,  "ColorImageAutoFilterStrategy"_key,
                "ColorImageDict"_key,         "ColorACSImageDict"_key,
                "JPEG2000ColorImageDict"_key, "JPEG2000ColorACSImageDict"_key};
    }

    static ImageKeys gray() {
        return {"EncodeGrayImages"_key,      "GrayImageFilter"_key,
                "AutoFilterGrayImages"_key,  "GrayImageAutoFilterStrategy"_key,
                "GrayImageDict"_key,         "GrayACSImageDict"_key,
                "JPEG2000GrayImageDict"_key, "JPEG2000GrayACSImageDict"_key};
    }
};

void CommonSettingsHelper::SetDownsampleColorImages(const CVUSKStringAtom& method) {
    setDownsampling("DownsampleColorImages"_key, "ColorImageDownsampleType"_key, method);
}
CVUSKStringAtom CommonSettingsHelper::GetDownsampleColorImages() const {
    return downsampling("DownsampleColorImages"_key, "ColorImageDownsampleType"_key);
}
void CommonSettingsHelper::SetDownsampleGrayImages(const CVUSKStringAtom& method) {
    setDownsampling("DownsampleGrayImages"_key, "GrayImageDownsampleType"_key, method);
}
CVUSKStringAtom CommonSettingsHelper::GetDownsampleGrayImages() const {
    return downsampling("DownsampleGrayImages"_key, "GrayImageDownsampleType"_key);
}
void CommonSettingsHelper::SetDownsampleMonoImages(const CVUSKStringAtom& method) {
    setDownsampling("DownsampleMonoImages"_key, "MonoImageDownsampleType"_key, method);
}
CVUSKStringAtom CommonSettingsHelper::GetDownsampleMonoImages() const {
    return downsampling("DownsampleMonoImages"_key, "MonoImageDownsampleType"_key);
}
void CommonSettingsHelper::SetColorImageCompression(ImageCompressionCode code, std::int32_t tileSize) {
    setImageCompression(ImageKeys::color(), code, tileSize);
}
ImageCompressionCode CommonSettingsHelper::GetColorImageCompression() const {
    return imageCompression(ImageKeys::color());
}
void CommonSettingsHelper::SetGrayImageCompression(ImageCompressionCode code, std::int32_t tileSize) {
    setImageCompression(ImageKeys::gray(), code, tileSize);
}
ImageCompressionCode CommonSettingsHelper::GetGrayImageCompression() const {
    return imageCompression(ImageKeys::gray());
}

void CommonSettingsHelper::setDownsampling(const CVUSKStringAtom& switchKey, const CVUSKStringAtom& methodKey,
                                           const CVUSKStringAtom& method) {
    write(fSettings, switchKey, method != "None"_value);
    write(fSettings, methodKey, method);
}

CVUSKStringAtom CommonSettingsHelper::downsampling(const CVUSKStringAtom& switchKey,
                                                   const CVUSKStringAtom& methodKey) const {
    return GetSettingBool(fSettings, switchKey) ? read<CVUSKStringAtom>(fSettings, methodKey) : "None"_value;
}

void CommonSettingsHelper::setImageCompression(const ImageKeys& keys, ImageCompressionCode code,
                                               std::int32_t tileSize) {
    const auto choose = [&](const CVUSKStringAtom& filter, const CVUSKStringAtom& parameters,
                            const CVUSKStringAtom& automaticStrategy = {}) {
        write(fSettings, keys.encode, true);
        write(fSettings, keys.filter, filter);
        write(fSettings, keys.automatic, bool(automaticStrategy));
        if (automaticStrategy) write(fSettings, keys.strategy, automaticStrategy);
        SetImageCompressionDict(parameters, code, tileSize);
    };

    if (code == kNoCompression) {
        write(fSettings, keys.encode, false);
    } else if (isJPEG(code) && code < kFirstJPEG) {
        choose("DCTEncode"_key, keys.automaticParameters, "JPEG"_key);
    } else if (isJPEG(code)) {
        choose("DCTEncode"_key, keys.parameters);
    } else if (isJPEG2000(code) && code < kFirstAutomaticJPEG2000) {
        choose("JPXEncode"_key, keys.jpeg2000Parameters);
    } else if (isJPEG2000(code)) {
        choose("JPXEncode"_key, keys.automaticJPEG2000Parameters, "JPEG2000"_key);
    } else if (code == kFlate || (code >= kFirstZip && code < kFirstJPEG2000)) {
        choose("FlateEncode"_key, keys.parameters);
    }
}

ImageCompressionCode CommonSettingsHelper::imageCompression(const ImageKeys& keys) const {
    if (!GetSettingBool(fSettings, keys.encode)) return kNoCompression;

    if (GetSettingBool(fSettings, keys.automatic)) {
        const auto strategy = read<CVUSKStringAtom>(fSettings, keys.strategy);
        if (strategy == "JPEG2000"_key) return GetJPEG2000CompressionCode(keys.automaticJPEG2000Parameters, true);
        if (strategy == "JPEG"_key) return GetJPEGCompressionCode(keys.automaticParameters, true);
        return kNoCompression;
    }
    const auto filter = read<CVUSKStringAtom>(fSettings, keys.filter);
    if (filter == "DCTEncode"_key) return GetJPEGCompressionCode(keys.parameters, false);
    if (filter == "FlateEncode"_key) return GetFlateCompressionCode(keys.parameters);
    if (filter == "JPXEncode"_key) return GetJPEG2000CompressionCode(keys.jpeg2000Parameters, false);
    return kNoCompression;
}

void CommonSettingsHelper::SetMonoImageCompression(ImageCompressionCode code, std::int32_t tileSize) {
    const auto choose = [this](const CVUSKStringAtom& filter) {
        write(fSettings, "EncodeMonoImages"_key, true);
        write(fSettings, "MonoImageFilter"_key, filter);
    };

    switch (code) {
        case kNoCompression: write(fSettings, "EncodeMonoImages"_key, false); break;
        case kFlate: choose("FlateEncode"_key); break;
        case kRunLength: choose("RunLengthEncode"_key); break;
        case kCCITTGroup4:
        case kCCITTGroup3:
            choose("CCITTFaxEncode"_key);
            SetImageCompressionDict("MonoImageDict"_key, code, tileSize);
            break;
        default: break;
    }
}

ImageCompressionCode CommonSettingsHelper::GetMonoImageCompression() const {
    if (!GetSettingBool(fSettings, "EncodeMonoImages"_key)) return kNoCompression;

    const auto filter = read<CVUSKStringAtom>(fSettings, "MonoImageFilter"_key);
    if (filter == "CCITTFaxEncode"_key) return GetCCITTCompressionCode("MonoImageDict"_key);
    if (filter == "FlateEncode"_key) return kFlate;
    if (filter == "RunLengthEncode"_key) return kRunLength;
    return kNoCompression;
}

CNUBDict CommonSettingsHelper::jpeg2000Parameters(ImageCompressionCode code, bool color) const {
    if (!isJPEG2000(code)) return {};
    const ImageKeys keys = color ? ImageKeys::color() : ImageKeys::gray();
    return fSettings.GetDict(code < kFirstAutomaticJPEG2000 ? keys.jpeg2000Parameters
                                                            : keys.automaticJPEG2000Parameters);
}

std::int32_t CommonSettingsHelper::GetJPEG2000TileSize(ImageCompressionCode code, bool color) const {
    const CNUBNumber width = jpeg2000Parameters(code, color).GetNumber("TileWidth"_key, kNoError);
    return width ? truncateToInt32(width.Get()) : kDefaultTileSize;
}

void CommonSettingsHelper::SetJPEG2000TileSize(ImageCompressionCode code, bool color, std::int32_t tileSize) {
    const CNUBDict parameters = jpeg2000Parameters(code, color);
    const CNUBNumber size(tileSize);
    parameters.Put("TileWidth"_key, size);
    parameters.Put("TileHeight"_key, size);
}

}  // namespace vorn::NUBHelpers
