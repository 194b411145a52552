// The names of the job options, interned once. "Optimize"_key and "UseName"_value are their atoms: the position is
// found while compiling, so a misspelled name does not build and no access interns anything.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "binding/atom.h"

namespace vorn::NUBHelpers {

// Positions are fixed: 12 has no name, and 125 repeats 5.
// clang-format off
inline constexpr auto kKeyNames = std::to_array<std::string_view>({
    "Halvorum", "Tenvry", "QMandVQPrivate", "Morvex", "Sprenn", "EmbedJobOptions", "DoThumbnails", "AsReaderSpreads",
    "Optimize", "EmbedAllFonts", "SubsetFonts", "MaxSubsetPct", "", "IncludeProfiles", "PreserveOPIComments",
    "CompressPages", "CompressObjects", "DownsampleColorImages", "ColorImageDownsampleType", "DownsampleGrayImages",
    "GrayImageDownsampleType", "DownsampleMonoImages", "MonoImageDownsampleType", "JPEG", "JPEG2000",
    "EncodeColorImages", "ColorImageFilter", "AutoFilterColorImages", "ColorImageDict", "ColorACSImageDict",
    "JPEG2000ColorImageDict", "JPEG2000ColorACSImageDict", "ColorImageAutoFilterStrategy", "EncodeGrayImages",
    "GrayImageFilter", "AutoFilterGrayImages", "GrayImageDict", "GrayACSImageDict", "JPEG2000GrayImageDict",
    "JPEG2000GrayACSImageDict", "GrayImageAutoFilterStrategy", "EncodeMonoImages", "MonoImageFilter", "MonoImageDict",
    "DCTEncode", "FlateEncode", "JPXEncode", "CCITTFaxEncode", "RunLengthEncode", "QFactor", "Quality",
    "ColorImageDownsampleThreshold", "GrayImageDownsampleThreshold", "MonoImageDownsampleThreshold",
    "CompatibilityLevel", "CheckCompliance", "PDFX1aCheck", "PDFX3Check", "HWResolution", "PDFXOutputCondition",
    "PDFXOutputConditionIdentifier", "PDFXRegistryName", "PDFXTrapped", "PDFXCompliantPDFOnly",
    "PDFXOutputIntentProfile", "ColorConversionStrategy", "ColorSettingsFile", "sRGBProfile", "CalGrayProfile",
    "CalRGBProfile", "CalCMYKProfile", "ENU", "DAN", "DEU", "ESP", "FRA", "ITA", "JPN", "NLD", "NOR", "PTB", "SUO",
    "SVE", "CHS", "CHT", "KOR", "CZE", "POL", "GRE", "HUN", "RUS", "TUR", "ARA", "HEB", "RUM", "UKR", "SKY", "HRV",
    "SLV", "LVI", "LTH", "ETI", "BGR", "MEA", "MEH", "NAF", "Description", "HSamples", "VSamples", "TileWidth",
    "TileHeight", "Namespace", "OtherNamespaces", "LocalMarks", "SyntaxErrors", "CatastrophicErrors", "OverrideErrors",
    "IgnoreErrors", "WarningID", "Params", "EmbedOpenType", "CropGrayImages", "CropMonoImages", "CropColorImages",
    "CannotEmbedFontPolicy", "EmbedJobOptions", "ConvertImagesToIndexed", "CreateJDFFile", "PreserveOverprintSettings",
    "DetectCurves", "PreserveFlatness", "ColorImageMinResolutionPolicy", "GrayImageMinResolutionPolicy",
    "MonoImageMinResolutionPolicy", "BleedOffset", "AddBleedMarks", "AddCropMarks", "AddRegMarks", "AddColorBars",
    "AddPageInfo", "MarksOffset", "MarksWeight", "PageMarksFile", "PageMarksFileName", "FlattenerPreset",
    "ConvertColors", "DestinationProfileSelector", "DestinationProfileName", "PDFXOutputIntentProfileSelector",
    "PDFXOutputConditionSelector", "PDFXRegistrySelector", "UntaggedCMYKHandling", "UntaggedRGBHandling", "PresetName",
    "PresetSelector", "RasterVectorBalance", "LineArtTextResolution", "GradientResolution", "ConvertTextToOutlines",
    "ConvertStrokesToOutlines", "ClipComplexRegions", "GenerateStructure", "PreserveEditing", "Downsample16BitImages",
    "OmitPlacedPDF", "OmitPlacedEPS", "OmitPlacedBitmaps", "ColorImageResolution", "GrayImageResolution",
    "MonoImageResolution", "ErrorControl", "CropImagesToFrames", "IncludeHyperlinks", "FlattenerIgnoreSpreadOverrides",
    "IncludeBookmarks", "IncludeNonPrinting", "IncludeGuidesGrids", "IncludeInteractive", "IncludeLayers",
    "ExportLayers", "IncludeSlug", "UseDocumentBleed", "MultimediaHandling", "SimulateOverprint", "MarginOffset",
    "MetricPageSize", "MetricUnit", "PageOrientation", "HonorBaseURL", "HonorRolloverEffect", "FormElements",
    "TreatColorsAs", "UseEmbeddedProfiles", "ShrinkContent", "OpenZoomToHTMLFontSize", "IgnoreHTMLPageBreaks",
    "AllowTableBreaks", "AllowImageBreaks", "RemoveBackground", "IncludeHeaderFooter", "ExpandPage", "MobileCompatible",
    "MetadataTitle", "MetadataAuthor", "MetadataSubject", "MetadataKeywords", "UseHTMLTitleAsMetadata",
});

// A name's place in this list is its index in the value table. Code built against a different
// order would read the wrong atom, so whatever uses the literals must be rebuilt after a change
// here, and the count in the static_assert below adjusted.
inline constexpr auto kValueNames = std::to_array<std::string_view>({
    "LeaveUntagged", "UseDocumentProfile", "RepurposeToRGB", "RepurposeToCMYK", "ConvertToCMYK", "ConvertToRGB",
    "NoConversion", "Warning", "WarnAndContinue", "CancelJob", "OK", "PDFX3:2003", "PDFX3:2002", "PDFX1a:2001",
    "PDFX1a:2003", "PDFX4:2007", "None", "UseDeviceIndependentColorForImages", "LeaveColorUnchanged",
    "sRGB IEC61966-2.1", "CMYK", "DocumentCMYK", "DocumentRGB", "WorkingCMYK", "WorkingRGB", "UseName", "RomanDefault",
    "JapaneseWithCircle", "JapaneseNoCircle", "HighResolution", "MediumResolution", "LowResolution",
});
// clang-format on

static_assert(kKeyNames.size() == 207 && kValueNames.size() == 32);

// Keeps one atom for each name, at the same index as the name. The list is a template argument, so
// keys and values get separate types, each with its own entries and its own filled flag. Init has
// to come before lookups, and Release returns the table to its first state.
template <const auto& Names>
class AtomTable {
public:
    virtual ~AtomTable() = default;

