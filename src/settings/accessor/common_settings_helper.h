#pragma once

#include <cstdint>
#include <span>

#include "binding/objects/colour_engine.h"
#include "binding/objects/dict_plus.h"
#include "settings/accessor/codes.h"
#include "settings/client_codes.h"
#include "settings/vocabulary.h"

namespace vorn::NUBHelpers {

struct ValidationRequest;

// Typed access to one settings dictionary. The dictionary stays the caller's and is changed in place. Nothing throws: a
// missing or mistyped setting reads as false, zero, the empty atom or the empty handle. A text is a string object of
// either kind. The virtual operations stand in a fixed order.
class CommonSettingsHelper : public CNUBDictPlus {
public:
    // Over the defaults.
    CommonSettingsHelper();
    // Over the settings as they are, without `Init`.
    explicit CommonSettingsHelper(const CNUBObject& settings);
    // Runs `Init`, with no document profiles.
    CommonSettingsHelper(const CNUBObject& settings, const CNUBObject& sRGBProfile,
                         const CNUBObject& workingGrayProfile, const CNUBObject& workingRGBProfile,
                         const CNUBObject& workingCMYKProfile, std::int32_t clientCode);
    ~CommonSettingsHelper() override = default;

    // Upgrades the settings, merges the defaults under them and brings the colour keys in line with the strategy. True
    // when that changed them. Profile names may be strings, or text settings as a dictionary stores them.
    virtual bool Init(const CNUBObject& sRGBProfile, const CNUBObject& workingGrayProfile,
                      const CNUBObject& workingRGBProfile, const CNUBObject& workingCMYKProfile,
                      const CNUBObject& documentGrayProfile, const CNUBObject& documentRGBProfile,
                      const CNUBObject& documentCMYKProfile, std::int32_t clientCode);

    // General settings, fonts and compression.
    virtual bool GetEmbedJobOptions() const;
    virtual void SetEmbedJobOptions(bool value);
    virtual bool GetDoThumbnails() const;
    virtual void SetDoThumbnails(bool value);
    virtual bool GetOptimize() const;
    virtual void SetOptimize(bool value);
    virtual void SetEmbedAllFonts(bool value);
    virtual bool GetEmbedAllFonts() const;
    virtual void SetSubsetFonts(bool value);
    virtual bool GetSubsetFonts() const;
    virtual void SetMaxSubsetPct(std::int32_t value);
    virtual std::int32_t GetMaxSubsetPct() const;
    virtual void SetPreserveOPIComments(bool value);
    virtual bool GetPreserveOPIComments() const;
    // Object compression above PDF 1.4, page compression up to it.
    virtual void SetCompressionEnabled(bool on);
    virtual bool GetCompressionEnabled() const;
    virtual void SetCompressObjects(const CVUSKStringAtom& name);
    virtual CVUSKStringAtom GetCompressObjects() const;
    virtual void SetCompressPages(bool value);
    virtual bool GetCompressPages() const;

    // Images. The downsampling method is "None" exactly when downsampling is off.
    virtual void SetDownsampleColorImages(const CVUSKStringAtom& method);
    virtual CVUSKStringAtom GetDownsampleColorImages() const;
    virtual void SetDownsampleGrayImages(const CVUSKStringAtom& method);
    virtual CVUSKStringAtom GetDownsampleGrayImages() const;
    virtual void SetDownsampleMonoImages(const CVUSKStringAtom& method);
    virtual CVUSKStringAtom GetDownsampleMonoImages() const;
    virtual void SetColorImageResolution(std::int32_t value);
    virtual std::int32_t GetColorImageResolution() const;
    virtual void SetGrayImageResolution(std::int32_t value);
    virtual std::int32_t GetGrayImageResolution() const;
    virtual void SetMonoImageResolution(std::int32_t value);
    virtual std::int32_t GetMonoImageResolution() const;
    virtual void SetColorImageCompression(ImageCompressionCode code, std::int32_t tileSize);
    virtual ImageCompressionCode GetColorImageCompression() const;
    virtual void SetGrayImageCompression(ImageCompressionCode code, std::int32_t tileSize);
    virtual ImageCompressionCode GetGrayImageCompression() const;
    virtual void SetMonoImageCompression(ImageCompressionCode code, std::int32_t tileSize);
    virtual ImageCompressionCode GetMonoImageCompression() const;
    virtual std::int32_t GetJPEG2000TileSize(ImageCompressionCode code, bool color) const;
    virtual void SetJPEG2000TileSize(ImageCompressionCode code, bool color, std::int32_t tileSize);
    virtual void SetColorImageDownsampleThreshold(float value);
    virtual float GetColorImageDownsampleThreshold() const;
    virtual void SetGrayImageDownsampleThreshold(float value);
    virtual float GetGrayImageDownsampleThreshold() const;
    virtual void SetMonoImageDownsampleThreshold(float value);
    virtual float GetMonoImageDownsampleThreshold() const;

