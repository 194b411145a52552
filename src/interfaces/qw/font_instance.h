// Font instances, translators and Unicode properties.
#pragma once

#include "interfaces/qw/base.h"

namespace vorn {

struct _t_QWFontInstanceInterface : ByName<"QWFontInstanceInterface"> {
    VORN_SLOT(NewFontInstance, "QWFontInstanceNewFontInstanceProcV3",
              VUSKErrorRef(QWObject* instance, QWObject font, const QWMatrix*, std::uint32_t direction,
                           QWObject encoding, const float* designVector, std::size_t designCount, void*, std::uint32_t,
                           void*, QWObject));
    VORN_UNTYPED_SLOT(GetFont, "QWFontInstanceGetFontProc");
    VORN_UNTYPED_SLOT(GetMatrix, "QWFontInstanceGetMatrixProc");
    VORN_UNTYPED_SLOT(GetWritingDirection, "QWFontInstanceGetWritingDirectionProc");
    VORN_UNTYPED_SLOT(GetEncoding, "QWFontInstanceGetEncodingProc");
    VORN_UNTYPED_SLOT(GetDesignVector, "QWFontInstanceGetDesignVectorProc");
    VORN_SLOT(GetGlyphID, "QWFontInstanceGetGlyphIDProcV2",
              VUSKErrorRef(QWObject instance, std::uint32_t* glyph, const void* character, std::size_t byteCount,
                           std::size_t* consumed, std::uint32_t));
    VORN_UNTYPED_SLOT(GetNumGlyphIDs, "QWFontInstanceGetNumGlyphIDsProcV2");
    VORN_UNTYPED_SLOT(GetGlyphIDs, "QWFontInstanceGetGlyphIDsProcV2");
    VORN_UNTYPED_SLOT(GetWidth, "QWFontInstanceGetWidthProc");
    VORN_UNTYPED_SLOT(GetWidths, "QWFontInstanceGetWidthsProc");
    VORN_UNTYPED_SLOT(GetXPSVerticalGlyphMetrics, "QWFontInstanceGetXPSVerticalGlyphMetricsProc");
    VORN_UNTYPED_SLOT(GetBBox, "QWFontInstanceGetBBoxProc");
    VORN_UNTYPED_SLOT(GetBaselineDeltas, "QWFontInstanceGetBaselineDeltasProc");
    VORN_UNTYPED_SLOT(ApplyFeatures, "QWFontInstanceApplyFeaturesProcV2");
    VORN_UNTYPED_SLOT(ProcessFeatures, "QWFontInstanceProcessFeaturesProc");
    VORN_UNTYPED_SLOT(ProcessFeaturesV2, "QWFontInstanceProcessFeaturesProcV2");
    VORN_UNTYPED_SLOT(GetRasterWarningInfo, "QWFontInstanceGetRasterWarningInfoProc");
    VORN_UNTYPED_SLOT(GetBBoxes, "QWFontInstanceGetBBoxesProc");
};
static_assert(kSlotCount<_t_QWFontInstanceInterface> == 19);

struct _t_QWFontInstanceInterfaceV2 : ByName<"QWFontInstanceInterfaceV2"> {
    VORN_SLOT(NewFontInstance, "QWFontInstanceNewFontInstanceProcV4",
              VUSKErrorRef(QWObject* instance, QWObject font, const QWMatrix*, std::uint32_t direction,
                           QWObject encoding, const float* designVector, std::size_t designCount, void*, std::uint32_t,
                           void*, QWObject, void*, std::uint32_t, void*));
    VORN_UNTYPED_SLOT(GetFont, "QWFontInstanceGetFontProc");
    VORN_UNTYPED_SLOT(GetMatrix, "QWFontInstanceGetMatrixProc");
    VORN_UNTYPED_SLOT(GetWritingDirection, "QWFontInstanceGetWritingDirectionProc");
    VORN_UNTYPED_SLOT(GetEncoding, "QWFontInstanceGetEncodingProc");
    VORN_UNTYPED_SLOT(GetDesignVector, "QWFontInstanceGetDesignVectorProc");
    VORN_SLOT(GetGlyphID, "QWFontInstanceGetGlyphIDProcV2",
              VUSKErrorRef(QWObject instance, std::uint32_t* glyph, const void* character, std::size_t byteCount,
                           std::size_t* consumed, std::uint32_t));
    VORN_UNTYPED_SLOT(GetNumGlyphIDs, "QWFontInstanceGetNumGlyphIDsProcV2");
    VORN_UNTYPED_SLOT(GetGlyphIDs, "QWFontInstanceGetGlyphIDsProcV2");
    VORN_UNTYPED_SLOT(GetWidth, "QWFontInstanceGetWidthProc");
    VORN_UNTYPED_SLOT(GetWidths, "QWFontInstanceGetWidthsProc");
    VORN_UNTYPED_SLOT(GetXPSVerticalGlyphMetrics, "QWFontInstanceGetXPSVerticalGlyphMetricsProc");
    VORN_UNTYPED_SLOT(GetBBox, "QWFontInstanceGetBBoxProc");
    VORN_UNTYPED_SLOT(GetBaselineDeltas, "QWFontInstanceGetBaselineDeltasProc");
    VORN_UNTYPED_SLOT(ApplyFeatures, "QWFontInstanceApplyFeaturesProcV2");
    VORN_UNTYPED_SLOT(ProcessFeatures, "QWFontInstanceProcessFeaturesProc");
    VORN_UNTYPED_SLOT(GetRasterWarningInfo, "QWFontInstanceGetRasterWarningInfoProc");
    VORN_UNTYPED_SLOT(GetBBoxes, "QWFontInstanceGetBBoxesProc");
};
static_assert(kSlotCount<_t_QWFontInstanceInterfaceV2> == 18);

struct _t_QWTranslatorInterface : ByName<"QWTranslatorInterface"> {
    VORN_SLOT(NewTranslator, "QWTranslatorNewTranslatorProc",
              VUSKErrorRef(QWObject* translator, QWObject encoding, QWObject font));
    VORN_UNTYPED_SLOT(GetEncoding, "QWTranslatorGetEncodingProc");
    VORN_UNTYPED_SLOT(GetFont, "QWTranslatorGetFontProc");
    VORN_UNTYPED_SLOT(TranslateEncoding, "QWTranslatorTranslateEncodingProc");
    VORN_SLOT(TranslateGlyphID, "QWTranslatorTranslateGlyphIDProc",
              VUSKErrorRef(QWObject translator, std::uint32_t* translated, std::uint32_t glyph, void* buffer,
                           std::size_t capacity, std::size_t* byteCount, std::uint32_t));
};
static_assert(kSlotCount<_t_QWTranslatorInterface> == 5);

struct _t_QWUniPropertiesInterface : ByName<"QWUniPropertiesInterface"> {
    VORN_UNTYPED_SLOT(GetGeneralProperty, "QWUniPropertiesGetGeneralPropertyProc");
    VORN_UNTYPED_SLOT(GetBidirectionalProperty, "QWUniPropertiesGetBidirectionalPropertyProc");
    VORN_UNTYPED_SLOT(GetCombiningClassProperty, "QWUniPropertiesGetCombiningClassPropertyProc");
    VORN_UNTYPED_SLOT(GetIsMirroredProperty, "QWUniPropertiesGetIsMirroredPropertyProc");
    VORN_UNTYPED_SLOT(GetMirrorProperty, "QWUniPropertiesGetMirrorPropertyProc");
    VORN_UNTYPED_SLOT(GetUppercaseProperty, "QWUniPropertiesGetUppercasePropertyProc");
    VORN_UNTYPED_SLOT(GetLowercaseProperty, "QWUniPropertiesGetLowercasePropertyProc");
    VORN_UNTYPED_SLOT(GetTitlecaseProperty, "QWUniPropertiesGetTitlecasePropertyProc");
    VORN_UNTYPED_SLOT(GetFoldcaseProperty, "QWUniPropertiesGetFoldcasePropertyProc");
    VORN_UNTYPED_SLOT(GetDisplayableProperty, "QWUniPropertiesGetDisplayablePropertyProc");
    VORN_UNTYPED_SLOT(GetTranscodingHintProperty, "QWUniPropertiesGetTranscodingHintPropertyProc");
    VORN_UNTYPED_SLOT(GetEastAsianWidthProperty, "QWUniPropertiesGetEastAsianWidthPropertyProc");
};
static_assert(kSlotCount<_t_QWUniPropertiesInterface> == 12);

}  // namespace vorn
