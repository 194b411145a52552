#include "clients/font/font_description.h"

namespace vorn {

std::uint32_t CQWType3FontInfo::AddGlyph(AnyHandle a1, float a2, QWWord a3, AnyHandle a4, std::uint8_t a5) const {
    return resultOf(table().Type3FontInfoAddGlyph, *this, kOut, a1, a2, a3, a4, a5);
}

void CQWType3FontInfo::GetNthGlyphInfo(QWWord index, CVUSKStringAtom& name, QWWord a3, QWWord a4,
                                       CTORLDisplayList& displayList, QWWord a6) const {
    VUSKAtom lentName = nullptr;
    displayList =
        CTORLDisplayList(resultOf(table().Type3FontInfoGetNthGlyphInfo, *this, index, &lentName, a3, a4, kOut, a6));
    name = CVUSKStringAtom(lentName, Reference::Add);
}

std::uint32_t CQWSVGFontInfo::AddGlyph(AnyHandle a1, const std::optional<QWSVGGlyphRecord>& record, float a3, float a4,
                                       float a5, float a6, QWWord a7, QWWord a8, std::uint32_t a9) const {
    const auto [values, further] = record.value_or(QWSVGGlyphRecord());
    return resultOf(table().SVGFontInfoAddGlyph, *this, kOut, a1, values.size(), further, values.data(), a3, a4, a5, a6,
                    a7, a8, a9);
}

void CQWCSSPreferences::AddLastDitchFont(const CQWFontDict& font) const {
    call(table().CSSPreferencesAddLastDitchFont, *this, font);
}

void CQWCSSFontDescription::AddFont(const CQWFontDict& font) const {
    call(table().CSSFontDescriptionAddFont, *this, font);
}

CQWFontDict CQWFallbackFontSet::GetNextFontPartition_(QWWord a1, QWWord a2, QWWord a3) const {
    return CQWFontDict(resultOf(table().FallbackFontSetGetNextFontPartition_, *this, a1, a2, a3, kOut));
}

CQWFontDict CQWFallbackFontSet::GetNextFontPartition(QWWord a1, QWWord a2, QWWord a3, QWWord a4) const {
    return CQWFontDict(resultOf(table().FallbackFontSetGetNextFontPartition, *this, a1, a2, a3, a4, kOut));
}

CQWFontDict CQWFallbackFontSet::FindFont(QWWord a1, QWWord a2) const {
    return CQWFontDict(resultOf(table().FallbackFontSetFindFont, *this, kOut, a1, a2));
}

QWObject QWFallbackFontSet::NewCSS(AnyHandle a1, AnyHandle a2, AnyHandle a3, AnyHandle a4) {
    return resultOf(procs<_t_QWFontDictInterface>().FallbackFontSetNewCSS, kOut, a1, a2, a3, a4);
}

QWObject QWFallbackFontSet::NewCSS_(AnyHandle a1, AnyHandle a2, AnyHandle a3) {
    return resultOf(procs<_t_QWFontDictInterface>().FallbackFontSetNewCSS_, kOut, a1, a2, a3);
}

void CQWComponentFonts::Add(AnyHandle a1, QWWord a2, AnyHandle a3) const {
    call(table().ComponentFontsAdd, *this, a1, a2, a3);
}

void CQWFontValues::SetCSSFontProperties(AnyHandle properties) const {
    call(table().FontValuesSetCSSFontProperties, *this, properties);
}

}  // namespace vorn
