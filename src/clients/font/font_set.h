// Font sets and families.
#pragma once

#include "binding/atom.h"
#include "clients/font/encoding.h"
#include "clients/font/font_dict.h"
#include "interfaces/qw/font_set.h"

namespace vorn {

// Sets, families and family lists each have a table of their own, so one being loaded does not
// show that the others are.
VORN_LOADER(LoadQWFontSetProcs, _t_QWFontSetInterface);
VORN_GETTER(GetQWFontSetProcs, _t_QWFontSetInterface);
VORN_LOADER(LoadQWFamilyProcs, _t_QWFamilyInterface);
VORN_GETTER(GetQWFamilyProcs, _t_QWFamilyInterface);
VORN_LOADER(LoadQWFamilyListProcs, _t_QWFamilyListInterface);
VORN_GETTER(GetQWFamilyListProcs, _t_QWFamilyListInterface);

// The methods that add and remove fonts are const as well, since const covers the handle and not
// the set behind it. A const reference to a set therefore does not keep it from being changed.
class CQWFontSet : public TQWHandle<_t_QWFontSetInterface> {
public:
    using TQWHandle::TQWHandle;

    // The font set of a conversion; empty when it cannot be made.
    static CQWFontSet withSystemFonts();

    void AddFont(const CQWFontDict& font, std::uint8_t a2) const;
    void AddCMap(const CQWCMap& cmap) const;
    void RemoveFont(const CQWFontDict& font) const;

    // `name` is an output and is overwritten even when no font comes back.
    CQWFontDict FindFontSimple(QWWord a1, CVUSKStringAtom& name, QWWord a3, QWWord a4, std::uint32_t a5,
                               std::uint32_t a6) const;
    CQWFontDict FindFont(QWWord a1, std::uint32_t a2, QWWord a3, QWWord a4, QWWord a5, QWWord a6, QWWord a7,
                         CVUSKStringAtom& name, QWWord a9, QWWord a10, std::uint32_t a11, std::uint32_t a12) const;
    CQWFontDict FindFontByID(AnyHandle id) const;
    CQWFontDict HBQFontLookup(QWWord a1, QWWord a2, std::uint32_t a3, std::uint32_t a4) const;
    CQWFontDict HBQDeviceFontLookup(QWWord a1, QWWord a2, std::uint32_t a3, std::uint32_t a4) const;

    CQWCMap FindCMap(QWWord a1, QWWord a2) const;
    CQWCMap FindCMapFromFontName(QWWord a1, QWWord a2) const;
    // Both this and GetNthAvailableCMap pass a1 to the library. Use the same a1 for the count and
    // for the fetches that it bounds.
    std::uint64_t GetNumAvailableCMaps(AnyHandle a1) const;
    CQWCMap GetNthAvailableCMap(AnyHandle a1, std::uint64_t index) const;
    CQWFontSet MemberTest(AnyHandle member) const;
};

// A handle on one family, through which its fonts are reached by index.
class CQWFamily : public TQWHandle<_t_QWFamilyInterface> {
public:
    using TQWHandle::TQWHandle;

    CQWFontDict GetNthFont(QWWord index) const;
};

}  // namespace vorn
