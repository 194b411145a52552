// A port is the graphics library's drawing target. Its imaging model is that of PDF and PostScript:
//
// - A fresh page port draws in the default user space of its page: points, y upwards, the identity matrix, no clip.
//   It paints opaque black, with butt-ended solid lines of width 1.
// - One paint, the colour server, serves fills, strokes, text and stencil images alike.
// - `GSave` and `GRestore` cover the matrix, clip, paint, alpha, blending and line state, and not the current path.
// - Objects are lent for the call; a port that keeps one takes its own reference.
// - A boolean is a 32-bit word that is true when it is not 0. A null matrix is the identity.
#pragma once

#include "interfaces/slot.h"
#include "interfaces/torl/port_types.h"

namespace vorn {

struct _t_TORLPortInterface : ByClass {
    VORN_UNTYPED_SLOT(GetPortType, "TORLPortGetPortTypeProc");
    VORN_UNTYPED_SLOT(GetVUSKError, "TORLPortGetVUSKErrorProc");
    VORN_UNTYPED_SLOT(SetVUSKError, "TORLPortSetVUSKErrorProc");
    VORN_UNTYPED_SLOT(PortOptions, "TORLPortOptionsProcV3");
    VORN_UNTYPED_SLOT(SetLinearizationFunction, "TORLPortSetLinearizationFunctionProc");
    VORN_UNTYPED_SLOT(IsSpotColorPlate, "TORLPortIsSpotColorPlateProc");
    VORN_UNTYPED_SLOT(IsSpotColorCs, "TORLPortIsSpotColorCsProc");
    VORN_UNTYPED_SLOT(SetTextGridSize, "TORLPortSetTextGridSizeProc");
    VORN_UNTYPED_SLOT(SetTransfer, "TORLPortSetTransferProc");
    VORN_SLOT(SetFlat, "TORLPortSetFlatProc", VUSKErrorRef(VUSKContainer port, float flatness));
    VORN_SLOT(SetSmoothness, "TORLPortSetSmoothnessProc", VUSKErrorRef(VUSKContainer port, float smoothness));
    VORN_UNTYPED_SLOT(SetHalftone, "TORLPortSetHalftoneProc");
    VORN_SLOT(SetColorConvertOptions, "TORLPortSetColorConvertOptionsProc",
              VUSKErrorRef(VUSKContainer port, VUSKContainer options));
    VORN_SLOT(GetColorConvertOptions, "TORLPortGetColorConvertOptionsProc",
              VUSKErrorRef(VUSKContainer port, VUSKContainer* lentOptions));
    VORN_SLOT(SetRenderIntent, "TORLPortSetRenderIntentProc",
              VUSKErrorRef(VUSKContainer port, TORLRenderIntent intent));
    VORN_SLOT(SetOverPrintMode, "TORLPortSetOverPrintModeProc",
              VUSKErrorRef(VUSKContainer port, std::uint32_t nonZero));
    VORN_UNTYPED_SLOT(SetUnderColorRemoval, "TORLPortSetUnderColorRemovalProc");
    VORN_UNTYPED_SLOT(SetBlackGeneration, "TORLPortSetBlackGenerationProc");

    // The current path. Points are mapped by the matrix in force when they are added. `CurveToV` takes the current
    // point as its first control point; `Rect` adds a closed subpath through two opposite corners.
    VORN_SLOT(NewPath, "TORLPortNewPathProc", VUSKErrorRef(VUSKContainer port));
    VORN_SLOT(MoveTo, "TORLPortMoveToProc", VUSKErrorRef(VUSKContainer port, float x, float y));
    VORN_SLOT(RMoveTo, "TORLPortRMoveToProc", VUSKErrorRef(VUSKContainer port, float dx, float dy));
    VORN_SLOT(LineTo, "TORLPortLineToProc", VUSKErrorRef(VUSKContainer port, float x, float y));
    VORN_SLOT(CurveTo, "TORLPortCurveToProc",
              VUSKErrorRef(VUSKContainer port, float x1, float y1, float x2, float y2, float x3, float y3));
    VORN_SLOT(CurveToV, "TORLPortCurveToVProc",
              VUSKErrorRef(VUSKContainer port, float x2, float y2, float x3, float y3));
    VORN_SLOT(ClosePath, "TORLPortClosePathProc", VUSKErrorRef(VUSKContainer port));
    VORN_SLOT(Rect, "TORLPortRectProc", VUSKErrorRef(VUSKContainer port, float x0, float y0, float x1, float y1));

