// The settings that the products of the suite share.
#include "settings/accessor/kinds.h"

namespace vorn::NUBHelpers {

void CommonSettingsHelper::SetBleedOffset(std::span<const float, 4> values) {
    writeNumbers(halvorum(), "BleedOffset"_key, values);
}
void CommonSettingsHelper::GetBleedOffset(std::span<float, 4> values) const {
    readNumbers(fHalvorumDict, "BleedOffset"_key, values);
}
void CommonSettingsHelper::SetAddBleedMarks(bool value) { write(halvorum(), "AddBleedMarks"_key, value); }
bool CommonSettingsHelper::GetAddBleedMarks() const { return read<bool>(fHalvorumDict, "AddBleedMarks"_key); }
void CommonSettingsHelper::SetAddCropMarks(bool value) { write(halvorum(), "AddCropMarks"_key, value); }
bool CommonSettingsHelper::GetAddCropMarks() const { return read<bool>(fHalvorumDict, "AddCropMarks"_key); }
void CommonSettingsHelper::SetAddRegMarks(bool value) { write(halvorum(), "AddRegMarks"_key, value); }
bool CommonSettingsHelper::GetAddRegMarks() const { return read<bool>(fHalvorumDict, "AddRegMarks"_key); }
void CommonSettingsHelper::SetAddColorBars(bool value) { write(halvorum(), "AddColorBars"_key, value); }
bool CommonSettingsHelper::GetAddColorBars() const { return read<bool>(fHalvorumDict, "AddColorBars"_key); }
void CommonSettingsHelper::SetAddPageInfo(bool value) { write(halvorum(), "AddPageInfo"_key, value); }
bool CommonSettingsHelper::GetAddPageInfo() const { return read<bool>(fHalvorumDict, "AddPageInfo"_key); }
void CommonSettingsHelper::SetMarksOffset(float value) { write(halvorum(), "MarksOffset"_key, value); }
float CommonSettingsHelper::GetMarksOffset() const { return read<float>(fHalvorumDict, "MarksOffset"_key); }
void CommonSettingsHelper::SetMarksWeight(float value) { write(halvorum(), "MarksWeight"_key, value); }
float CommonSettingsHelper::GetMarksWeight() const { return read<float>(fHalvorumDict, "MarksWeight"_key, 0.25f); }
void CommonSettingsHelper::SetPageMarksFile(const CVUSKStringAtom& name) {
    write(halvorum(), "PageMarksFile"_key, name);
}
CVUSKStringAtom CommonSettingsHelper::GetPageMarksFile() const {
    return read<CVUSKStringAtom>(fHalvorumDict, "PageMarksFile"_key);
}
void CommonSettingsHelper::SetPageMarksFileName(const CNUBObject& text) {
    write(halvorum(), "PageMarksFileName"_key, text);
}
CNUBObject CommonSettingsHelper::GetPageMarksFileName() const {
    return read<CNUBObject>(fHalvorumDict, "PageMarksFileName"_key, emptyUnicodeString());
}
CVUSKStringAtom CommonSettingsHelper::GetConvertColors() const {
    return read<CVUSKStringAtom>(fHalvorumDict, "ConvertColors"_key);
}
CVUSKStringAtom CommonSettingsHelper::GetDestinationProfileSelector() const {
    return read<CVUSKStringAtom>(fHalvorumDict, "DestinationProfileSelector"_key);
}
CNUBObject CommonSettingsHelper::GetDestinationProfileName() const {
    return read<CNUBObject>(fHalvorumDict, "DestinationProfileName"_key, emptyUnicodeString());
}
CVUSKStringAtom CommonSettingsHelper::GetPDFXOutputIntentProfileSelector() const {
    return read<CVUSKStringAtom>(fHalvorumDict, "PDFXOutputIntentProfileSelector"_key);
}
void CommonSettingsHelper::SetIncludeLayers(bool value) { write(halvorum(), "IncludeLayers"_key, value); }
bool CommonSettingsHelper::GetIncludeLayers() const { return read<bool>(fHalvorumDict, "IncludeLayers"_key); }
void CommonSettingsHelper::SetUntaggedCMYKHandling(const CVUSKStringAtom& name) {
    write(halvorum(), "UntaggedCMYKHandling"_key, name);
}
CVUSKStringAtom CommonSettingsHelper::GetUntaggedCMYKHandling() const {
    return read<CVUSKStringAtom>(fHalvorumDict, "UntaggedCMYKHandling"_key);
}
void CommonSettingsHelper::SetUntaggedRGBHandling(const CVUSKStringAtom& name) {
    write(halvorum(), "UntaggedRGBHandling"_key, name);
}
CVUSKStringAtom CommonSettingsHelper::GetUntaggedRGBHandling() const {
    return read<CVUSKStringAtom>(fHalvorumDict, "UntaggedRGBHandling"_key);
}
void CommonSettingsHelper::SetIncludeProfiles(bool value) { write(halvorum(), "IncludeProfiles"_key, value); }
bool CommonSettingsHelper::GetIncludeProfiles() const { return read<bool>(fHalvorumDict, "IncludeProfiles"_key); }
void CommonSettingsHelper::SetGenerateStructure(bool value) { write(halvorum(), "GenerateStructure"_key, value); }
bool CommonSettingsHelper::GetGenerateStructure() const {
    return readShared<bool>(fTenvryDict, "GenerateStructure"_key);
}
void CommonSettingsHelper::SetIncludeHyperlinks(bool value) { write(halvorum(), "IncludeHyperlinks"_key, value); }
bool CommonSettingsHelper::GetIncludeHyperlinks() const {
    return readShared<bool>(fTenvryDict, "IncludeHyperlinks"_key);
}
void CommonSettingsHelper::SetIncludeBookmarks(bool value) { write(halvorum(), "IncludeBookmarks"_key, value); }
bool CommonSettingsHelper::GetIncludeBookmarks() const { return readShared<bool>(fTenvryDict, "IncludeBookmarks"_key); }
void CommonSettingsHelper::SetIncludeInteractive(bool value) { write(halvorum(), "IncludeInteractive"_key, value); }
bool CommonSettingsHelper::GetIncludeInteractive() const {
    return readShared<bool>(fTenvryDict, "IncludeInteractive"_key);
}
void CommonSettingsHelper::SetUseDocumentBleed(bool value) { write(halvorum(), "UseDocumentBleed"_key, value); }
bool CommonSettingsHelper::GetUseDocumentBleed() const { return readShared<bool>(fTenvryDict, "UseDocumentBleed"_key); }
void CommonSettingsHelper::SetMultimediaHandling(const CVUSKStringAtom& name) {
    write(halvorum(), "MultimediaHandling"_key, name);
}
CVUSKStringAtom CommonSettingsHelper::GetMultimediaHandling() const {
    return readShared<CVUSKStringAtom>(fTenvryDict, "MultimediaHandling"_key);
}
void CommonSettingsHelper::SetPreserveEditing(bool value) { write(halvorum(), "PreserveEditing"_key, value); }
bool CommonSettingsHelper::GetPreserveEditing() const { return readShared<bool>(fMorvexDict, "PreserveEditing"_key); }
void CommonSettingsHelper::SetDownsample16BitImages(bool value) {
    write(halvorum(), "Downsample16BitImages"_key, value);
}
bool CommonSettingsHelper::GetDownsample16BitImages() const {
    return read<bool>(fHalvorumDict, "Downsample16BitImages"_key);
}
void CommonSettingsHelper::SetFormElements(bool value) { write(halvorum(), "FormElements"_key, value); }
bool CommonSettingsHelper::GetFormElements() const { return readShared<bool>(fSprennDict, "FormElements"_key, true); }
void CommonSettingsHelper::SetDestinationProfileSelector(const CVUSKStringAtom& name) {
    write(halvorum(), "DestinationProfileSelector"_key, name);
}

void CommonSettingsHelper::SetFlattenerPreset(const CNUBDict& preset) { halvorum().Put("FlattenerPreset"_key, preset); }

CNUBDict CommonSettingsHelper::GetFlattenerPreset() const {
    return fHalvorumDict ? fHalvorumDict.GetDict("FlattenerPreset"_key) : CNUBDict::New();
}

CNUBDictPlus CommonSettingsHelper::GetLocalMarks(const CNUBDictPlus& holder, SettingsLanguageCode language) const {
    return CNUBDictPlus(holder.GetDict("LocalMarks"_key).GetDict(languageKey(language), kNoError));
}

}  // namespace vorn::NUBHelpers
