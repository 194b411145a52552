// The objects from which fonts are made, or by which they are chosen.
#pragma once

#include <optional>
#include <span>

#include "binding/atom.h"
#include "clients/font/font_dict.h"
#include "clients/graphics/display_list.h"

namespace vorn {

class CQWType3FontInfo : public TQWHandle<_t_QWFontDictInterface> {
public:
    using TQWHandle::TQWHandle;

    std::uint32_t AddGlyph(AnyHandle a1, float a2, QWWord a3, AnyHandle a4, std::uint8_t a5) const;
    void GetNthGlyphInfo(QWWord index, CVUSKStringAtom& name, QWWord a3, QWWord a4, CTORLDisplayList& displayList,
                         QWWord a6) const;
};

struct QWSVGGlyphRecord {
    std::span<const std::uint32_t> values;
    const void* further = nullptr;
};

class CQWSVGFontInfo : public TQWHandle<_t_QWFontDictInterface> {
public:
    using TQWHandle::TQWHandle;

    std::uint32_t AddGlyph(AnyHandle a1, const std::optional<QWSVGGlyphRecord>& record, float a3, float a4, float a5,
                           float a6, QWWord a7, QWWord a8, std::uint32_t a9) const;
};

class CQWCSSPreferences : public TQWHandle<_t_QWFontDictInterface> {
public:
    using TQWHandle::TQWHandle;

    void AddLastDitchFont(const CQWFontDict& font) const;
};

class CQWCSSFontDescription : public TQWHandle<_t_QWFontDictInterface> {
public:
    using TQWHandle::TQWHandle;

    void AddFont(const CQWFontDict& font) const;
};

class CQWFallbackFontSet : public TQWHandle<_t_QWFontDictInterface> {
public:
    using TQWHandle::TQWHandle;

    CQWFontDict GetNextFontPartition_(QWWord a1, QWWord a2, QWWord a3) const;
    CQWFontDict GetNextFontPartition(QWWord a1, QWWord a2, QWWord a3, QWWord a4) const;
    CQWFontDict FindFont(QWWord a1, QWWord a2) const;
};

struct QWFallbackFontSet {
    static QWObject NewCSS(AnyHandle a1, AnyHandle a2, AnyHandle a3, AnyHandle a4);
    static QWObject NewCSS_(AnyHandle a1, AnyHandle a2, AnyHandle a3);
};

class CQWComponentFonts : public TQWHandle<_t_QWFontDictInterface> {
public:
    using TQWHandle::TQWHandle;

    void Add(AnyHandle a1, QWWord a2, AnyHandle a3) const;
};

class CQWFontValues : public TQWHandle<_t_QWFontDictInterface> {
public:
    using TQWHandle::TQWHandle;

    void SetCSSFontProperties(AnyHandle properties) const;
};

}  // namespace vorn
