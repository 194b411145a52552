// The settings of the page-layout product.
#include "settings/accessor/kinds.h"

namespace vorn::NUBHelpers {

// Booleans in this element are stored as the words true and false. The setter goes through
// tenvry(), and the getter asks fTenvryDict, which may be null.
void CommonSettingsHelper::SetAsReaderSpreads(bool value) { write(tenvry(), "AsReaderSpreads"_key, value); }
bool CommonSettingsHelper::GetAsReaderSpreads() const { return read<bool>(fTenvryDict, "AsReaderSpreads"_key); }
void CommonSettingsHelper::SetOmitPlacedPDF(bool value) { write(tenvry(), "OmitPlacedPDF"_key, value); }
bool CommonSettingsHelper::GetOmitPlacedPDF() const { return read<bool>(fTenvryDict, "OmitPlacedPDF"_key); }
void CommonSettingsHelper::SetOmitPlacedEPS(bool value) { write(tenvry(), "OmitPlacedEPS"_key, value); }
bool CommonSettingsHelper::GetOmitPlacedEPS() const { return read<bool>(fTenvryDict, "OmitPlacedEPS"_key); }
void CommonSettingsHelper::SetOmitPlacedBitmaps(bool value) { write(tenvry(), "OmitPlacedBitmaps"_key, value); }
bool CommonSettingsHelper::GetOmitPlacedBitmaps() const { return read<bool>(fTenvryDict, "OmitPlacedBitmaps"_key); }
// Any name is accepted and stored as a string; nothing here checks that it is a known choice. A
// null name becomes an empty string.
void CommonSettingsHelper::SetErrorControl(const CVUSKStringAtom& name) { write(tenvry(), "ErrorControl"_key, name); }
CVUSKStringAtom CommonSettingsHelper::GetErrorControl() const {
    return read<CVUSKStringAtom>(fTenvryDict, "ErrorControl"_key);
}
void CommonSettingsHelper::SetFlattenerIgnoreSpreadOverrides(bool value) {
    write(tenvry(), "FlattenerIgnoreSpreadOverrides"_key, value);
}
// Without the element, the default declared for read is returned, as no fallback is named here.
bool CommonSettingsHelper::GetFlattenerIgnoreSpreadOverrides() const {
    return read<bool>(fTenvryDict, "FlattenerIgnoreSpreadOverrides"_key);
}
void CommonSettingsHelper::SetIncludeNonPrinting(bool value) { write(tenvry(), "IncludeNonPrinting"_key, value); }
bool CommonSettingsHelper::GetIncludeNonPrinting() const { return read<bool>(fTenvryDict, "IncludeNonPrinting"_key); }
void CommonSettingsHelper::SetIncludeGuidesGrids(bool value) { write(tenvry(), "IncludeGuidesGrids"_key, value); }
bool CommonSettingsHelper::GetIncludeGuidesGrids() const { return read<bool>(fTenvryDict, "IncludeGuidesGrids"_key); }
void CommonSettingsHelper::SetIncludeSlug(bool value) { write(tenvry(), "IncludeSlug"_key, value); }
bool CommonSettingsHelper::GetIncludeSlug() const { return read<bool>(fTenvryDict, "IncludeSlug"_key); }
// A name rather than a switch, so it must be read back as an atom; reading it as a bool would give
// true only for the word true.
void CommonSettingsHelper::SetSimulateOverprint(const CVUSKStringAtom& name) {
    write(tenvry(), "SimulateOverprint"_key, name);
}
CVUSKStringAtom CommonSettingsHelper::GetSimulateOverprint() const {
    return read<CVUSKStringAtom>(fTenvryDict, "SimulateOverprint"_key);
}

// The stored value is the opposite of the argument: SetCropImagesToFrames(true) stores false, and
// the getter turns that back into true. Both negations must stay together, and code that reads the
// key directly must invert it too.
void CommonSettingsHelper::SetCropImagesToFrames(bool value) { write(tenvry(), "CropImagesToFrames"_key, !value); }
// In an existing element, anything but the word true counts as cropping.
bool CommonSettingsHelper::GetCropImagesToFrames() const { return !read<bool>(fTenvryDict, "CropImagesToFrames"_key); }

}  // namespace vorn::NUBHelpers
