// The segments of a pipeline. Each is a port as well: it answers the port methods besides those here.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

struct WXLineSegmentCallbacks;
struct WXColorConvSegmentCallbacks;

// New segments start at 1. An external segment owns its client and copies the callback blocks; when the result is null,
// the client stays the caller's.
struct _t_NewWXLineSegmentInterface : ByName<"NewWXLineSegmentInterface"> {
    VORN_SLOT(NewExternalWXLineSegment, "NewExternalWXLineSegmentProcV3",
              VUSKContainer(void* client, VUSKContainer basicSegment, const WXLineSegmentCallbacks* callbacks));
    VORN_SLOT(NewExternalWXColorConvSegment, "NewExternalWXColorConvSegmentProcV4",
              VUSKContainer(void* client, VUSKContainer basicSegment, VUSKContainer options, std::uint32_t,
                            std::uint32_t, const WXLineSegmentCallbacks* lineCallbacks,
                            const WXColorConvSegmentCallbacks* colorCallbacks));
    VORN_SLOT(NewBasicWXLineSegment, "NewBasicWXLineSegmentProc", VUSKContainer());
    VORN_SLOT(NewBasicWXColorConvSegment, "NewBasicWXColorConvSegmentProc", VUSKContainer());
};

struct _t_WXLineSegmentListInterface : ByName<"WXLineSegmentListInterface"> {
    VORN_UNTYPED_SLOT(NewSegmentList, "WXLineSegmentListProc");
    VORN_UNTYPED_SLOT(AddWXLineSegment, "WXLineSegmentListAddWXLineSegmentProc");
    VORN_UNTYPED_SLOT(GetNumSegments, "WXLineSegmentListGetNumSegmentsProc");
    VORN_UNTYPED_SLOT(ReserveSize, "WXLineSegmentListReserveSizeProc");
    VORN_UNTYPED_SLOT(GetNthWXLineSegment, "WXLineSegmentListGetNthWXLineSegmentProc");
};

// Objects that these methods answer carry no reference for the caller. A `method` is a slot of the port's table.
struct _t_WXLineSegmentInterface : ByClass {
    VORN_SLOT(Clone, "WXLineSegmentClone", VUSKContainer(VUSKContainer segment));
    VORN_SLOT(SetNextSegment, "WXLineSegmentSetNextSegment", void(VUSKContainer segment, VUSKContainer next));
    VORN_SLOT(OverridesMethod, "WXLineSegmentOverridesMethod",
              std::uint32_t(VUSKContainer segment, std::uint32_t method));
    VORN_SLOT(GetNextSegmentForMethod, "WXLineSegmentGetNextSegmentForMethod",
              VUSKContainer(VUSKContainer segment, std::uint32_t method));
    VORN_SLOT(Initialize, "WXLineSegmentInitialize",
              void(VUSKContainer segment, VUSKContainer other, VUSKContainer segmentList, VUSKContainer manager,
                   VUSKContainer port));
    VORN_SLOT(GetOverPrint, "WXLineSegmentGetOverPrint", void(VUSKContainer segment, std::uint32_t* overPrint));
    VORN_SLOT(GetColorServer, "WXLineSegmentGetColorServer", void(VUSKContainer segment, VUSKContainer* paint));
    VORN_SLOT(GetAlphaServer, "WXLineSegmentGetAlphaServer", void(VUSKContainer segment, VUSKContainer* paint));
};

// Objects that these methods answer carry no reference for the caller, so a new one is at 0.
struct _t_WXColorConvSegmentInterface : ByClass {
    VORN_SLOT(ConvertPaint, "WXColorConvSegmentConvertPaint",
              VUSKErrorRef(VUSKContainer segment, VUSKContainer* converted, VUSKContainer paint, std::uint32_t isAlpha,
                           std::uint32_t, std::uint64_t));
    VORN_SLOT(WillConvert, "WXColorConvSegmentWillConvert",
              VUSKErrorRef(VUSKContainer segment, VUSKContainer* target, VUSKContainer paint, std::uint32_t isAlpha,
                           std::uint32_t* converts));
    VORN_SLOT(WillConvertColorSpace, "WXColorConvSegmentWillConvertColorSpace",
              VUSKErrorRef(VUSKContainer segment, VUSKContainer* target, VUSKContainer space, std::uint32_t isAlpha,
                           std::uint32_t* converts));
    VORN_SLOT(UsesTORLColorConversion, "WXColorConvSegmentUsesTORLColorConversion",
              VUSKErrorRef(VUSKContainer segment, std::uint32_t* answer, VUSKContainer space));
    VORN_SLOT(ConvertColors, "WXColorConvSegmentConvertColors",
              VUSKErrorRef(VUSKContainer segment, VUSKContainer source, VUSKContainer target, std::uint32_t,
                           std::uint64_t, std::uint32_t, std::uint64_t, std::uint32_t, std::uint64_t));
    VORN_SLOT(ConvertOneColor, "WXColorConvSegmentConvertOneColor",
              VUSKErrorRef(VUSKContainer segment, VUSKContainer source, VUSKContainer target, std::uint64_t,
                           std::uint64_t, std::uint64_t));
    VORN_SLOT(GetCurrentOverPrint, "WXColorConvSegmentGetCurrentOverPrint",
              VUSKErrorRef(VUSKContainer segment, std::uint32_t* answer));
    VORN_SLOT(GetCurrentOverPrintMode, "WXColorConvSegmentGetCurrentOverPrintMode",
              VUSKErrorRef(VUSKContainer segment, std::uint32_t* answer));
    VORN_SLOT(CloneToNewCSPossible, "WXColorConvSegmentCloneToNewCSPossible",
              VUSKErrorRef(VUSKContainer segment, std::uint32_t* answer, VUSKContainer paint));
    VORN_SLOT(WillHandleAlphaChannels, "WXColorConvSegmentWillHandleAlphaChannels",
              VUSKErrorRef(VUSKContainer segment, std::uint32_t* answer));
    VORN_UNTYPED_SLOT(ConvertPattern, "WXColorConvSegmentConvertPattern");
    VORN_UNTYPED_SLOT(ConvertEPSPaint, "WXColorConvSegmentConvertEPSPaint");
    VORN_UNTYPED_SLOT(ConvertComposite, "WXColorConvSegmentConvertComposite");
};

}  // namespace vorn