    // These narrow the clip and keep the current path. An empty path clips everything away.
    VORN_SLOT(Clip, "TORLPortClipProcV2", VUSKErrorRef(VUSKContainer port));
    VORN_SLOT(EOClip, "TORLPortEOClipProcV2", VUSKErrorRef(VUSKContainer port));
    VORN_SLOT(ClipPath, "TORLPortClipPathProc", VUSKErrorRef(VUSKContainer port, VUSKContainer path));

    // Transparency. An alpha of 1 is opaque.
    VORN_SLOT(SetAlpha, "TORLPortSetAlphaProc", VUSKErrorRef(VUSKContainer port, float alpha, std::uint32_t isShape));
    VORN_SLOT(SetAlphaServer, "TORLPortSetAlphaServerProcV4",
              VUSKErrorRef(VUSKContainer port, VUSKContainer paint, const TORLMatrix* placement, std::uint32_t keep));
    VORN_SLOT(RemoveAlphaServer, "TORLPortRemoveAlphaServerProc", VUSKErrorRef(VUSKContainer port));
    VORN_SLOT(StartTransparencyGroup, "TORLPortStartTransparencyGroupProcV2",
              VUSKErrorRef(VUSKContainer port, VUSKContainer colorSpace, const TORLRect* bounds, std::uint32_t isolated,
                           std::uint32_t knockout));
    VORN_SLOT(EndTransparencyGroup, "TORLPortEndTransparencyGroupProcV2", VUSKErrorRef(VUSKContainer port));
    VORN_SLOT(SetOverPrint, "TORLPortSetOverPrintProc", VUSKErrorRef(VUSKContainer port, std::uint32_t overPrint));
    VORN_SLOT(SetBlendingMode, "TORLPortSetBlendingModeProc", VUSKErrorRef(VUSKContainer port, TORLBlendMode mode));

    // The state stack and the matrix. Each transformation applies before those already in force.
    VORN_SLOT(GSave, "TORLPortGSaveProc", VUSKErrorRef(VUSKContainer port));
    VORN_SLOT(GRestore, "TORLPortGRestoreProc", VUSKErrorRef(VUSKContainer port));
    VORN_SLOT(Translate, "TORLPortTranslateProc", VUSKErrorRef(VUSKContainer port, float dx, float dy));
    VORN_SLOT(Scale, "TORLPortScaleProc", VUSKErrorRef(VUSKContainer port, float sx, float sy));
    VORN_SLOT(Concat, "TORLPortConcatProc", VUSKErrorRef(VUSKContainer port, const TORLMatrix* matrix));
    VORN_SLOT(Rotate, "TORLPortRotateProc", VUSKErrorRef(VUSKContainer port, float degrees));

    // Lines, measured in the user space in force when they are stroked. Width 0 is the thinnest line.
    VORN_SLOT(SetLineWidth, "TORLPortSetLineWidthProc", VUSKErrorRef(VUSKContainer port, float width));
    VORN_SLOT(SetLineDash, "TORLPortSetLineDashProc",
              VUSKErrorRef(VUSKContainer port, const float* dashes, std::uint32_t count, float phase));
    VORN_SLOT(SetLineCap, "TORLPortSetLineCapProc", VUSKErrorRef(VUSKContainer port, TORLLineCap cap));
    VORN_SLOT(SetLineJoin, "TORLPortSetLineJoinProc", VUSKErrorRef(VUSKContainer port, TORLLineJoin join));
    VORN_SLOT(SetMiterLimit, "TORLPortSetMiterLimitProc", VUSKErrorRef(VUSKContainer port, float limit));
    VORN_SLOT(SetStrokeAdjust, "TORLPortSetStrokeAdjustProc", VUSKErrorRef(VUSKContainer port, std::uint32_t adjust));

