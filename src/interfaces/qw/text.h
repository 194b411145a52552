// Texts, which are runs of glyphs, and lists of them. All are containers that start at 0; what a getter gives is lent.
#pragma once

#include "interfaces/qw/base.h"

namespace vorn {

// One glyph of a text, and where its origin lies in user space.
struct QWGlyphRecord {
    std::uint32_t id = 0;
    float x = 0;
    float y = 0;
};
static_assert(sizeof(QWGlyphRecord) == 12);

// How many values the storage that is given to GetDesignVector holds.
inline constexpr std::size_t kQWMaxDesignValues = 32;

struct _t_QWNewTextInterface : ByName<"QWNewTextInterface"> {
    // For each glyph, the map holds in 64-bit words the number of its UTF-16 units and the byte offset of each.
    VORN_SLOT(NewText, "QWNewTextProcV3",
              VUSKErrorRef(QWObject font, const QWMatrix*, VUSKSharedBuffer glyphs, QWObject encoding,
                           std::uint32_t vertical, const float* designVector, std::size_t designCount,
                           std::uint32_t direction, VUSKSharedBuffer unicodeText, VUSKSharedBuffer unicodeMap,
                           std::uint32_t, void*, std::uint32_t, void*, VUSKContainer* text));
    VORN_SLOT(NewCPText, "QWNewTextCPProcV2",
              VUSKErrorRef(QWWord, QWWord, QWWord, QWWord, QWWord, QWWord, QWWord, QWWord, QWWord, void*, std::uint32_t,
                           void*, VUSKContainer* text));
    VORN_SLOT(NewFontInstText, "QWNewTextFontInstanceProcV3",
              VUSKErrorRef(QWWord, QWWord, QWWord, QWWord, QWWord, QWWord, void*, std::uint32_t, void*,
                           VUSKContainer* text));
    VORN_SLOT(NewFontInstCPText, "QWNewTextFontInstanceCPProcV2",
              VUSKErrorRef(QWWord, QWWord, QWWord, QWWord, QWWord, void*, std::uint32_t, void*, VUSKContainer* text));
};
static_assert(kSlotCount<_t_QWNewTextInterface> == 4);

struct _t_QWNewTextInterfaceV2 : ByName<"QWNewTextInterfaceV2"> {
    VORN_SLOT(NewText, "QWNewTextProcV4",
              VUSKErrorRef(QWObject font, const QWMatrix*, VUSKSharedBuffer glyphs, QWObject encoding,
                           std::uint32_t vertical, const float* designVector, std::size_t designCount,
                           std::uint32_t direction, VUSKSharedBuffer unicodeText, VUSKSharedBuffer unicodeMap,
                           std::uint32_t, void*, std::uint32_t, void*, void*, std::uint32_t, void*,
                           VUSKContainer* text));
    VORN_SLOT(NewCPText, "QWNewTextCPProcV3",
              VUSKErrorRef(QWWord, QWWord, QWWord, QWWord, QWWord, QWWord, QWWord, QWWord, QWWord, void*, std::uint32_t,
                           void*, void*, std::uint32_t, void*, VUSKContainer* text));
    VORN_SLOT(NewFontInstText, "QWNewTextFontInstanceProcV4",
              VUSKErrorRef(QWWord, QWWord, QWWord, QWWord, QWWord, QWWord, void*, std::uint32_t, void*, void*,
                           std::uint32_t, void*, VUSKContainer* text));
    VORN_SLOT(NewFontInstCPText, "QWNewTextFontInstanceCPProcV3",
              VUSKErrorRef(QWWord, QWWord, QWWord, QWWord, QWWord, void*, std::uint32_t, void*, void*, std::uint32_t,
                           void*, VUSKContainer* text));
};
static_assert(kSlotCount<_t_QWNewTextInterfaceV2> == 4);

struct _t_QWNewTextListInterface : ByName<"QWNewTextListInterface"> {
    VORN_SLOT(NewTextList, "QWNewTextListProc", VUSKErrorRef(VUSKContainer text, VUSKContainer* list));
    VORN_SLOT(NewEmptyTextList, "QWNewTextListEmptyProc", VUSKErrorRef(VUSKContainer* list));
};
static_assert(kSlotCount<_t_QWNewTextListInterface> == 2);

struct _t_QWNewTextWithCTMListInterface : ByName<"QWNewTextWithCTMListInterface"> {
    VORN_SLOT(NewTextList, "QWNewTextWithCTMListProcV2",
              VUSKErrorRef(QWWord, QWWord, std::uint32_t, VUSKContainer* list));
    VORN_SLOT(NewEmptyTextList, "QWNewTextWithCTMListEmptyProc", VUSKErrorRef(VUSKContainer* list));
};
static_assert(kSlotCount<_t_QWNewTextWithCTMListInterface> == 2);

struct _t_QWTextInterface : ByClass {
    VORN_SLOT(GetFont, "QWTextGetFont", VUSKErrorRef(VUSKContainer text, QWObject* font));
    VORN_SLOT(GetCharMatrix, "QWTextGetCharMatrix", VUSKErrorRef(VUSKContainer text, QWMatrix* matrix));
    VORN_SLOT(GetGlyphs, "QWTextGetGlyphsV2",
              VUSKErrorRef(VUSKContainer text, VUSKSharedBuffer* glyphs, QWWord*, QWWord*, QWWord*));
    VORN_SLOT(GetEncoding, "QWTextGetEncoding", VUSKErrorRef(VUSKContainer text, QWObject* encoding));
    VORN_SLOT(GetDesignVector, "QWTextGetDesignVector",
              VUSKErrorRef(VUSKContainer text, float* values, std::size_t* count));
    VORN_SLOT(GetWritingDirection, "QWTextGetWritingDirection",
              VUSKErrorRef(VUSKContainer text, std::uint32_t* direction));
    VORN_SLOT(HasVertGlyphs, "QWTextHasVertGlyphs", VUSKErrorRef(VUSKContainer text, std::uint32_t* vertical));
    VORN_UNTYPED_SLOT(GetFlags, "QWTextGetFlags");
    VORN_UNTYPED_SLOT(GetBoundingBox, "QWTextGetBoundingBox");
    VORN_UNTYPED_SLOT(GetQuickBoundingBox, "QWTextGetQuickBoundingBox");
    VORN_UNTYPED_SLOT(GetOrientedBBox, "QWTextGetOrientedBBox");
    VORN_UNTYPED_SLOT(HasSyntheticBold, "QWTextHasSyntheticBold");
    VORN_UNTYPED_SLOT(GetOutlines, "QWTextGetOutlines");
    VORN_UNTYPED_SLOT(GetOutlinesV2, "QWTextGetOutlinesV2");
    VORN_UNTYPED_SLOT(GetSVGOutlines, "QWTextGetSVGOutlines");
    VORN_UNTYPED_SLOT(GetSVGGlyphsInfo, "QWTextGetSVGGlyphsInfo");
    VORN_UNTYPED_SLOT(GetCOLRGlyphsInfo, "QWTextGetCOLRGlyphsInfo");
    VORN_UNTYPED_SLOT(DoPlatformShow, "QWTextDoPlatformShow");
    VORN_UNTYPED_SLOT(GetRasterWarningInfo, "QWTextGetRasterWarningInfo");
    VORN_UNTYPED_SLOT(GetWarningInfo, "QWTextGetWarningInfo");
    VORN_UNTYPED_SLOT(GetNumGlyphs, "QWTextGetNumGlyphs");
    VORN_UNTYPED_SLOT(GetTextGlyphs, "QWTextGetTextGlyphs");
    VORN_UNTYPED_SLOT(SetColorPalette, "QWTextSetColorPalette");
    VORN_UNTYPED_SLOT(ReleaseGlyphPointers, "QWTextReleaseGlyphPointers");
    VORN_UNTYPED_SLOT(GetTORLSetupInfo, "QWTextGetTORLSetupInfo");
    VORN_UNTYPED_SLOT(GetNumType3GlyphDescs, "QWTextGetNumType3GlyphDescs");
    VORN_SLOT(GetNthType3GlyphDesc, "QWTextGetNthType3GlyphDesc",
              VUSKErrorRef(VUSKContainer text, QWWord, QWWord, QWWord, QWWord, VUSKContainer* displayList,
                           std::uint32_t*));
    VORN_SLOT(GetNthType3GlyphDescV2, "QWTextGetNthType3GlyphDescV2",
              VUSKErrorRef(VUSKContainer text, QWWord, QWWord, VUSKContainer* displayList, std::uint32_t*));
};
static_assert(kSlotCount<_t_QWTextInterface> == 28);

struct _t_QWTextListInterface : ByClass {
    // The list takes a reference of its own.
    VORN_SLOT(AddText, "QWTextListAddTextProc", VUSKErrorRef(VUSKContainer list, VUSKContainer text));
    VORN_SLOT(GetNumText, "QWTextListGetNumTextProc", VUSKErrorRef(VUSKContainer list, std::uint64_t* count));
    VORN_SLOT(GetNthText, "QWTextListGetNthTextProc",
              VUSKErrorRef(VUSKContainer list, std::uint64_t index, VUSKContainer* text));
    VORN_UNTYPED_SLOT(HasSyntheticBold, "QWTextListHasSyntheticBold");
    VORN_SLOT(GetTextImage, "QWTextListGetTextImageV2",
              VUSKErrorRef(VUSKContainer list, QWWord, QWWord, QWWord, VUSKContainer* image, std::uint32_t* flag));
};
static_assert(kSlotCount<_t_QWTextListInterface> == 5);

struct _t_QWTextWithCTMListInterface : ByClass {
    VORN_UNTYPED_SLOT(AddText, "QWTextWithCTMListAddTextProcV2");
    VORN_UNTYPED_SLOT(GetNumText, "QWTextWithCTMListGetNumTextProc");
    VORN_UNTYPED_SLOT(GetNthText, "QWTextWithCTMListGetNthTextProc");
};
static_assert(kSlotCount<_t_QWTextWithCTMListInterface> == 3);

}  // namespace vorn
