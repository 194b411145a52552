// The image and colour settings, turned into what the graphics pipeline and the output intent need.
#include "clients/graphics/color_options.h"
#include "engine/converter/resource_port.h"
#include "host/text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "settings/accessor/common_settings_helper.h"

namespace vorn {
namespace {

using NUBHelpers::CNUBDictPlus;
using NUBHelpers::CommonSettingsHelper;

// The fields of "TORLCCODICProfilePolicy".
constexpr std::uint32_t kGrayPolicy = 0;
constexpr std::uint32_t kCMYKPolicy = 2;

// Names must match exactly. An unknown or empty name gives None, which the caller takes as no
// downsampling.
DownsampleMethod downsampleMethodOf(std::string_view name) {
    if (name == "Average") return DownsampleMethod::Average;
    if (name == "Bicubic") return DownsampleMethod::Bicubic;
    if (name == "Subsample") return DownsampleMethod::Subsample;
    return DownsampleMethod::None;
}

// The kind is spliced into the key names: "Color" gives DownsampleColorImages,
// ColorImageDownsampleType, ColorImageResolution and ColorImageDownsampleThreshold. The method is
// cleared first, so a record left early says None; its two resolutions then keep their former
// values and mean nothing.
void readDownsampleRecord(const CNUBDictPlus& settings, const std::string& kind, ImageDownsampleRecord& record) {
    record.method = DownsampleMethod::None;
    if (!settings.GetBool(("Downsample" + kind + "Images").c_str())) return;

    record.method = downsampleMethodOf(settings.GetString((kind + "ImageDownsampleType").c_str()).view());
    if (record.method == DownsampleMethod::None) return;

    const float resolution = settings.GetFloat((kind + "ImageResolution").c_str());
    const float threshold = settings.GetFloat((kind + "ImageDownsampleThreshold").c_str());
    record.resolution = truncateToInt32(resolution);
    // The threshold is a factor of the target resolution: 1.5 at 300 gives 450. The product is
    // truncated, not the factor, which would turn 1.5 into 1.
    record.thresholdResolution = truncateToInt32(threshold * resolution);
}

TORLRenderIntent renderIntentOf(std::string_view name) {
    if (name == "Perceptual") return TORLRenderIntent::Perceptual;
    if (name == "Saturation") return TORLRenderIntent::Saturation;
    if (name == "AbsoluteColorimetric") return TORLRenderIntent::AbsoluteColorimetric;
    return TORLRenderIntent::RelativeColorimetric;
}

// Part 1 sets only the standard to check against and leaves the compatibility level alone; parts 2
// and 3 also set level 1.7.
void applyConformance(CommonSettingsHelper& helper, PDFConformance conformance) {
    const auto laterPart = [&](const char* standard) {
        helper.SetCheckCompliance(standard);
        helper.SetCompatibilityLevel(1.7f);
    };
    switch (conformance) {
        case PDFConformance::A1a: return helper.SetCheckCompliance("PDFA1a:2005");
        case PDFConformance::A2a: return laterPart("PDFA2a:2010");
        case PDFConformance::A2b: return laterPart("PDFA2b:2010");
        case PDFConformance::A3a: return laterPart("PDFA3a:2012");
        case PDFConformance::A3b: return laterPart("PDFA3b:2012");
        default: return;  // The job options name the other standards themselves.
    }
}

// 8-bit text as it is, and Unicode text in the given encoding.
std::optional<std::string> bytesOf(const CNUBObject& text, std::string (*encode)(std::u16string_view)) {
    // Tried as Unicode first, then as 8-bit text. An object that is neither gives no value, which
    // callers can tell from an empty string.
    if (const CNUBUnicodeString unicode(text, kNoError); unicode) return encode(unicode.view());
    if (const char* bytes = NUBHelpers::makeCString(text)) return bytes;
    return std::nullopt;
}

// Looks a profile up by its description, not by a file path. An empty name goes in as null, and a
// profile that is not found gives an empty result instead of an error.
CTORLColorProfile findProfile(const std::string& name, TORLRenderIntent intent) {
    const CZYNProfile profile = ZYNProfileFromDescription(MakeZYNString(name.empty() ? nullptr : name.c_str()));
    return profile ? TORLNewColorProfile::NewICCProfileV2(intent, profile.get(), false, 0) : CTORLColorProfile();
}

CTORLColorSpace calibratedSpace(const CTORLColorProfile& profile) {
    return profile ? TORLNewColorSpace::NewCalColorSpace(profile, false, false, false, false, false)
                   : CTORLColorSpace();
}

}  // namespace

void ResourcePort::readDownsampleSettings() {
    readDownsampleRecord(fSettings, "Color", fDownsampleSettings.color);
    readDownsampleRecord(fSettings, "Gray", fDownsampleSettings.gray);
    readDownsampleRecord(fSettings, "Mono", fDownsampleSettings.monochrome);
}

// Works in a fixed order: the stored values, the merge and conformance through the helper, the
// profile names, the conversion options, the conversion itself and last the output intent.
// chooseConversion reads fRGBProfileName, and the output intent reads the fColorMode that
// chooseConversion sets, so neither can move up.
void ResourcePort::applyColorSettings(PDFConformance conformance) {
    // As the file has them. The accessor merges the defaults in, and may replace the values.
    const auto stored = [this](const char* key) { return fSettings.Get(key, kNoError); };
    const TORLRenderIntent intent = renderIntentOf(CNUBString(stored("DefaultRenderingIntent"), kNoError).view());
    // Held as a copy, because the view would not outlive the temporary string, and the merge below
    // may replace the value. It is read before the defaults come in, so a file without a strategy
    // ends in NoTarget.
    const std::string strategy(CNUBString(stored("ColorConversionStrategy"), kNoError).view());

    CommonSettingsHelper helper(fSettings, stored("sRGBProfile"), stored("CalGrayProfile"), stored("CalRGBProfile"),
                                stored("CalCMYKProfile"), NUBHelpers::kClientEngine);
    applyConformance(helper, conformance);

    const auto profileName = [&](const char* key) {
        return bytesOf(helper.GetSettingString(fSettings, key), platform::toUtf8).value_or("");
    };
    fCMYKProfileName = profileName("CalCMYKProfile");
    fRGBProfileName = profileName("sRGBProfile");

    const auto setDefaultProfile = [&](TORLCCOKey key, const std::string& name) {
        CTORLColorProfile profile = findProfile(name, intent);
        fColorConvertOptions.SetObject(TORL_CCO_keys::get(key), profile);
        return profile;
    };
    setDefaultProfile(TORLCCOKey::DefaultRGBProfile, profileName("CalRGBProfile"));
    setDefaultProfile(TORLCCOKey::DefaultGrayProfile, profileName("CalGrayProfile"));
    // Kept for chooseConversion: with strategy CMYK the default CMYK profile is also the
    // conversion target. For RGB the two are separate settings, CalRGBProfile being the default
    // and sRGBProfile the target.
    const CTORLColorProfile cmykProfile = setDefaultProfile(TORLCCOKey::DefaultCMYKProfile, fCMYKProfileName);
    fColorConvertOptions.SetValue(TORL_CCO_keys::get(TORLCCOKey::UseVerrinBlending), 0);
    if (fSettings.GetBool("PreserveDICMYKValues")) PreserveDICMYKValues(fColorConvertOptions);
    chooseConversion(strategy, intent, cmykProfile, conformance);

    if (conformance == PDFConformance::None) return;
    // Unlike the profile names, these texts are encoded for PDF and stay without a value when the
    // setting gives no text.
    const auto pdfText = [&](const char* key) {
        return bytesOf(helper.GetSettingString(fSettings, key), MakePdfTextString);
    };
    fOutputIntent.outputCondition = pdfText("PDFXOutputCondition");
    fOutputIntent.outputConditionIdentifier = pdfText("PDFXOutputConditionIdentifier");
    fOutputIntent.info = pdfText("PDFXOutputIntentProfile");
    fOutputIntent.registryName = pdfText("PDFXRegistryName");
    // Cleared first, since both tests below may fail: LeaveUnchanged, NoTarget and an empty
    // profile name all leave the intent without a profile.
    fOutputIntent.profile = IccProfileSpec();
    if (fColorMode == ColorMode::CMYK && !fCMYKProfileName.empty()) fOutputIntent.profile = {fCMYKProfileName, 4};
    if (fColorMode == ColorMode::SRGB && !fRGBProfileName.empty()) fOutputIntent.profile = {fRGBProfileName, 3};
}

void ResourcePort::chooseConversion(std::string_view strategy, TORLRenderIntent intent,
                                    const CTORLColorProfile& cmykProfile, PDFConformance conformance) {
    // The mode is set even if the profile is not found; the empty colour space then shows that
    // there is nothing to convert to.
    if (strategy == "sRGB") {
        fColorMode = ColorMode::SRGB;
        fConversionColorSpace = calibratedSpace(findProfile(fRGBProfileName, intent));
    } else if (strategy == "CMYK") {
        fColorMode = ColorMode::CMYK;
        fConversionColorSpace = calibratedSpace(cmykProfile);
        const bool isX1a = conformance == PDFConformance::X1a;
        // The condition itself is passed as the policy: true for X1a and for no conformance, false
        // for the other standards. The gray policy is touched for X1a alone.
        SetDICProfilePolicyNibble(fColorConvertOptions, kCMYKPolicy, isX1a || conformance == PDFConformance::None);
        if (isX1a) SetDICProfilePolicyNibble(fColorConvertOptions, kGrayPolicy, 1);
    } else {
        fColorMode = strategy == "LeaveColorUnchanged" ? ColorMode::LeaveUnchanged : ColorMode::NoTarget;
        fConversionColorSpace = {};
    }
}

}  // namespace vorn