    // `placement` maps the space of a pattern or gradient to the user space now in force. Callers pass 1 for `keep`.
    VORN_SLOT(SetColorServer, "TORLPortSetColorServerProcV4",
              VUSKErrorRef(VUSKContainer port, VUSKContainer paint, const TORLMatrix* placement, std::uint32_t keep));

    // `Fill`, `EOFill` and `Stroke` empty the current path; the forms that take a path object leave it alone.
    // A path object carries its own fill rule.
    VORN_SLOT(Fill, "TORLPortFillProcV2", VUSKErrorRef(VUSKContainer port));
    VORN_SLOT(EOFill, "TORLPortEOFillProcV2", VUSKErrorRef(VUSKContainer port));
    VORN_SLOT(FillPath, "TORLPortFillPathProc", VUSKErrorRef(VUSKContainer port, VUSKContainer path));
    VORN_SLOT(Stroke, "TORLPortStrokeProcV2", VUSKErrorRef(VUSKContainer port));
    VORN_SLOT(StrokePath, "TORLPortStrokePathProc", VUSKErrorRef(VUSKContainer port, VUSKContainer path));

    // The image fills the unit square with its first row at y = 1; `placement` maps that square to user space.
    // `flags` is 0.
    VORN_SLOT(Image, "TORLPortImageProcV2",
              VUSKErrorRef(VUSKContainer port, VUSKContainer image, const TORLMatrix* placement, std::uint32_t flags));

    // Text of the font library, placed in user space by its own matrix and positions. `flags` and `reserved` are 0.
    VORN_SLOT(Show, "TORLPortShowProcV5",
              VUSKErrorRef(VUSKContainer port, VUSKContainer textList, std::uint32_t flags, std::uint64_t reserved));
    VORN_SLOT(ShowNoList, "TORLPortShowNoListProcV5",
              VUSKErrorRef(VUSKContainer port, VUSKContainer text, std::uint32_t flags, std::uint64_t reserved));
    VORN_SLOT(TextClip, "TORLPortTextListClipProc",
              VUSKErrorRef(VUSKContainer port, VUSKContainer textList, std::uint32_t flags, std::uint64_t reserved));
    VORN_SLOT(TextClipNoList, "TORLPortTextNoListClipProc",
              VUSKErrorRef(VUSKContainer port, VUSKContainer text, std::uint32_t flags, std::uint64_t reserved));

    // Paints a gradient or mesh over the whole clip; `placement` maps its space to user space.
    VORN_SLOT(ShadingFill, "TORLPortShadingFillProc",
              VUSKErrorRef(VUSKContainer port, VUSKContainer paint, const TORLMatrix* placement));

    // Every port is an option dictionary as well.
    VORN_SLOT(Clone, "HOVDictionaryCloneProc", VUSKErrorRef(VUSKContainer port, VUSKContainer* copy));
    VORN_SLOT(CopyEntries, "HOVDictionaryCopyEntriesProc", VUSKErrorRef(VUSKContainer port, VUSKContainer target));
    VORN_SLOT(Get, "HOVDictionaryGetProc", VUSKErrorRef(std::uint64_t* value, VUSKContainer port, VUSKAtom key));
    VORN_SLOT(Set, "HOVDictionarySetProc",
              VUSKErrorRef(VUSKContainer port, VUSKAtom key, std::uint64_t value, void (*retain)(std::uint64_t),
                           void (*release)(std::uint64_t)));