    // Setting a description drops those of all other languages.
    virtual void SetDescription(const CNUBObject& text, SettingsLanguageCode language);
    virtual CNUBObject GetDescription(SettingsLanguageCode language) const;

    // Version, standard and printing condition.
    virtual void SetCompatibilityLevel(float value);
    virtual float GetCompatibilityLevel() const;
    // The standard goes into the first element of "CheckCompliance", or into a new array when there is none; the older
    // flags are changed only where they are present. Without the array, a present "PDFX1aCheck" alone decides.
    virtual void SetCheckCompliance(const CVUSKStringAtom& standard);
    virtual CVUSKStringAtom GetCheckCompliance() const;
    virtual void SetHWResolution(std::int32_t value);
    virtual std::int32_t GetHWResolution() const;
    virtual void SetPDFXOutputCondition(const CNUBObject& text);
    virtual CNUBObject GetPDFXOutputCondition() const;
    virtual void SetPDFXRegistryName(const CNUBObject& text);
    virtual CNUBObject GetPDFXRegistryName() const;
    virtual CNUBObject GetEffectivePDFXRegistryName() const;
    virtual CNUBObject GetPDFXOutputIntentProfile() const;
    virtual void SetPDFXOutputConditionIdentifier(const CNUBObject& text);
    virtual CNUBObject GetEffectivePDFXOutputConditionIdentifier() const;
    virtual CNUBObject GetPDFXOutputConditionIdentifier() const;

    // Runs the `ValidationPass`es of `checkMask` and lets those of `fixMask` repair. The result has an array of
    // warnings for each pass that found any. `changed` may be null.
    virtual CNUBDict Validate(bool colorChecks, std::int32_t documentColorModel, bool documentHasProfiles,
                              std::int32_t clientCode, std::uint32_t checkMask, std::uint32_t fixMask, bool* changed);

    // Printer's marks and flattening.
    virtual void SetBleedOffset(std::span<const float, 4> values);
    virtual void GetBleedOffset(std::span<float, 4> values) const;
    virtual void SetAddBleedMarks(bool value);
    virtual bool GetAddBleedMarks() const;
    virtual void SetAddCropMarks(bool value);
    virtual bool GetAddCropMarks() const;
    virtual void SetAddRegMarks(bool value);
    virtual bool GetAddRegMarks() const;
    virtual void SetAddColorBars(bool value);
    virtual bool GetAddColorBars() const;
    virtual void SetAddPageInfo(bool value);
    virtual bool GetAddPageInfo() const;
    virtual void SetMarksOffset(float value);
    virtual float GetMarksOffset() const;
    virtual void SetMarksWeight(float value);
    virtual float GetMarksWeight() const;
    virtual void SetPageMarksFile(const CVUSKStringAtom& name);
    virtual CVUSKStringAtom GetPageMarksFile() const;
    virtual void SetPageMarksFileName(const CNUBObject& text);
    virtual CNUBObject GetPageMarksFileName() const;
    virtual void SetFlattenerPreset(const CNUBDict& preset);
    virtual CNUBDict GetFlattenerPreset() const;