    // A name that cannot be interned leaves its entry empty.
    virtual bool Init() {
        // Makes a repeated call harmless: the entries are interned once until Release clears the
        // flag.
        if (fFilled) return true;
        for (std::size_t i = 0; i < Names.size(); ++i) {
            // The unnamed position keeps its empty atom, so later positions do not shift. Passing
            // data() without a length works because the names are string literals, which end in a
            // null; a string_view alone does not promise that.
            if (!Names[i].empty()) fEntries[i] = Names[i].data();
        }
        // Set even if a name could not be interned, so Init does not try that name again before a
        // Release.
        fFilled = true;
        return true;
    }

    virtual void Release() {
        // The array itself stays, so references handed out earlier still point at an entry, but
        // they now read an empty atom.
        fEntries.fill({});
        fFilled = false;
    }

    // There is no range check, as the literals pass an index that positionOf has found in the same
    // list. The reference points into the table, not at a copy.
    const CVUSKStringAtom& operator[](std::size_t position) const { return fEntries[position]; }

    // Runs only while compiling. Past the end, at() would throw, which is not allowed in a
    // constant expression, and that is what stops the build for an unknown name. The first match
    // wins: "Optimize" gives 8, and "EmbedJobOptions" gives 5, never 125.
    static consteval std::size_t positionOf(std::string_view name) {
        std::size_t position = 0;
        while (Names.at(position) != name) ++position;
        return position;
    }

private:
    bool fFilled = false;
    // Default-made atoms until Init, and again after Release.
    std::array<CVUSKStringAtom, Names.size()> fEntries;
};

using JobOptionsParser_keys = AtomTable<kKeyNames>;
using JobOptionsParser_values = AtomTable<kValueNames>;

// Both return the same table on each call, the one that InitSettingsAtoms fills.
JobOptionsParser_keys& settingsKeys();
JobOptionsParser_values& settingsValues();

// The text is a template argument, which lets positionOf take it as a constant. At run time only
// the call for the table and one indexed read remain.
template <InterfaceName Name>
const CVUSKStringAtom& operator""_key() {
    return settingsKeys()[JobOptionsParser_keys::positionOf(Name.text)];
}

// Searches the value list only, so a name has to be used with the suffix of its own list:
// "None"_value builds, "None"_key does not.
template <InterfaceName Name>
const CVUSKStringAtom& operator""_value() {
    return settingsValues()[JobOptionsParser_values::positionOf(Name.text)];
}

// Compares from left to right and stops at the first match; without candidates the answer is
// false. Candidates may be atoms or plain text, as long as an atom can be compared with them.
template <class... Candidates>
bool isAnyOf(const CVUSKStringAtom& name, const Candidates&... candidates) {
    return ((name == candidates) || ...);
}

// Accepts both editions, so a rule for PDF/X-1a need not name the year.
inline bool isPDFX1a(const CVUSKStringAtom& standard) {
    return isAnyOf(standard, "PDFX1a:2001"_value, "PDFX1a:2003"_value);
}

// Shares no value with isPDFX1a, and "None" is in neither, so a setting without a standard fails
// both tests.
inline bool isPDFX3Or4(const CVUSKStringAtom& standard) {
    return isAnyOf(standard, "PDFX3:2002"_value, "PDFX3:2003"_value, "PDFX4:2007"_value);
}

// 1 (ENU) to 35 (NAF), in the order of the schema. Any other code stands for ENU.
using SettingsLanguageCode = std::int32_t;
// The reference points into the key table, so it reads an empty atom before InitSettingsAtoms and
// after ReleaseSettingsAtoms.
const CVUSKStringAtom& languageKey(SettingsLanguageCode language);

}  // namespace vorn::NUBHelpers
