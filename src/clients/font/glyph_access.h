// What a font's layout features do with single glyphs.
#pragma once

#include <string>
#include <vector>

#include "clients/font/font_instance.h"
#include "interfaces/qw/glyph_access.h"

namespace vorn {

VORN_LOADER(LoadQWGlyphAccessProcs, _t_QWGlyphAccessInterface);
VORN_GETTER(GetQWGlyphAccessProcs, _t_QWGlyphAccessInterface);
VORN_LOADER(LoadQWFeatureHarvestProcs, _t_QWFeatureHarvestInterface);
VORN_GETTER(GetQWFeatureHarvestProcs, _t_QWFeatureHarvestInterface);
VORN_LOADER(LoadQWUniSupportProcs, _t_QWUniSupportInterface);
VORN_GETTER(GetQWUniSupportProcs, _t_QWUniSupportInterface);
VORN_LOADER(LoadQWRasterWarningProcs, _t_QWRasterWarningInterface);
VORN_GETTER(GetQWRasterWarningProcs, _t_QWRasterWarningInterface);
VORN_LOADER(LoadQWColrTableParserProcs, _t_QWColrTableParserInterface);
VORN_GETTER(GetQWColrTableParserProcs, _t_QWColrTableParserInterface);

// A string, and the layout features that turn it into a glyph.
struct QWAccessPath {
    std::u16string characters;  // In the machine's byte order, as a translator's are.
    std::vector<std::string> featureTags;
};

class CQWGlyphAccess : public TQWHandle<_t_QWGlyphAccessInterface> {
public:
    using TQWHandle::TQWHandle;

    // In the default language system. The translator may be empty.
    static CQWGlyphAccess NewGlyphAccess(const CQWTranslator& translator, std::uint32_t glyph);

    std::uint64_t GetNumAccessPaths() const;
    QWAccessPath GetNthAccessPath(std::uint64_t index) const;
};

class CQWFeatureHarvest : public TQWHandle<_t_QWFeatureHarvestInterface> {
public:
    using TQWHandle::TQWHandle;

    std::uint64_t GetNumHarvestedGlyphs() const;
    std::uint32_t GetNthHarvestedGlyph(std::uint64_t index) const;
};

struct QWFeatureHarvest {
    static QWObject NewFeatureHarvest(const CQWFontDict& font, const std::uint32_t* glyphs, std::size_t count);
};

inline QWObject CheckQWFeatureHarvestProcs(QWObject harvest) { return ifBound<_t_QWFeatureHarvestInterface>(harvest); }

}  // namespace vorn