    // Colour. With `resolve`, a selector other than "UseName" supplies the name.
    virtual void SetColorConversionMode(ColorConversionMode mode);
    virtual void SetConvertColors(const CVUSKStringAtom& conversion);
    virtual CVUSKStringAtom GetConvertColors() const;
    virtual ColorConversionMode GetColorConversionMode() const;
    virtual void SetDestinationProfile(const CVUSKStringAtom& selector, const CNUBObject& name, bool resolve);
    virtual CVUSKStringAtom GetDestinationProfileSelector() const;
    virtual CNUBObject GetDestinationProfileName() const;
    virtual CNUBObject GetEffectiveDestinationProfile() const;
    virtual void SetPDFXOutputIntent(const CVUSKStringAtom& selector, const CNUBObject& name, bool resolve);
    virtual CVUSKStringAtom GetPDFXOutputIntentProfileSelector() const;
    virtual CNUBObject GetEffectivePDFXOutputIntentProfile() const;
    virtual void SetIncludeLayers(bool value);
    virtual bool GetIncludeLayers() const;
    virtual void SetUntaggedCMYKHandling(const CVUSKStringAtom& name);
    virtual CVUSKStringAtom GetUntaggedCMYKHandling() const;
    virtual void SetUntaggedRGBHandling(const CVUSKStringAtom& name);
    virtual CVUSKStringAtom GetUntaggedRGBHandling() const;
    virtual void SetIncludeProfiles(bool value);
    virtual bool GetIncludeProfiles() const;
    virtual void SetColorManagementPolicy(ColorManagementPolicy policy);
    virtual ColorManagementPolicy GetColorManagementPolicy() const;

    // What goes into the output.
    virtual void SetAsReaderSpreads(bool value);
    virtual bool GetAsReaderSpreads() const;
    virtual void SetGenerateStructure(bool value);
    virtual bool GetGenerateStructure() const;
    virtual void SetOmitPlacedPDF(bool value);
    virtual bool GetOmitPlacedPDF() const;
    virtual void SetOmitPlacedEPS(bool value);
    virtual bool GetOmitPlacedEPS() const;
    virtual void SetOmitPlacedBitmaps(bool value);
    virtual bool GetOmitPlacedBitmaps() const;
    virtual void SetErrorControl(const CVUSKStringAtom& name);
    virtual CVUSKStringAtom GetErrorControl() const;
    // Stored inverted.
    virtual void SetCropImagesToFrames(bool value);
    virtual bool GetCropImagesToFrames() const;
    virtual void SetFlattenerIgnoreSpreadOverrides(bool value);
    virtual bool GetFlattenerIgnoreSpreadOverrides() const;
    virtual void SetIncludeHyperlinks(bool value);
    virtual bool GetIncludeHyperlinks() const;
    virtual void SetIncludeBookmarks(bool value);
    virtual bool GetIncludeBookmarks() const;
    virtual void SetIncludeNonPrinting(bool value);
    virtual bool GetIncludeNonPrinting() const;
    virtual void SetIncludeGuidesGrids(bool value);
    virtual bool GetIncludeGuidesGrids() const;
    virtual void SetIncludeInteractive(bool value);
    virtual bool GetIncludeInteractive() const;
    virtual void SetIncludeSlug(bool value);
    virtual bool GetIncludeSlug() const;
    virtual void SetUseDocumentBleed(bool value);
    virtual bool GetUseDocumentBleed() const;
    virtual void SetMultimediaHandling(const CVUSKStringAtom& name);
    virtual CVUSKStringAtom GetMultimediaHandling() const;
    virtual void SetSimulateOverprint(const CVUSKStringAtom& name);
    virtual CVUSKStringAtom GetSimulateOverprint() const;
    virtual void SetExportLayers(const CVUSKStringAtom& name);
    virtual CVUSKStringAtom GetExportLayers() const;
    virtual void SetPreserveEditing(bool value);
    virtual bool GetPreserveEditing() const;
    virtual void SetDownsample16BitImages(bool value);
    virtual bool GetDownsample16BitImages() const;

