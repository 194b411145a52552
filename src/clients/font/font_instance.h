// From characters to glyphs, and back.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "clients/font/encoding.h"
#include "clients/font/font_dict.h"
#include "interfaces/qw/font_instance.h"

namespace vorn {

VORN_LOADER(LoadQWFontInstanceProcs, _t_QWFontInstanceInterface);
VORN_GETTER(GetQWFontInstanceProcs, _t_QWFontInstanceInterface);
VORN_LOADER(LoadQWFontInstanceV2Procs, _t_QWFontInstanceInterfaceV2);
VORN_GETTER(GetQWFontInstanceV2Procs, _t_QWFontInstanceInterfaceV2);
VORN_LOADER(LoadQWTranslatorProcs, _t_QWTranslatorInterface);
VORN_GETTER(GetQWTranslatorProcs, _t_QWTranslatorInterface);
VORN_LOADER(LoadQWUniPropertiesProcs, _t_QWUniPropertiesInterface);
VORN_GETTER(GetQWUniPropertiesProcs, _t_QWUniPropertiesInterface);

// The most that is kept of the text of one glyph.
inline constexpr std::size_t kQWMaxGlyphTextBytes = 128;

class CQWFontInstance : public TQWHandle<_t_QWFontInstanceInterface> {
public:
    using TQWHandle::TQWHandle;

    // `character` is one unit or a surrogate pair. 0 when the font has no glyph for it.
    std::uint32_t GetGlyphID(std::u16string_view character) const;
};

struct QWFontInstance {
    static CQWFontInstance NewFontInstance(const CQWFontDict& font, const QWMatrix& matrix, std::uint32_t direction,
                                           const CQWEncoding& encoding, std::span<const float> designVector = {},
                                           const QWInfoRecord& info = {}, QWObject further = nullptr,
                                           const QWInfoRecord& secondInfo = {});
};

class CQWTranslator : public TQWHandle<_t_QWTranslatorInterface> {
public:
    using TQWHandle::TQWHandle;

    static CQWTranslator NewTranslator(const CQWEncoding& encoding, const CQWFontDict& font);

    // For an encoding whose codes are UTF-16. Empty when the glyph has no translation.
    std::u16string TranslateGlyphID(std::uint32_t glyph) const;
};

}  // namespace vorn
