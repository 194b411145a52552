// Pictal ports, into which graphics are drawn.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

// No slot here has a signature, so a function type must be settled before any of them is called.
// Like _t_TORLPortInterface, the table derives from ByClass and gives no table name, whereas the
// makers in pictal_port_kinds.h are ByName tables.
struct _t_TORLPictalPortInterface : ByClass {
    VORN_UNTYPED_SLOT(GetPortType, "TORLPictalPortGetPortTypeProc");
    VORN_UNTYPED_SLOT(StartGroup, "TORLPictalPortStartGroupProc");
    VORN_UNTYPED_SLOT(EndGroup, "TORLPictalPortEndGroupProc");
    VORN_UNTYPED_SLOT(EndGroupGetImage, "TORLPictalPortEndGroupGetImageProc");
    VORN_UNTYPED_SLOT(DrawGraphic, "TORLPictalPortDrawGraphicProc");
    VORN_UNTYPED_SLOT(DrawArtworkIterator, "TORLPictalPortDrawArtworkIteratorProc");
    // A slot of this name in port.h is typed, but under a string of its own. That signature
    // describes the other table's call and is no evidence for this one; the same goes for
    // GetColorConvertOptions.
    VORN_UNTYPED_SLOT(SetColorConvertOptions, "TORLPictalPortSetColorConvertOptionsProc");
    VORN_UNTYPED_SLOT(GetColorConvertOptions, "TORLPictalPortGetColorConvertOptionsProc");
    VORN_UNTYPED_SLOT(SetVisibility, "TORLPictalPortSetVisibilityProc");
    VORN_UNTYPED_SLOT(GetVisibility, "TORLPictalPortGetVisibilityProc");
    VORN_UNTYPED_SLOT(IsMarkingPort, "TORLPictalPortIsMarkingPortProc");
    // This string carries V3, that of StartDrawingArea V4 and that of EndDrawing no number. Each
    // slot is versioned by itself, so a new number on one is no reason to change the others.
    VORN_UNTYPED_SLOT(StartDrawing, "TORLPictalPortStartDrawingProcV3");
    VORN_UNTYPED_SLOT(StartDrawingArea, "TORLPictalPortStartDrawingAreaProcV4");
    VORN_UNTYPED_SLOT(EndDrawing, "TORLPictalPortEndDrawingProc");
    VORN_UNTYPED_SLOT(SetDrawingMatrix, "TORLPictalPortSetDrawingMatrixProc");
    VORN_UNTYPED_SLOT(PortOptions, "TORLPictalPortPortOptionsProc");
    VORN_UNTYPED_SLOT(GetDeviceBounds, "TORLPictalPortGetDeviceBoundsProc");
    VORN_UNTYPED_SLOT(GetGroupDeviceBounds, "TORLPictalPortGetGroupDeviceBoundsProc");
    VORN_UNTYPED_SLOT(Erase, "TORLPictalPortEraseProc");
    VORN_UNTYPED_SLOT(GetChangedArea, "TORLPictalPortGetChangedAreaProc");
    VORN_UNTYPED_SLOT(CullWithDirtyRects, "TORLPictalPortCullWithDirtyRectsProc");
    VORN_UNTYPED_SLOT(SetGreekInfo, "TORLPictalPortSetGreekInfoProc");
    VORN_UNTYPED_SLOT(GetGreekSize, "TORLPictalPortGetGreekSizeProc");
    VORN_UNTYPED_SLOT(SetGreekColor, "TORLPictalPortSetGreekColorProc");
    VORN_UNTYPED_SLOT(GetGreekColor, "TORLPictalPortGetGreekColorProc");
    VORN_UNTYPED_SLOT(SetWireFrameInfo, "TORLPictalPortSetWireFrameInfoProc");
    VORN_UNTYPED_SLOT(GetWireFrameMode, "TORLPictalPortGetWireFrameModeProc");
    VORN_UNTYPED_SLOT(SetLinearizationGamma, "TORLPictalPortSetLinearizationGammaProc");
    VORN_UNTYPED_SLOT(GetLinearizationGamma, "TORLPictalPortGetLinearizationGammaProc");
    VORN_UNTYPED_SLOT(GetLayer, "TORLPictalPortGetLayerProcV3");
    // Unlike its neighbours, this string has no "Proc" at the end.
    VORN_UNTYPED_SLOT(GetPortColorSpace, "TORLPictalPortGetPortColorSpace");
    // The port table has its own GetVUSKError and SetVUSKError under "TORLPort" strings, so the
    // table has to match the kind of port in hand.
    VORN_UNTYPED_SLOT(GetVUSKError, "TORLPictalPortGetVUSKErrorProc");
    VORN_UNTYPED_SLOT(SetVUSKError, "TORLPictalPortSetVUSKErrorProc");
    VORN_UNTYPED_SLOT(XORBlendMode, "TORLPictalPortXORBlendModeProc");
    VORN_UNTYPED_SLOT(GetTessellatedGeometry, "TORLPictalPortGetTessellatedGeometryProc");
};

}  // namespace vorn