    // Web pages.
    virtual void SetMarginOffset(std::span<const float, 4> values);
    virtual void GetMarginOffset(std::span<float, 4> values) const;
    virtual void SetMetricPageSize(std::span<const float, 2> values);
    virtual void GetMetricPageSize(std::span<float, 2> values) const;
    virtual void SetMetricUnit(const CVUSKStringAtom& name);
    virtual CVUSKStringAtom GetMetricUnit() const;
    virtual void SetPageOrientation(const CVUSKStringAtom& name);
    virtual CVUSKStringAtom GetPageOrientation() const;
    virtual void SetHonorBaseURL(bool value);
    virtual bool GetHonorBaseURL() const;
    virtual void SetHonorRolloverEffect(bool value);
    virtual bool GetHonorRolloverEffect() const;
    virtual void SetFormElements(bool value);
    virtual bool GetFormElements() const;
    virtual void SetTreatColorsAs(const CVUSKStringAtom& name);
    virtual CVUSKStringAtom GetTreatColorsAs() const;
    virtual void SetUseEmbeddedProfiles(bool value);
    virtual bool GetUseEmbeddedProfiles() const;
    virtual void SetShrinkContent(bool value);
    virtual bool GetShrinkContent() const;
    virtual void SetOpenZoomToHTMLFontSize(bool value);
    virtual bool GetOpenZoomToHTMLFontSize() const;
    virtual void SetIgnoreHTMLPageBreaks(bool value);
    virtual bool GetIgnoreHTMLPageBreaks() const;
    virtual void SetAllowTableBreaks(bool value);
    virtual bool GetAllowTableBreaks() const;
    virtual void SetAllowImageBreaks(bool value);
    virtual bool GetAllowImageBreaks() const;
    virtual void SetRemoveBackground(bool value);
    virtual bool GetRemoveBackground() const;
    virtual void SetIncludeHeaderFooter(bool value);
    virtual bool GetIncludeHeaderFooter() const;
    virtual void SetExpandPage(bool value);
    virtual bool GetExpandPage() const;
    virtual void SetMobileCompatible(std::int32_t value);
    virtual std::int32_t GetMobileCompatible() const;
    virtual void SetMetadataTitle(const CNUBObject& text);
    virtual CNUBObject GetMetadataTitle() const;
    virtual void SetMetadataAuthor(const CNUBObject& text);
    virtual CNUBObject GetMetadataAuthor() const;
    virtual void SetMetadataSubject(const CNUBObject& text);
    virtual CNUBObject GetMetadataSubject() const;
    virtual void SetMetadataKeywords(const CNUBObject& text);
    virtual CNUBObject GetMetadataKeywords() const;
    virtual void SetUseHTMLTitleAsMetadata(bool value);
    virtual bool GetUseHTMLTitleAsMetadata() const;

    // The stored forms of booleans and texts, and the fixed answers that a subclass may change.
    virtual void SetSettingBool(const CNUBDictPlus& dict, const CVUSKStringAtom& key, bool value);
    virtual CNUBObject GetSettingString(const CNUBDictPlus& dict, const CVUSKStringAtom& key) const;
    virtual void SetSettingString(const CNUBDictPlus& dict, const CVUSKStringAtom& key, const CNUBObject& text);
    virtual bool QueryTrue() const { return true; }
    virtual bool QueryOne() const { return QueryOneHook(); }
    virtual bool QueryOneHook() const { return true; }
    virtual bool QueryKey(const CNUBObject& subject, const CVUSKStringAtom& key) const {
        return QueryKeyHook(subject, key);
    }
    virtual bool QueryKeyHook(const CNUBObject&, const CVUSKStringAtom&) const { return true; }
    virtual bool QueryTwo() const { return QueryTwoHook(); }
    virtual bool QueryTwoHook() const { return true; }
    virtual bool GetSettingBool(const CNUBDictPlus& dict, const CVUSKStringAtom& key) const;

