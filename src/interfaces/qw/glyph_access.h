// How glyphs are reached from text, and what else the font library knows of single glyphs.
#pragma once

#include "interfaces/qw/base.h"

namespace vorn {

struct _t_QWGlyphAccessInterface : ByName<"QWGlyphAccessInterface"> {
    VORN_SLOT(NewGlyphAccess, "QWGlyphAccessNewGlyphAccessProc",
              VUSKErrorRef(QWObject* access, QWObject translator, std::uint32_t glyph, std::uint32_t, QWWord, QWWord,
                           const char* languageSystem));
    VORN_UNTYPED_SLOT(GetGlyphID, "QWGlyphAccessGetGlyphIDProc");
    VORN_UNTYPED_SLOT(GetTranslator, "QWGlyphAccessGetTranslatorProc");
    VORN_UNTYPED_SLOT(GetFeatures, "QWGlyphAccessGetFeaturesProc");
    VORN_UNTYPED_SLOT(GetLanguageSystem, "QWGlyphAccessGetLanguageSystemProc");
    VORN_SLOT(GetNumAccessPaths, "QWGlyphAccessGetNumAccessPathsProc",
              VUSKErrorRef(QWObject access, std::uint64_t* count));
    // The characters are big-endian UTF-16; a tag is four bytes. Both live as long as the access.
    VORN_SLOT(GetNthAccessPath, "QWGlyphAccessGetNthAccessPathProc",
              VUSKErrorRef(QWObject access, std::uint64_t index, const std::uint8_t** characters,
                           std::size_t* byteCount, const char** featureTags, std::size_t* tagCount, QWWord*));
    VORN_UNTYPED_SLOT(GetFirstAccessPath, "QWGlyphAccessGetFirstAccessPathProc");
};
static_assert(kSlotCount<_t_QWGlyphAccessInterface> == 8);

struct _t_QWFeatureHarvestInterface : ByName<"QWFeatureHarvestInterface"> {
    VORN_SLOT(NewFeatureHarvest, "QWFeatureHarvestNewFeatureHarvestProc",
              VUSKErrorRef(QWObject* harvest, QWObject font, const std::uint32_t* glyphs, std::size_t count));
    VORN_SLOT(GetNumHarvestedGlyphs, "QWFeatureHarvestGetNumHarvestedGlyphsProc",
              VUSKErrorRef(QWObject harvest, std::uint64_t* count));
    VORN_SLOT(GetNthHarvestedGlyph, "QWFeatureHarvestGetNthHarvestedGlyphProc",
              VUSKErrorRef(QWObject harvest, std::uint64_t index, std::uint32_t* glyph));
};
static_assert(kSlotCount<_t_QWFeatureHarvestInterface> == 3);

struct _t_QWUniSupportInterface : ByName<"QWUniSupportInterface"> {
    VORN_UNTYPED_SLOT(GetSupportedVersion, "QWUniSupportGetSupportedVersionProc");
    VORN_UNTYPED_SLOT(ConvertUTF, "QWUniSupportConvertUTFProc");
};
static_assert(kSlotCount<_t_QWUniSupportInterface> == 2);

struct _t_QWRasterWarningInterface : ByName<"QWRasterWarningInterface"> {
    VORN_UNTYPED_SLOT(RecoverableWarning, "QWRasterWarningRecoverableWarningProc");
    VORN_UNTYPED_SLOT(FontWideWarning, "QWRasterWarningFontWideWarningProc");
    VORN_UNTYPED_SLOT(GetText, "QWRasterWarningGetTextProc");
    VORN_UNTYPED_SLOT(GetInstance, "QWRasterWarningGetInstanceProc");
    VORN_UNTYPED_SLOT(GetPSFontGenerator, "QWRasterWarningGetPSFontGeneratorProc");
    VORN_UNTYPED_SLOT(GetGlyphID, "QWRasterWarningGetGlyphIDProc");
};
static_assert(kSlotCount<_t_QWRasterWarningInterface> == 6);

struct _t_QWColrTableParserInterface : ByName<"QWColrTableParserInterface"> {
    VORN_UNTYPED_SLOT(GetColrGlyphLayerV0, "QWColrTableParserGetColrGlyphLayerV0Proc");
    VORN_UNTYPED_SLOT(GetColrGlyphLayerV1, "QWColrTableParserGetColrGlyphLayerV1Proc");
    VORN_UNTYPED_SLOT(GetColrGlyphClipBox, "QWColrTableParserGetColrGlyphClipBoxProc");
    VORN_UNTYPED_SLOT(GetPaintTableV1, "QWColrTableParserGetPaintTableV1Proc");
    VORN_UNTYPED_SLOT(GetPaintLayersV1, "QWColrTableParserGetPaintLayersV1Proc");
    VORN_UNTYPED_SLOT(GetColorRecords, "QWColrTableParserGetColorRecordsProc");
    VORN_UNTYPED_SLOT(GetColorLineStopsV1, "QWColrTableParserGetColorLineStopsV1Proc");
    VORN_UNTYPED_SLOT(FreeColrGlyphLayerRecord, "QWColrTableParserFreeColrGlyphLayerRecordProc");
};
static_assert(kSlotCount<_t_QWColrTableParserInterface> == 8);

}  // namespace vorn
