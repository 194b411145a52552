// The settings at the top of the dictionary.
#include "settings/accessor/kinds.h"

namespace vorn::NUBHelpers {
namespace {

// PDF 1.5 introduced object streams. The comparisons below are strict, so 1.4 itself falls on the
// old side and 1.5 on the new one. The constant is a float, like the level it is compared with.
constexpr float kLastLevelWithoutObjectStreams = 1.4f;

}  // namespace

// These accessors work on fSettings itself, not on one of the namespace elements. The template
// argument of read and the type passed to write choose the stored form, so the two must agree for
// a key.
bool CommonSettingsHelper::GetEmbedJobOptions() const { return read<bool>(fSettings, "EmbedJobOptions"_key); }
void CommonSettingsHelper::SetEmbedJobOptions(bool value) { write(fSettings, "EmbedJobOptions"_key, value); }
bool CommonSettingsHelper::GetDoThumbnails() const { return read<bool>(fSettings, "DoThumbnails"_key); }
void CommonSettingsHelper::SetDoThumbnails(bool value) { write(fSettings, "DoThumbnails"_key, value); }
bool CommonSettingsHelper::GetOptimize() const { return read<bool>(fSettings, "Optimize"_key); }
void CommonSettingsHelper::SetOptimize(bool value) { write(fSettings, "Optimize"_key, value); }
void CommonSettingsHelper::SetEmbedAllFonts(bool value) { write(fSettings, "EmbedAllFonts"_key, value); }
bool CommonSettingsHelper::GetEmbedAllFonts() const { return read<bool>(fSettings, "EmbedAllFonts"_key); }
void CommonSettingsHelper::SetSubsetFonts(bool value) { write(fSettings, "SubsetFonts"_key, value); }
bool CommonSettingsHelper::GetSubsetFonts() const { return read<bool>(fSettings, "SubsetFonts"_key); }
// Stored as given, with no limit to a percentage range. SubsetFonts is a separate key and is not
// touched.
void CommonSettingsHelper::SetMaxSubsetPct(std::int32_t value) { write(fSettings, "MaxSubsetPct"_key, value); }
std::int32_t CommonSettingsHelper::GetMaxSubsetPct() const { return read<std::int32_t>(fSettings, "MaxSubsetPct"_key); }
void CommonSettingsHelper::SetPreserveOPIComments(bool value) { write(fSettings, "PreserveOPIComments"_key, value); }
bool CommonSettingsHelper::GetPreserveOPIComments() const { return read<bool>(fSettings, "PreserveOPIComments"_key); }
// SetCompressionEnabled also writes this key, but only for levels above 1.4.
void CommonSettingsHelper::SetCompressObjects(const CVUSKStringAtom& name) {
    write(fSettings, "CompressObjects"_key, name);
}
CVUSKStringAtom CommonSettingsHelper::GetCompressObjects() const {
    return read<CVUSKStringAtom>(fSettings, "CompressObjects"_key);
}
void CommonSettingsHelper::SetCompressPages(bool value) { write(fSettings, "CompressPages"_key, value); }
bool CommonSettingsHelper::GetCompressPages() const { return read<bool>(fSettings, "CompressPages"_key); }
// Resolutions are whole numbers and are not checked for range. Colour, grey and mono images have
// separate keys, so a change meant for all images takes three calls.
void CommonSettingsHelper::SetColorImageResolution(std::int32_t value) {
    write(fSettings, "ColorImageResolution"_key, value);
}
std::int32_t CommonSettingsHelper::GetColorImageResolution() const {
    return read<std::int32_t>(fSettings, "ColorImageResolution"_key);
}
void CommonSettingsHelper::SetGrayImageResolution(std::int32_t value) {
    write(fSettings, "GrayImageResolution"_key, value);
}
std::int32_t CommonSettingsHelper::GetGrayImageResolution() const {
    return read<std::int32_t>(fSettings, "GrayImageResolution"_key);
}
void CommonSettingsHelper::SetMonoImageResolution(std::int32_t value) {
    write(fSettings, "MonoImageResolution"_key, value);
}
std::int32_t CommonSettingsHelper::GetMonoImageResolution() const {
    return read<std::int32_t>(fSettings, "MonoImageResolution"_key);
}
// A threshold is a float, unlike the resolution it goes with, and has to be read with GetFloat to
// keep its fraction.
void CommonSettingsHelper::SetColorImageDownsampleThreshold(float value) {
    write(fSettings, "ColorImageDownsampleThreshold"_key, value);
}
float CommonSettingsHelper::GetColorImageDownsampleThreshold() const {
    return read<float>(fSettings, "ColorImageDownsampleThreshold"_key);
}
void CommonSettingsHelper::SetGrayImageDownsampleThreshold(float value) {
    write(fSettings, "GrayImageDownsampleThreshold"_key, value);
}
float CommonSettingsHelper::GetGrayImageDownsampleThreshold() const {
    return read<float>(fSettings, "GrayImageDownsampleThreshold"_key);
}
void CommonSettingsHelper::SetMonoImageDownsampleThreshold(float value) {
    write(fSettings, "MonoImageDownsampleThreshold"_key, value);
}
float CommonSettingsHelper::GetMonoImageDownsampleThreshold() const {
    return read<float>(fSettings, "MonoImageDownsampleThreshold"_key);
}
// Set the level before SetCompressionEnabled, because the level picks the key. With compression
// switched on at 1.4, CompressPages is true; after a change to 1.5, GetCompressionEnabled looks at
// CompressObjects instead, which that call never wrote.
void CommonSettingsHelper::SetCompatibilityLevel(float value) { write(fSettings, "CompatibilityLevel"_key, value); }
float CommonSettingsHelper::GetCompatibilityLevel() const { return read<float>(fSettings, "CompatibilityLevel"_key); }
void CommonSettingsHelper::SetHWResolution(std::int32_t value) { write(fSettings, "HWResolution"_key, value); }
std::int32_t CommonSettingsHelper::GetHWResolution() const { return read<std::int32_t>(fSettings, "HWResolution"_key); }
void CommonSettingsHelper::SetPDFXOutputCondition(const CNUBObject& text) {
    write(fSettings, "PDFXOutputCondition"_key, text);
}
CNUBObject CommonSettingsHelper::GetPDFXOutputCondition() const {
    return read<CNUBObject>(fSettings, "PDFXOutputCondition"_key);
}
// A plain write, with no derivation, because deriveCondition itself calls this setter to store its
// result.
void CommonSettingsHelper::SetPDFXRegistryName(const CNUBObject& text) {
    write(fSettings, "PDFXRegistryName"_key, text);
}
CNUBObject CommonSettingsHelper::GetPDFXRegistryName() const {
    return read<CNUBObject>(fSettings, "PDFXRegistryName"_key);
}
// The setter is kept with the output-intent code, since a new profile also affects the identifier
// and the registry name. Writing the key directly would leave those two describing the old
// profile.
CNUBObject CommonSettingsHelper::GetPDFXOutputIntentProfile() const {
    return read<CNUBObject>(fSettings, "PDFXOutputIntentProfile"_key);
}
void CommonSettingsHelper::SetPDFXOutputConditionIdentifier(const CNUBObject& text) {
    write(fSettings, "PDFXOutputConditionIdentifier"_key, text);
}
CNUBObject CommonSettingsHelper::GetPDFXOutputConditionIdentifier() const {
    return read<CNUBObject>(fSettings, "PDFXOutputConditionIdentifier"_key);
}
void CommonSettingsHelper::SetExportLayers(const CVUSKStringAtom& name) { write(fSettings, "ExportLayers"_key, name); }
CVUSKStringAtom CommonSettingsHelper::GetExportLayers() const {
    return read<CVUSKStringAtom>(fSettings, "ExportLayers"_key);
}

// Only the key that fits the level is written; the other keeps its value. At 1.4, on means
// CompressPages is true; at 1.5, it means CompressObjects is Tags.
void CommonSettingsHelper::SetCompressionEnabled(bool on) {
    if (GetCompatibilityLevel() > kLastLevelWithoutObjectStreams) {
        SetCompressObjects(on ? "Tags" : "Off");
    } else {
        SetCompressPages(on);
    }
}

bool CommonSettingsHelper::GetCompressionEnabled() const {
    // Any name other than Off counts as on, so a value that SetCompressionEnabled does not write
    // itself is still recognised.
    return GetCompatibilityLevel() > kLastLevelWithoutObjectStreams ? GetCompressObjects().view() != "Off"
                                                                    : GetCompressPages();
}

void CommonSettingsHelper::SetCheckCompliance(const CVUSKStringAtom& standard) {
    const CNUBString name(standard ? standard.c_str() : "");
    if (const CNUBArray standards = fSettings.GetArray("CheckCompliance"_key)) {
        // Only the first element is replaced; further standards in the array stay.
        standards.SetAt(0, name);
    } else {
        // Left alone, the standard would be stored nowhere, and read back as the one before.
        fSettings.Put("CheckCompliance"_key, CNUBArray::New({name}));
    }
    // The older flags are brought into line only where they already exist, and are not added.
    // Choosing PDFX1a:2001 makes the first true and the second false; None makes both false. The
    // match is on the whole name, year included.
    if (fSettings.HasKey("PDFX1aCheck"_key)) write(fSettings, "PDFX1aCheck"_key, standard == "PDFX1a:2001"_value);
    if (fSettings.HasKey("PDFX3Check"_key)) write(fSettings, "PDFX3Check"_key, standard == "PDFX3:2002"_value);
}

CVUSKStringAtom CommonSettingsHelper::GetCheckCompliance() const {
    // The standard may be stored as an array, whose first element counts, or as a bare value. The
    // older flags are asked only when neither is there.
    if (const CNUBObject stored = fSettings.Get("CheckCompliance"_key, kNoError)) {
        const CNUBArray standards(stored, kNoError);
        return CNUBString(standards ? standards.GetAt(0) : stored).Get();
    }
    if (fSettings.HasKey("PDFX1aCheck"_key))
        return GetSettingBool(fSettings, "PDFX1aCheck"_key) ? "PDFX1a:2001"_value : "None"_value;
    if (GetSettingBool(fSettings, "PDFX3Check"_key)) return "PDFX3:2002"_value;
    return "None"_value;
}

void CommonSettingsHelper::SetDescription(const CNUBObject& text, SettingsLanguageCode language) {
    // A new dictionary replaces the old one, so descriptions in other languages are dropped and
    // cannot contradict the new text.
    const CNUBDictPlus description;
    SetSettingString(description, languageKey(language), text);
    fSettings.Put("Description"_key, description);
}

CNUBObject CommonSettingsHelper::GetDescription(SettingsLanguageCode language) const {
    const CNUBDictPlus description(fSettings.GetDict("Description"_key));
    if (const auto languages = description.Keys(); !languages.empty()) {
        // Tries the wanted language, then ENU, then the first language stored. The loop holds
        // addresses, so the keys must outlive it; the emptiness check above makes front() valid.
        for (const auto* key : {&languageKey(language), &"ENU"_key, &languages.front()}) {
            if (CNUBObject text = GetSettingString(description, *key)) return text;
        }
    }
    // Callers get an empty text object rather than null when no description is found.
    return CNUBBinData(kJoboptionsUnicodeString, {});
}

}  // namespace vorn::NUBHelpers