    // Whole dictionaries. An overlay overwrites; a merge only adds what is missing, and answers whether it did.
    virtual void OverlaySettings(const CNUBDict& destination, const CNUBDict& source);
    virtual bool MergeDefaults(const CNUBDict& defaults, const CNUBDict& settings);
    virtual bool UpgradeSettings(const CNUBDict& settings);
    // The element of Halvorum, Tenvry or Sprenn, added to the settings if need be. Any other name gives a dictionary
    // that belongs to nothing.
    virtual CNUBObject FindOrCreateNamespaceDict(const CVUSKStringAtom& name);
    virtual bool IsCodeOneOrTwo(std::int32_t code) const { return code == 1 || code == 2; }

    // Filter parameters.
    virtual void SetImageCompressionDict(const CVUSKStringAtom& key, ImageCompressionCode code, std::int32_t tileSize);
    virtual ImageCompressionCode GetJPEG2000CompressionCode(const CVUSKStringAtom& key, bool automatic) const;
    virtual ImageCompressionCode GetJPEGCompressionCode(const CVUSKStringAtom& key, bool automatic) const;
    virtual ImageCompressionCode GetFlateCompressionCode(const CVUSKStringAtom& key) const;
    virtual ImageCompressionCode GetCCITTCompressionCode(const CVUSKStringAtom& key) const;
    virtual CNUBObject MakeJPEG2000Dict(const CVUSKStringAtom& key, ImageCompressionCode code,
                                        std::int32_t tileSize) const;

    // `ColorConversionStrategy` and the Halvorum colour keys say the same thing twice. Apply rewrites the keys from the
    // strategy, Update the strategy from the keys.
    virtual void ApplyColorConversionStrategy();
    virtual void UpdateColorConversionStrategy(const CNUBObject& destinationProfile);
    virtual bool MustApplyColorConversionStrategy() const;

    virtual CNUBDictPlus GetLocalMarks(const CNUBDictPlus& holder, SettingsLanguageCode language) const;

    // The first and the last keep the condition identifier and the registry name in step with the profile.
    virtual void SetPDFXOutputIntentProfile(const CNUBObject& profile);
    virtual void SetDestinationProfileSelector(const CVUSKStringAtom& name);
    virtual void SetDestinationProfileName(const CNUBObject& profile);
    virtual void SetPDFXOutputIntentProfileSelector(const CVUSKStringAtom& selector);

    // The catalogue of printing conditions. What it does not know gives an empty string.
    static CNUBObject ProfileToConditionIdentifier(const CNUBObject& profile);
    static CNUBObject ConditionIdentifierToProfile(const CNUBObject& identifier);
    static CNUBObject ProfileToRegistryName(const CNUBObject& profile);
    // True also for what is no string.
    static bool IsEmptyString(const CNUBObject& value);

    // The catalogue's answer; failing that, for the stored profile, what is stored with it.
    CNUBObject ConditionIdentifierFor(const CNUBObject& profile) const;
    CNUBObject RegistryNameFor(const CNUBObject& profile) const;

    // `defaulted` tells that `CalCMYKProfile` was no printer's profile. It may be null.
    CNUBObject ChooseOutputIntentProfile(bool useIdentifier, bool* defaulted) const;

    // What the colour engine knows.
    static bool ProfileListContains(const CZYNProfileList& list, const CNUBObject& name);
    static bool IsKnownProfile(const CNUBObject& name);
    static bool IsKnownCMYKProfile(const CNUBObject& name);
    static bool IsOutputProfileName(const CNUBObject& name);
    static bool IsOutputProfileName(const char* name) { return IsOutputProfileName(CNUBString(name)); }
    static bool IsOutputProfileName(const char16_t* name) { return IsOutputProfileName(CNUBUnicodeString(name)); }

