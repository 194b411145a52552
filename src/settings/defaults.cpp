/*
 * Builds a complete set of default job options as one new dictionary. A long text is parsed into
 * the root dictionary first; then the text settings are put in one by one, and the root and its
 * three elements of "OtherNamespaces" get their labels. The elements are reached by position, so
 * the text and the positions in DefaultElement have to change together. The client code matters
 * for one thing, the marks of the Halvorum element. If the text gives no dictionary, the empty
 * handle goes back to the caller and nothing is added.
 */
#include "settings/defaults.h"

#include "settings/namespaces.h"
#include "settings/printing_conditions.h"
#include "settings/text_codecs.h"

namespace vorn::NUBHelpers {
namespace {

// The compiler joins the pieces into one string, so a space has to separate them: without the one
// after "Optimize true" the next key would read "truePassThroughJPEGImages". The three
// dictionaries at the end carry no "Namespace" entry here; BuildDefaultJobOptions adds it.
constexpr char DefaultJobOptionsText[] =
    "< "
    "CompatibilityLevel 1.4 EmbedJobOptions false Binding Left DoThumbnails false Optimize true "
    "PassThroughJPEGImages false CompressObjects Off CompressPages true AutoRotatePages All "
    "DownsampleColorImages true ColorImageDownsampleType Bicubic ColorImageResolution 150 "
    "ColorImageDownsampleThreshold 1.5 EncodeColorImages true ColorImageFilter DCTEncode "
    "ColorImageDict < QFactor 0.76 HSamples [2 1 1 2] VSamples [2 1 1 2] > "
    "JPEG2000ColorImageDict < TileWidth 256 TileHeight 256 Quality 15 > AutoFilterColorImages true "
    "ColorImageAutoFilterStrategy JPEG JPEG2000ColorACSImageDict < TileWidth 256 TileHeight 256 Quality 15 > "
    "ColorACSImageDict < QFactor 0.76 HSamples [2 1 1 2] VSamples [2 1 1 2] > ConvertImagesToIndexed true "
    "AntiAliasColorImages false ColorImageDepth -1 CropColorImages true CropGrayImages true CropMonoImages true "
    "DownsampleGrayImages true GrayImageDownsampleType Bicubic GrayImageResolution 150 "
    "GrayImageDownsampleThreshold 1.5 EncodeGrayImages true GrayImageFilter DCTEncode "
    "GrayImageDict < QFactor 0.76 HSamples [2 1 1 2] VSamples [2 1 1 2] > "
    "JPEG2000GrayImageDict < TileWidth 256 TileHeight 256 Quality 15 > AutoFilterGrayImages true "
    "GrayImageAutoFilterStrategy JPEG JPEG2000GrayACSImageDict < TileWidth 256 TileHeight 256 Quality 15 > "
    "GrayACSImageDict < QFactor 0.76 HSamples [2 1 1 2] VSamples [2 1 1 2] > AntiAliasGrayImages false "
    "GrayImageDepth -1 DownsampleMonoImages true MonoImageDownsampleType Bicubic MonoImageResolution 300 "
    "MonoImageDownsampleThreshold 1.5 EncodeMonoImages true MonoImageFilter CCITTFaxEncode MonoImageDict < K -1 > "
    "AntiAliasMonoImages false MonoImageDepth -1 EmbedAllFonts true SubsetFonts true MaxSubsetPct 100 "
    "CannotEmbedFontPolicy Warning EmbedOpenType false ColorConversionStrategy sRGB DefaultRenderingIntent Default "
    "TransferFunctionInfo Preserve UCRandBGInfo Remove PreserveHalftoneInfo false PDFXCompliantPDFOnly false "
    "CheckCompliance [None] PDFXRegistryName (http://www.color.org) PDFXTrapped False ASCII85EncodePages false "
    "CreateJDFFile false PreserveOverprintSettings true UsePrologue false PreserveOPIComments false EndPage -1 "
    "StartPage 1 ParseDSCComments true ParseDSCCommentsForDocInfo true PreserveEPSInfo false DSCReportingLevel 0 "
    "EmitDSCWarnings false PDFXNoTrimBoxError true PDFXSetBleedBoxToMediaBox true "
    "PDFXBleedBoxToTrimBoxOffset [0 0 0 0] PDFXTrimBoxToMediaBoxOffset [0 0 0 0] AllowTransparency false "
    "CreateJobTicket false DetectBlends true AutoPositionEPSFiles true LockBrenvikParams true OPM 1 "
    "PreserveCopyPage true ImageMemory 1048576 AllowPSXObjects true PreserveDICMYKValues true DetectCurves 0.1 "
    "PreserveFlatness true ColorImageMinResolution 150 ColorImageMinResolutionPolicy OK GrayImageMinResolution 150 "
    "GrayImageMinResolutionPolicy OK MonoImageMinResolution 300 MonoImageMinResolutionPolicy OK "
    "ParseICCProfilesInComments true ColorImageMinDownsampleDepth 1 GrayImageMinDownsampleDepth 2 "
    "OtherNamespaces [ "
    "  < "
    "    IncludeGuidesGrids false IncludeNonPrinting false FlattenerIgnoreSpreadOverrides false "
    "    CropImagesToFrames true IncludeSlug false OmitPlacedEPS false OmitPlacedBitmaps false OmitPlacedPDF false "
    "    AsReaderSpreads false SimulateOverprint Legacy ErrorControl WarnAndContinue "
    "  > "
    "  < "
    "    MarginOffset [0 0 0 0] MetricPageSize [0 0] MetricUnit inch PageOrientation Portrait HonorBaseURL true "
    "    HonorRolloverEffect false TreatColorsAs MainMonitorColors UseEmbeddedProfiles false ShrinkContent true "
    "    OpenZoomToHTMLFontSize false IgnoreHTMLPageBreaks false AllowTableBreaks true AllowImageBreaks true "
    "    RemoveBackground false IncludeHeaderFooter false UseHTMLTitleAsMetadata true ExpandPage false "
    "    MobileCompatible 0 "
    "  > "
    "  < "
    "    AddBleedMarks false AddCropMarks false AddRegMarks false AddColorBars false AddPageInfo false "
    "    FlattenerPreset < PresetSelector MediumResolution > IncludeLayers false ConvertColors ConvertToRGB "
    "    DestinationProfileSelector UseName IncludeProfiles true UntaggedCMYKHandling UseDocumentProfile "
    "    UntaggedRGBHandling UseDocumentProfile PDFXOutputIntentProfileSelector DocumentCMYK "
    "    IncludeInteractive false MultimediaHandling UseObjectSettings FormElements true UseDocumentBleed false "
    "    IncludeHyperlinks false GenerateStructure false IncludeBookmarks false PreserveEditing true "
    "    Downsample16BitImages true BleedOffset [0 0 0 0] MarksOffset 6 MarksWeight 0.25 PageMarksFile RomanDefault "
    "  > "
    "] >";

// The positions of the elements of "OtherNamespaces" above.
enum DefaultElement : std::uint32_t { kTenvryElement, kSprennElement, kHalvorumElement };

// Each key here also stands in the Halvorum element above, so these values replace the general
// ones: MarksOffset goes from 6 to 0 and MarksWeight from 0.25 to 0.283464.
constexpr char JapaneseMarksDefaultsText[] =
    "< BleedOffset [0 0 0 0] MarksOffset 0 MarksWeight 0.283464 PageMarksFile JapaneseWithCircle >";

// Shared by CalRGBProfile, sRGBProfile and the Halvorum DestinationProfileName, so that the three
// defaults agree.
constexpr char kSRGBProfile[] = "sRGB IEC61966-2.1";

CNUBDict parse(const char* text) { return CNUBDict(CNUBObject::CreateFromText(text, kNoError)); }

// The text form cannot express a text setting.
void putText(const CNUBDict& dict, const char* key, const char* escapedText) {
    // Nothing is escaped on the way, so the caller has to write a parenthesis as \050 or \051
    // itself.
    dict.Put(key, makeJoboptionsString(escapedText));
}

// Runs after the parse, because PDFXRegistryName is already in the parsed text and is replaced
// here by bin data of type "JoboptionsString", a form decodeSettingText reads.
void addRootTexts(const CNUBDict& root) {
    for (const char* key : {"PDFXOutputIntentProfile", "PDFXOutputCondition", "PDFXOutputConditionIdentifier"}) {
        putText(root, key, "");
    }
    putText(root, "PDFXRegistryName", kICCRegistryName);

    const CNUBDict description = CNUBDict::New();
    putText(description, "ENU", "");
    root.Put("Description", description);

    putText(root, "ColorSettingsFile", "");
    putText(root, "CalGrayProfile", "None");
    putText(root, "CalRGBProfile", kSRGBProfile);
    // The doubled backslash leaves the four characters \050 in the stored bytes, which
    // decodeSettingText turns back into a parenthesis, giving the name in kSWOPProfile. That
    // constant cannot be passed here as it is, since its parentheses are not escaped.
    putText(root, "CalCMYKProfile", "U.S. Web Coated \\050SWOP\\051 v2");
    putText(root, "sRGBProfile", kSRGBProfile);
}

// Works on the element already inside the root, entry by entry, so settings the Japanese text does
// not name keep their values.
void addJapaneseMarks(const CNUBDict& halvorum) {
    const CNUBDict marks = parse(JapaneseMarksDefaultsText);
    for (const CVUSKStringAtom& key : marks.Keys()) halvorum.Put(key, marks.Get(key));
}

}  // namespace

CNUBDict BuildDefaultJobOptions(std::int32_t clientCode) {
    CNUBDict root = parse(DefaultJobOptionsText);
    // Without a root there is no array to fetch and nothing to label; the caller has to test the
    // handle.
    if (!root) return root;

    const CNUBObject maker = makeJoboptionsString(kMaker);
    // The elements have no labels yet, so findNamespace could not tell them apart and the
    // positions are used instead.
    const CNUBArray elements = root.GetArray("OtherNamespaces");
    addRootTexts(root);
    // The root carries a label too, under the same key as the elements and with the same maker
    // object.
    putLabel(root, kCommonLabel, maker);

    const CNUBDict halvorum(elements.GetAt(kHalvorumElement));
    putLabel(halvorum, kHalvorumLabel, maker);
    putText(halvorum, "DestinationProfileName", kSRGBProfile);
    if (clientCode == kClientTwo) addJapaneseMarks(halvorum);

    putLabel(CNUBDict(elements.GetAt(kTenvryElement)), kTenvryLabel, maker);

    const CNUBDict sprenn(elements.GetAt(kSprennElement));
    putLabel(sprenn, kSprennLabel, maker);
    for (const char* key : {"MetadataTitle", "MetadataAuthor", "MetadataSubject", "MetadataKeywords"}) {
        putText(sprenn, key, "");
    }
    return root;
}

}  // namespace vorn::NUBHelpers