    VORN_SLOT(BeginGroup, "TORLPortBeginGroupProc",
              VUSKErrorRef(VUSKContainer port, VUSKAtom name, VUSKContainer options));
    VORN_SLOT(EndGroup, "TORLPortEndGroupProc", VUSKErrorRef(VUSKContainer port, VUSKAtom name));
};
static_assert(kSlotCount<_t_TORLPortInterface> == 66);

// What a port that keeps a graphics state answers besides. These calls never pass through a pipeline.
struct _t_TORLGStatePortInterface : ByClass {
    VORN_SLOT(IsGStatePort, "TORLGStatePortIsGStatePortProc", std::uint32_t(VUSKContainer port));
    VORN_SLOT(GetMatrix, "TORLGStatePortGetMatrixProc", VUSKErrorRef(VUSKContainer port, TORLMatrix* matrix));
    VORN_UNTYPED_SLOT(GetKVXMatrix, "TORLGStatePortGetKVXMatrixProc");
    VORN_SLOT(GetStrokeParams, "TORLGStatePortGetStrokeParamsProc",
              VUSKErrorRef(VUSKContainer port, TORLStrokeParams* params));
    VORN_SLOT(GetRenderIntent, "TORLPortGetRenderIntentProc",
              VUSKErrorRef(VUSKContainer port, TORLRenderIntent* intent));
    VORN_SLOT(GetOverPrintMode, "TORLPortGetOverPrintModeProc",
              VUSKErrorRef(VUSKContainer port, std::uint32_t* nonZero));
    VORN_UNTYPED_SLOT(GetUnderColorRemoval, "TORLPortGetUnderColorRemovalProc");
    VORN_UNTYPED_SLOT(GetBlackGeneration, "TORLPortGetBlackGenerationProc");
    VORN_UNTYPED_SLOT(GetGStateColorOptions, "TORLPortGetGStateColorOptionsProc");
    VORN_SLOT(CurrentGStateLevel, "TORLGStatePortCurrentGStateLevelProc", std::uint32_t(VUSKContainer port));
    VORN_UNTYPED_SLOT(GetTransparencyGroupInfo, "TORLGStatePortGetTransparencyGroupInfoProc");
    VORN_SLOT(GetAlpha, "TORLGStatePortGetAlphaProc", VUSKErrorRef(VUSKContainer port, float* alpha));
    VORN_SLOT(GetBlendingMode, "TORLGStatePortGetBlendingModeProc",
              VUSKErrorRef(VUSKContainer port, TORLBlendMode* mode));
    VORN_SLOT(GetOverPrint, "TORLGStatePortGetOverPrintProc",
              VUSKErrorRef(VUSKContainer port, std::uint32_t* overPrint));
    VORN_UNTYPED_SLOT(StrokePath, "TORLGStatePortStrokePathProc");
    VORN_UNTYPED_SLOT(SimplifyPath, "TORLGStatePortSimplifyPathProc");
    VORN_UNTYPED_SLOT(IteratePathSegs, "TORLGStatePortIteratePathSegsProc");
    VORN_SLOT(SetMatrix, "TORLGStatePortSetMatrixProc", VUSKErrorRef(VUSKContainer port, const TORLMatrix* matrix));
    VORN_SLOT(GetColorServer, "TORLGStatePortGetColorServerProcV3",
              VUSKErrorRef(VUSKContainer port, VUSKContainer* lentPaint));
    VORN_SLOT(GetAlphaServer, "TORLGStatePortGetAlphaServerProcV3",
              VUSKErrorRef(VUSKContainer port, VUSKContainer* lentPaint));
    VORN_UNTYPED_SLOT(PSPassThrough, "TORLGStatePortPSPassThroughProcV2");
    // Everything drawn so far is in the page before the comment is handed on.
    VORN_SLOT(AddComment, "TORLGStatePortAddCommentProc",
              VUSKErrorRef(VUSKContainer port, const void* record, std::uint32_t size));
};
static_assert(kSlotCount<_t_TORLGStatePortInterface> == 22);

struct _t_TORLNewGStatePortInterface : ByName<"TORLNewGStatePortInterface"> {
    // Starts at 0.
    VORN_SLOT(NewPort, "TORLNewGStatePortProc", VUSKErrorRef(VUSKContainer* port));
};

}  // namespace vorn
