// Artwork held as a tree of graphics.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

inline constexpr std::uint32_t kTORLGroupGraphic = 1;  // As GetType answers it.

struct _t_TORLGraphicBaseInterface : ByName<"TORLGraphicBaseInterface"> {
    // The clone starts at 0.
    VORN_SLOT(GetClone, "TORLGraphicBaseGetClone", VUSKErrorRef(VUSKContainer graphic, VUSKContainer* clone));
    // Lent.
    VORN_SLOT(GetParentGraphic, "TORLGraphicBaseGetParent", VUSKErrorRef(VUSKContainer graphic, VUSKContainer* parent));
    VORN_UNTYPED_SLOT(SetUserData, "TORLGraphicBaseSetUserDataV2");
    VORN_UNTYPED_SLOT(GetUserData, "TORLGraphicBaseGetUserDataV2");
    VORN_UNTYPED_SLOT(SetUserDataCallbackProc, "TORLGraphicBaseSetUserDataCallbackProc");
    VORN_UNTYPED_SLOT(GetGlobalUserDataCallbackProc, "TORLGraphicBaseGetGlobalUserDataCallbackProc");
    VORN_UNTYPED_SLOT(SetOutlining, "TORLGraphicBaseSetOutlining");
    VORN_UNTYPED_SLOT(GetOutlining, "TORLGraphicBaseGetOutlining");
    VORN_UNTYPED_SLOT(AppendSiblingGraphic, "TORLGraphicBaseAppendSibling");
    VORN_UNTYPED_SLOT(PrependSiblingGraphic, "TORLGraphicBasePrependSibling");
    VORN_UNTYPED_SLOT(RemoveThisGraphic, "TORLGraphicBaseRemove");
    VORN_UNTYPED_SLOT(ReplaceThisGraphic, "TORLGraphicBaseReplace");
};

struct _t_TORLGraphicGroupInterface : ByName<"TORLGraphicGroupInterface"> {
    VORN_UNTYPED_SLOT(SetGroupOptions, "TORLGraphicGroupSetGroupOptions");
    VORN_UNTYPED_SLOT(GetGroupOptions, "TORLGraphicGroupGetGroupOptions");
    VORN_UNTYPED_SLOT(IsFillAndStroke, "TORLGraphicGroupIsFillAndStroke");
    VORN_UNTYPED_SLOT(SetGroupMatrix, "TORLGraphicGroupSetGroupMatrix");
    VORN_UNTYPED_SLOT(GetGroupMatrix, "TORLGraphicGroupGetGroupMatrix");
    VORN_UNTYPED_SLOT(SetGroupGraphic, "TORLGraphicGroupSetGroupGraphic");
    VORN_UNTYPED_SLOT(GetGroupGraphic, "TORLGraphicGroupGetGroupGraphic");
    VORN_UNTYPED_SLOT(SetGroupColorSpace, "TORLGraphicGroupSetGroupColorSpace");
    VORN_UNTYPED_SLOT(GetGroupColorSpace, "TORLGraphicGroupGetGroupColorSpace");
    VORN_UNTYPED_SLOT(SetGroupNamedDict, "TORLGraphicGroupSetGroupNamedDict");
    VORN_UNTYPED_SLOT(GetGroupNamedDict, "TORLGraphicGroupGetGroupNamedDict");
    VORN_UNTYPED_SLOT(GetBoundingBox, "TORLGraphicGroupGetBoundingBox");
    VORN_UNTYPED_SLOT(AppendGraphic, "TORLGraphicGroupAppendGraphic");
    VORN_UNTYPED_SLOT(AppendGraphicPath2, "TORLGraphicGroupAppendGraphicPathV2");
    VORN_UNTYPED_SLOT(AppendPathPoints2, "TORLGraphicGroupAppendPathPointsV2");
    VORN_UNTYPED_SLOT(PrependGraphic, "TORLGraphicGroupPrependGraphic");
    VORN_UNTYPED_SLOT(FinalizeGroup, "TORLGraphicGroupFinalizeGroup");
    VORN_UNTYPED_SLOT(IsFinalized, "TORLGraphicGroupIsFinalized");
    VORN_UNTYPED_SLOT(FlushCache, "TORLGraphicGroupFlushCacheV2");
    VORN_UNTYPED_SLOT(ClearDirtyRects, "TORLGraphicGroupClearDirtyRects");
    VORN_UNTYPED_SLOT(AddDirtyRects, "TORLGraphicGroupAddDirtyRects");
    VORN_UNTYPED_SLOT(InvalidateArtwork, "TORLGraphicGroupInvalidateArtwork");
    VORN_UNTYPED_SLOT(IterateGraphics, "TORLGraphicGroupIterateGraphics");
    VORN_UNTYPED_SLOT(HitGraphic, "TORLGraphicGroupHitGraphic");
    VORN_UNTYPED_SLOT(HitPath, "TORLGraphicGroupHitPath");
    VORN_UNTYPED_SLOT(SetVisibility, "TORLGraphicSetVisibility");
    VORN_UNTYPED_SLOT(GetVisibility, "TORLGraphicGetVisibility");
    VORN_UNTYPED_SLOT(SetBinaryVisibility, "TORLGraphicSetBinaryVisibility");
    VORN_UNTYPED_SLOT(GetBinaryVisibility, "TORLGraphicGetBinaryVisibility");
    VORN_UNTYPED_SLOT(AttachSymbol, "TORLGraphicGroupAttachSymbol");
    VORN_UNTYPED_SLOT(IsSymbolDefinition, "TORLGraphicGroupIsSymbolDefinition");
    VORN_UNTYPED_SLOT(IsSymbolInstance, "TORLGraphicGroupIsSymbolInstance");
    VORN_UNTYPED_SLOT(SetDimming, "TORLGraphicGroupSetDimming");
    VORN_UNTYPED_SLOT(GetDimming, "TORLGraphicGroupGetDimming");
    VORN_UNTYPED_SLOT(GetDominantColorSpace, "TORLGraphicGroupGetDominantColorSpace");
    VORN_UNTYPED_SLOT(SetPortOptionsAndMask, "TORLGraphicGroupSetPortOptionsAndMask");
    VORN_UNTYPED_SLOT(GetPortOptionsAndMask, "TORLGraphicGroupGetPortOptionsAndMask");
};

