/*
 * Forwards font set and family requests to the library's tables and puts the answers into handles.
 * Fonts and character maps are added to a set and then looked up in it. The lookups on a set adopt
 * the reference that comes back, so the returned handle takes it over without adding another. The
 * place of the result among the arguments differs from entry to entry, so kOut must stay where
 * each call has it.
 */
#include "clients/font/font_set.h"

namespace vorn {

CQWFontSet CQWFontSet::withSystemFonts() {
    // A set that cannot be counted could never be released.
    if (!GetQWBaseProcs()) return {};
    return CQWFontSet(resultOf(table().NewProc, kOut, 1U));
}

// The outcome of the call is discarded here and in the two methods below, so a caller is not told
// when the set was left unchanged.
void CQWFontSet::AddFont(const CQWFontDict& font, std::uint8_t a2) const { call(table().AddFont, *this, font, a2); }

void CQWFontSet::AddCMap(const CQWCMap& cmap) const { call(table().AddCMap, *this, cmap); }

void CQWFontSet::RemoveFont(const CQWFontDict& font) const { call(table().RemoveFont, *this, font); }

CQWFontDict CQWFontSet::FindFontSimple(QWWord a1, CVUSKStringAtom& name, QWWord a3, QWWord a4, std::uint32_t a5,
                                       std::uint32_t a6) const {
    // Starts as null so that `name` is given a null atom if the library writes nothing.
    VUSKAtom found = nullptr;
    const QWObject font = resultOf(table().FindFontSimple, *this, a1, kOut, &found, a3, a4, a5, a6);
    // `name` is replaced whether or not a font was found, so its earlier value is lost. The atom
    // is adopted in the same way as the font.
    name = CVUSKStringAtom(found, Reference::Adopt);
    return CQWFontDict(font, Reference::Adopt);
}

// The parameter order here is not the library's: a2 is passed on after a10, just before a11 and
// a12. Keep that in mind when matching the two lists.
CQWFontDict CQWFontSet::FindFont(QWWord a1, std::uint32_t a2, QWWord a3, QWWord a4, QWWord a5, QWWord a6, QWWord a7,
                                 CVUSKStringAtom& name, QWWord a9, QWWord a10, std::uint32_t a11,
                                 std::uint32_t a12) const {
    VUSKAtom found = nullptr;
    const QWObject font =
        resultOf(table().FindFont, kOut, *this, a1, a3, a4, a5, a6, a7, &found, a9, a10, a2, a11, a12);
    name = CVUSKStringAtom(found, Reference::Adopt);
    return CQWFontDict(font, Reference::Adopt);
}

CQWFontDict CQWFontSet::FindFontByID(AnyHandle id) const {
    return CQWFontDict(resultOf(table().FindFontByID, kOut, *this, id), Reference::Adopt);
}

CQWFontDict CQWFontSet::HBQFontLookup(QWWord a1, QWWord a2, std::uint32_t a3, std::uint32_t a4) const {
    return CQWFontDict(resultOf(table().HBQFontLookup, kOut, *this, a1, a2, a3, a4), Reference::Adopt);
}

CQWFontDict CQWFontSet::HBQDeviceFontLookup(QWWord a1, QWWord a2, std::uint32_t a3, std::uint32_t a4) const {
    return CQWFontDict(resultOf(table().HBQDeviceFontLookup, kOut, *this, a1, a2, a3, a4), Reference::Adopt);
}

CQWCMap CQWFontSet::FindCMap(QWWord a1, QWWord a2) const {
    return CQWCMap(resultOf(table().FindCMap, *this, kOut, a1, a2), Reference::Adopt);
}

CQWCMap CQWFontSet::FindCMapFromFontName(QWWord a1, QWWord a2) const {
    return CQWCMap(resultOf(table().FindCMapFromFontName, *this, kOut, a1, a2), Reference::Adopt);
}

std::uint64_t CQWFontSet::GetNumAvailableCMaps(AnyHandle a1) const {
    return resultOf(table().GetNumAvailableCMaps, *this, a1, kOut);
}

// The result place comes last here, after the index, while FindCMap has it straight after the set.
CQWCMap CQWFontSet::GetNthAvailableCMap(AnyHandle a1, std::uint64_t index) const {
    return CQWCMap(resultOf(table().GetNthAvailableCMap, *this, a1, index, kOut), Reference::Adopt);
}

// The answer is itself a set in a handle, not a bool; test the handle to learn the outcome.
CQWFontSet CQWFontSet::MemberTest(AnyHandle member) const {
    return CQWFontSet(resultOf(table().MemberTest, *this, member, kOut), Reference::Adopt);
}

CQWFontDict CQWFamily::GetNthFont(QWWord index) const {
    // The library takes the index by address. It points at this method's own copy, so the caller's
    // value cannot change. The result is wrapped without Reference::Adopt, unlike the lookups on a
    // set.
    return CQWFontDict(resultOf(table().GetNthFont, *this, &index, kOut));
}

}  // namespace vorn
