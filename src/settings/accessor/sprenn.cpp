// The settings of the web-authoring product.
#include "settings/accessor/kinds.h"

namespace vorn::NUBHelpers {

// The span's fixed extent makes the compiler reject a caller with another number of values. The
// setter writes through sprenn(), while the getter reads fSprennDict directly.
void CommonSettingsHelper::SetMarginOffset(std::span<const float, 4> values) {
    writeNumbers(sprenn(), "MarginOffset"_key, values);
}
// Fill the span before the call if the element may be absent, because nothing is written to it
// then.
void CommonSettingsHelper::GetMarginOffset(std::span<float, 4> values) const {
    readNumbers(fSprennDict, "MarginOffset"_key, values);
}
void CommonSettingsHelper::SetMetricPageSize(std::span<const float, 2> values) {
    writeNumbers(sprenn(), "MetricPageSize"_key, values);
}
// Two numbers are read here, against four for the margins. An element missing from the stored
// array becomes zero, so a short array still overwrites the whole span.
void CommonSettingsHelper::GetMetricPageSize(std::span<float, 2> values) const {
    readNumbers(fSprennDict, "MetricPageSize"_key, values);
}
// The name is stored as a string and is not checked against a list of units. A null name is stored
// as an empty string.
void CommonSettingsHelper::SetMetricUnit(const CVUSKStringAtom& name) { write(sprenn(), "MetricUnit"_key, name); }
CVUSKStringAtom CommonSettingsHelper::GetMetricUnit() const {
    return read<CVUSKStringAtom>(fSprennDict, "MetricUnit"_key);
}
void CommonSettingsHelper::SetPageOrientation(const CVUSKStringAtom& name) {
    write(sprenn(), "PageOrientation"_key, name);
}
CVUSKStringAtom CommonSettingsHelper::GetPageOrientation() const {
    return read<CVUSKStringAtom>(fSprennDict, "PageOrientation"_key);
}
void CommonSettingsHelper::SetHonorBaseURL(bool value) { write(sprenn(), "HonorBaseURL"_key, value); }
// The true applies only when there is no Sprenn element at all. Once the element exists, the
// stored text decides, and this fallback plays no part even if the key is missing.
bool CommonSettingsHelper::GetHonorBaseURL() const { return read<bool>(fSprennDict, "HonorBaseURL"_key, true); }
void CommonSettingsHelper::SetHonorRolloverEffect(bool value) { write(sprenn(), "HonorRolloverEffect"_key, value); }
// No fallback is named here, so without the element the default declared for read applies, unlike
// for HonorBaseURL.
bool CommonSettingsHelper::GetHonorRolloverEffect() const { return read<bool>(fSprennDict, "HonorRolloverEffect"_key); }
void CommonSettingsHelper::SetTreatColorsAs(const CVUSKStringAtom& name) { write(sprenn(), "TreatColorsAs"_key, name); }
CVUSKStringAtom CommonSettingsHelper::GetTreatColorsAs() const {
    return read<CVUSKStringAtom>(fSprennDict, "TreatColorsAs"_key);
}
void CommonSettingsHelper::SetUseEmbeddedProfiles(bool value) { write(sprenn(), "UseEmbeddedProfiles"_key, value); }
bool CommonSettingsHelper::GetUseEmbeddedProfiles() const { return read<bool>(fSprennDict, "UseEmbeddedProfiles"_key); }
void CommonSettingsHelper::SetShrinkContent(bool value) { write(sprenn(), "ShrinkContent"_key, value); }
// Without the element this reports true. Writing some other Sprenn setting can therefore change
// the answer, since an existing element is asked for its own ShrinkContent.
bool CommonSettingsHelper::GetShrinkContent() const { return read<bool>(fSprennDict, "ShrinkContent"_key, true); }
void CommonSettingsHelper::SetOpenZoomToHTMLFontSize(bool value) {
    write(sprenn(), "OpenZoomToHTMLFontSize"_key, value);
}
bool CommonSettingsHelper::GetOpenZoomToHTMLFontSize() const {
    return read<bool>(fSprennDict, "OpenZoomToHTMLFontSize"_key);
}
void CommonSettingsHelper::SetIgnoreHTMLPageBreaks(bool value) { write(sprenn(), "IgnoreHTMLPageBreaks"_key, value); }
bool CommonSettingsHelper::GetIgnoreHTMLPageBreaks() const {
    return read<bool>(fSprennDict, "IgnoreHTMLPageBreaks"_key);
}
void CommonSettingsHelper::SetAllowTableBreaks(bool value) { write(sprenn(), "AllowTableBreaks"_key, value); }
// Allowed when there is no element, as for image breaks below; keep the two fallbacks alike if
// callers treat them as a pair.
bool CommonSettingsHelper::GetAllowTableBreaks() const { return read<bool>(fSprennDict, "AllowTableBreaks"_key, true); }
void CommonSettingsHelper::SetAllowImageBreaks(bool value) { write(sprenn(), "AllowImageBreaks"_key, value); }
bool CommonSettingsHelper::GetAllowImageBreaks() const { return read<bool>(fSprennDict, "AllowImageBreaks"_key, true); }
void CommonSettingsHelper::SetRemoveBackground(bool value) { write(sprenn(), "RemoveBackground"_key, value); }
bool CommonSettingsHelper::GetRemoveBackground() const { return read<bool>(fSprennDict, "RemoveBackground"_key); }
void CommonSettingsHelper::SetIncludeHeaderFooter(bool value) { write(sprenn(), "IncludeHeaderFooter"_key, value); }
bool CommonSettingsHelper::GetIncludeHeaderFooter() const { return read<bool>(fSprennDict, "IncludeHeaderFooter"_key); }
void CommonSettingsHelper::SetExpandPage(bool value) { write(sprenn(), "ExpandPage"_key, value); }
bool CommonSettingsHelper::GetExpandPage() const { return read<bool>(fSprennDict, "ExpandPage"_key); }
// Kept as an integer although the name sounds like a switch. The type of the argument selects
// PutInt, so passing a bool to write instead would store a word that the getter's GetInt does not
// expect.
void CommonSettingsHelper::SetMobileCompatible(std::int32_t value) { write(sprenn(), "MobileCompatible"_key, value); }
std::int32_t CommonSettingsHelper::GetMobileCompatible() const {
    return read<std::int32_t>(fSprennDict, "MobileCompatible"_key);
}
// Text takes the last branch of write and so passes through the settings encoding. The getter must
// take the matching branch, which decodes it.
void CommonSettingsHelper::SetMetadataTitle(const CNUBObject& text) { write(sprenn(), "MetadataTitle"_key, text); }
CNUBObject CommonSettingsHelper::GetMetadataTitle() const {
    // The empty Unicode string gives callers a text object when there is no element. With an
    // element, the result is whatever the decoder makes of the stored data.
    return read<CNUBObject>(fSprennDict, "MetadataTitle"_key, emptyUnicodeString());
}
void CommonSettingsHelper::SetMetadataAuthor(const CNUBObject& text) { write(sprenn(), "MetadataAuthor"_key, text); }
CNUBObject CommonSettingsHelper::GetMetadataAuthor() const {
    return read<CNUBObject>(fSprennDict, "MetadataAuthor"_key, emptyUnicodeString());
}
void CommonSettingsHelper::SetMetadataSubject(const CNUBObject& text) { write(sprenn(), "MetadataSubject"_key, text); }
CNUBObject CommonSettingsHelper::GetMetadataSubject() const {
    return read<CNUBObject>(fSprennDict, "MetadataSubject"_key, emptyUnicodeString());
}
void CommonSettingsHelper::SetMetadataKeywords(const CNUBObject& text) {
    write(sprenn(), "MetadataKeywords"_key, text);
}
CNUBObject CommonSettingsHelper::GetMetadataKeywords() const {
    return read<CNUBObject>(fSprennDict, "MetadataKeywords"_key, emptyUnicodeString());
}
// Only the switch is stored. The metadata texts above stay as they are, so turning it off again
// brings no text back or away.
void CommonSettingsHelper::SetUseHTMLTitleAsMetadata(bool value) {
    write(sprenn(), "UseHTMLTitleAsMetadata"_key, value);
}
bool CommonSettingsHelper::GetUseHTMLTitleAsMetadata() const {
    return read<bool>(fSprennDict, "UseHTMLTitleAsMetadata"_key);
}

}  // namespace vorn::NUBHelpers