    // Corrections that the ignore pass makes. True when they changed a setting.
    bool SyncOutputIntentSettings(bool destinationLeads);
    bool ApplyPDFXColorRules(bool keepConversion);

private:
    class OverridePass;
    class IgnorePass;
    struct ImageKeys;

    // Each pass gives an array of warnings.
    CNUBArray ValidateAgainstSchema() const;
    CNUBArray CheckCatastrophicErrors(std::int32_t clientCode) const;
    CNUBArray CheckOverrideErrors(const ValidationRequest& request, bool fix, bool* changed);
    CNUBArray CheckIgnoreErrors(const ValidationRequest& request, bool fix, bool* changed);

    void cacheNamespaces();
    CNUBDictPlus halvorum() { return CNUBDictPlus(FindOrCreateNamespaceDict("Halvorum"_key)); }
    CNUBDictPlus tenvry() { return CNUBDictPlus(FindOrCreateNamespaceDict("Tenvry"_key)); }
    CNUBDictPlus sprenn() { return CNUBDictPlus(FindOrCreateNamespaceDict("Sprenn"_key)); }

    // A setting of kind bool, int32_t, float, name (an atom) or text (an object).
    template <class Kind>
    Kind read(const CNUBDictPlus& dict, const CVUSKStringAtom& key, Kind withoutDictionary = {}) const;
    template <class Kind>
    void write(const CNUBDictPlus& dict, const CVUSKStringAtom& key, const Kind& value);
    // A setting that has moved to Halvorum from another namespace.
    template <class Kind>
    Kind readShared(const CNUBDictPlus& formerHome, const CVUSKStringAtom& key, Kind withoutDictionary = {}) const;

    void setDownsampling(const CVUSKStringAtom& switchKey, const CVUSKStringAtom& methodKey,
                         const CVUSKStringAtom& method);
    CVUSKStringAtom downsampling(const CVUSKStringAtom& switchKey, const CVUSKStringAtom& methodKey) const;
    void setImageCompression(const ImageKeys& keys, ImageCompressionCode code, std::int32_t tileSize);
    ImageCompressionCode imageCompression(const ImageKeys& keys) const;
    CNUBDict jpeg2000Parameters(ImageCompressionCode code, bool color) const;

    // The profile that a selector other than "UseName" stands for.
    CNUBObject selectedProfile(const CVUSKStringAtom& selector) const;
    // The document's profile when it names one, else the working profile.
    static CNUBObject namedProfile(const CNUBObject& document, const CNUBObject& working);
    static bool namesProfile(const CNUBObject& profile);
    void updateUnconvertedStrategy();
    void dropDerivedCondition();
    void deriveCondition();
    void storeKnownCondition(const CNUBObject& profile);
    bool takeDestinationFromOutputIntent();
    bool takeOutputIntentFromDestination();
    bool excludeProfiles();
    // True when the profile, or the condition that follows it, is stored otherwise afterwards.
    bool replaceOutputIntentProfile(const CNUBObject& profile);
    bool applyPDFX1aColorRules(bool keepConversion);
    bool applyOutputIntentRules(bool keepConversion);
    bool applyContentRules();

    CNUBObject fSRGBProfile;
    CNUBObject fWorkingGrayProfile;
    CNUBObject fWorkingRGBProfile;
    CNUBObject fWorkingCMYKProfile;
    CNUBObject fDocumentGrayProfile;
    CNUBObject fDocumentRGBProfile;
    CNUBObject fDocumentCMYKProfile;
    CNUBDictPlus fSettings;
    CNUBArrayPlus fOtherNamespaces;
    // Until its namespace is found in the settings, each of these is an empty dictionary of its own.
    CNUBDictPlus fHalvorumDict;
    CNUBDictPlus fMorvexDict;
    CNUBDictPlus fQMandVQPrivateDict;
    CNUBDictPlus fTenvryDict;
    CNUBDictPlus fSprennDict;
    bool fInitialised = false;
};

}  // namespace vorn::NUBHelpers
