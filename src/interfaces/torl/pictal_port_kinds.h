// The kinds of Pictal port, and the graphics-state port that draws into one. New ports start at 1.
#pragma once

#include "interfaces/torl/common.h"

namespace vorn {

// The makers in this header are nearly all called NewPort, but their arguments differ from table
// to table. This one takes a source container after the result, the resource kind takes nothing
// more, and the kind that leads to a graphics state takes a container and a flag.
struct _t_TORLNewPictalCapturePortInterface : ByName<"TORLNewPictalCapturePortInterface"> {
    VORN_SLOT(NewPort, "TORLNewPictalCapturePortProc", VUSKErrorRef(VUSKContainer* port, VUSKContainer source));
};

struct _t_TORLNewPictalRasterPortInterface : ByName<"TORLNewPictalRasterPortInterface"> {
    VORN_SLOT(NewPort, "TORLNewPictalRasterPortProc", VUSKErrorRef(VUSKContainer* port, VUSKContainer));
    // The window is passed as a 64-bit word, so a handle of pointer type needs an explicit cast.
    // NewPort in the same table takes a container instead.
    VORN_SLOT(NewWndPort, "TORLNewPictalRasterPortWndProc", VUSKErrorRef(VUSKContainer* port, std::uint64_t window));
};

struct _t_TORLPictalRasterPortInterface : ByName<"TORLPictalRasterPortInterface"> {
    VORN_UNTYPED_SLOT(IsPictalRasterPort, "TORLPictalRasterPortIsPictalRasterPortProc");
    VORN_UNTYPED_SLOT(GetMarkedBounds, "TORLPictalRasterPortGetMarkedBoundsProc");
};

struct _t_TORLNewPictalToGStatePortInterface : ByName<"TORLNewPictalToGStatePortInterface"> {
    VORN_SLOT(NewPort, "TORLNewPictalToGStatePortProcV2", VUSKErrorRef(VUSKContainer* port, VUSKContainer, TORLFlag));
};

struct _t_TORLPictalToGStatePortInterface : ByName<"TORLPictalToGStatePortInterface"> {
    VORN_UNTYPED_SLOT(IsPictalToGStatePort, "TORLPictalToGStatePortIsPictalToGStatePortProc");
};

struct _t_TORLNewPictalResourcePortInterface : ByName<"TORLNewPictalResourcePortInterface"> {
    // The result is the only argument, so nothing about a target or source is given when the port
    // is made.
    VORN_SLOT(NewPort, "TORLNewPictalResourcePortProc", VUSKErrorRef(VUSKContainer* port));
};

// The answers about a resource port are named here without signatures; their result types have to
// be settled before use.
struct _t_TORLPictalResourcePortInterface : ByName<"TORLPictalResourcePortInterface"> {
    VORN_UNTYPED_SLOT(HasTransparency, "TORLPictalResourcePortHasTransparencyProc");
    VORN_UNTYPED_SLOT(HasNonNormalBlendModes, "TORLPictalResourcePortHasNonNormalBlendModesProc");
    VORN_UNTYPED_SLOT(HasNonIsolatedBlends, "TORLPictalResourcePortHasNonIsolatedBlendsProc");
    VORN_UNTYPED_SLOT(HasNonInkPreservingBlendModes, "TORLPictalResourcePortHasNonInkPreservingBlendModesProc");
    VORN_UNTYPED_SLOT(HasOverPrint, "TORLPictalResourcePortHasOverPrintProc");
    VORN_UNTYPED_SLOT(HasText, "TORLPictalResourcePortHasTextProc");
    VORN_UNTYPED_SLOT(HasGradient, "TORLPictalResourcePortHasGradientProc");
    VORN_UNTYPED_SLOT(HasGradientMesh, "TORLPictalResourcePortHasGradientMeshProc");
    VORN_UNTYPED_SLOT(MarksProcessPlates, "TORLPictalResourcePortMarksProcessPlatesProc");
    VORN_UNTYPED_SLOT(MarksProcessPlatesNonWhite, "TORLPictalResourcePortMarksProcessPlatesNonWhiteProc");
    VORN_UNTYPED_SLOT(Has16BPCImage, "TORLPictalResourcePortHas16BPCImageProc");
    VORN_UNTYPED_SLOT(Allow16BPCRasterPort, "TORLPictalResourcePortAllow16BPCRasterPortProc");
    VORN_UNTYPED_SLOT(GetNthSpotColor, "TORLPictalResourcePortGetNthSpotColorProcV2");
};

// Goes the other way from _t_TORLNewPictalToGStatePortInterface: an existing Pictal port, such as
// one from the raster maker, goes in as `pictalPort`. The NewPort of _t_TORLNewGStatePortInterface
// in port.h starts its port at 0 and not at 1, so code that takes over or drops a new port cannot
// treat the two alike.
struct _t_TORLNewGStateToPictalPortInterface : ByName<"TORLNewGStateToPictalPortInterface"> {
    VORN_SLOT(NewPort, "TORLNewGStateToPictalPortProc",
              VUSKErrorRef(VUSKContainer* port, VUSKContainer pictalPort, std::uint32_t options));
};

}  // namespace vorn