struct _t_TORLGraphicInterface : ByName<"TORLGraphicInterface"> {
    VORN_SLOT(GetType, "TORLGraphicGetType", VUSKErrorRef(VUSKContainer graphic, std::uint32_t* type));
    VORN_UNTYPED_SLOT(SetOverPrint, "TORLGraphicSetOverPrint");
    VORN_UNTYPED_SLOT(GetOverPrint, "TORLGraphicGetOverPrint");
    VORN_UNTYPED_SLOT(SetBlendingMode, "TORLGraphicSetBlendingMode");
    VORN_UNTYPED_SLOT(GetBlendingMode, "TORLGraphicGetBlendingMode");
    VORN_UNTYPED_SLOT(SetColorServer, "TORLGraphicSetColorServer");
    VORN_UNTYPED_SLOT(GetColorServer, "TORLGraphicGetColorServer");
    VORN_UNTYPED_SLOT(SetColorServerAIS, "TORLGraphicSetColorServerAIS");
    VORN_UNTYPED_SLOT(GetColorServerAIS, "TORLGraphicGetColorServerAIS");
    VORN_UNTYPED_SLOT(SetAlphaServer, "TORLGraphicSetAlphaServer");
    VORN_UNTYPED_SLOT(GetAlphaServer, "TORLGraphicGetAlphaServer");
    VORN_UNTYPED_SLOT(SetAlpha, "TORLGraphicSetAlpha");
    VORN_UNTYPED_SLOT(GetAlpha, "TORLGraphicGetAlpha");
    VORN_UNTYPED_SLOT(SetAlphaAIS, "TORLGraphicSetAlphaAIS");
    VORN_UNTYPED_SLOT(GetAlphaAIS, "TORLGraphicGetAlphaAIS");
    VORN_UNTYPED_SLOT(SetPath, "TORLGraphicSetPath");
    VORN_UNTYPED_SLOT(GetPath, "TORLGraphicGetPath");
    VORN_UNTYPED_SLOT(SetSourceCopy, "TORLGraphicSetSourceCopyV2");
    VORN_UNTYPED_SLOT(GetSourceCopy, "TORLGraphicGetSourceCopy");
    VORN_UNTYPED_SLOT(GetMatteBeforeColorConvert, "TORLGraphicGetMatteBeforeColorConvert");
    VORN_UNTYPED_SLOT(GetBoundingBox, "TORLGraphicGetBoundingBox");
    VORN_UNTYPED_SLOT(InPath, "TORLGraphicInPathV2");
    VORN_UNTYPED_SLOT(FlushCache, "TORLGraphicFlushCache");
    VORN_UNTYPED_SLOT(SetRenderIntent, "TORLGraphicSetRenderIntent");
    VORN_UNTYPED_SLOT(GetRenderIntent, "TORLGraphicGetRenderIntent");
    VORN_UNTYPED_SLOT(SetOverPrintMode, "TORLGraphicSetOverPrintMode");
    VORN_UNTYPED_SLOT(GetOverPrintMode, "TORLGraphicGetOverPrintMode");
    VORN_UNTYPED_SLOT(SetBlackGeneration, "TORLGraphicSetBlackGeneration");
    VORN_UNTYPED_SLOT(GetBlackGeneration, "TORLGraphicGetBlackGeneration");
    VORN_UNTYPED_SLOT(SetUnderColorRemoval, "TORLGraphicSetUnderColorRemoval");
    VORN_UNTYPED_SLOT(GetUnderColorRemoval, "TORLGraphicGetUnderColorRemoval");
    VORN_UNTYPED_SLOT(SetVisibility, "TORLGraphicSetVisibility");
    VORN_UNTYPED_SLOT(GetVisibility, "TORLGraphicGetVisibility");
    VORN_UNTYPED_SLOT(SetBinaryVisibility, "TORLGraphicSetBinaryVisibility");
    VORN_UNTYPED_SLOT(GetBinaryVisibility, "TORLGraphicGetBinaryVisibility");
    VORN_UNTYPED_SLOT(SetDrawFixedSize, "TORLGraphicSetDrawFixedSize");
    VORN_UNTYPED_SLOT(SetDrawFixedLineWidth, "TORLGraphicSetDrawFixedLineWidth");
    VORN_UNTYPED_SLOT(GetDrawFixedSize, "TORLGraphicGetDrawFixedSize");
    VORN_UNTYPED_SLOT(GetDrawFixedLineWidth, "TORLGraphicGetDrawFixedLineWidth");
};

struct _t_TORLGraphicMetadataInterface : ByName<"TORLGraphicMetadataInterface"> {
    VORN_UNTYPED_SLOT(GetMetadataType, "TORLGraphicGetMetadataType");
    VORN_UNTYPED_SLOT(GetMetadataGState, "TORLGraphicGetMetadataGState");
    VORN_UNTYPED_SLOT(GetMetadataDict, "TORLGraphicGetMetadataDict");
};

}  // namespace vorn
