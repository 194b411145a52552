// Paint servers, the sources of colour for fills and strokes, and lists of them.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

// A caller compares the answer of GetType with this before it reads a paint as a single colour,
// since GetConstantColorValues has no error to return for a paint of another kind.
inline constexpr std::uint32_t kTORLConstantPaint = 0;  // As GetType answers it.

// Objects that these procs answer are lent.
struct _t_TORLPaintInterface : ByName<"TORLPaintInterface"> {
    // The type is the return value itself, with no VUSKErrorRef beside it. An answer of 0 is
    // therefore a real type, kTORLConstantPaint, and must not be read as "nothing found".
    VORN_SLOT(GetType, "TORLPaintGetTypeProc", std::uint32_t(VUSKContainer paint));
    VORN_UNTYPED_SLOT(GetFlags, "TORLPaintGetFlagsProc");
    // Also returns its result directly. A caller that wants to keep the space takes a reference of
    // its own.
    VORN_SLOT(GetColorSpace, "TORLPaintGetColorSpaceProcV2", VUSKContainer(VUSKContainer paint));
    VORN_UNTYPED_SLOT(GetBoundingBox, "TORLPaintGetBoundingBoxProc");
    VORN_UNTYPED_SLOT(Equal, "TORLPaintEqualProc");
    VORN_UNTYPED_SLOT(GetUniqueID, "TORLPaintGetUniqueIDProc");
    VORN_UNTYPED_SLOT(GetConstantValues, "TORLPaintGetConstantValuesProc");
    // The answer is a bare pointer with no length. How many floats may be read follows from the
    // paint's colour space, which GetColorSpace gives: three for an RGB space, four for a CMYK
    // one.
    VORN_SLOT(GetConstantColorValues, "TORLPaintGetConstantColorValuesProc", const float*(VUSKContainer paint));
    VORN_UNTYPED_SLOT(GetConstantAlpha, "TORLPaintGetConstantAlphaProc");
    VORN_UNTYPED_SLOT(GetImageParameters, "TORLPaintGetImageParametersV4Proc");
    VORN_UNTYPED_SLOT(PatternHasGraphics, "TORLPaintPatternHasGraphicsProc");
    // The pattern comes first and the results follow, unlike the makers below, whose first
    // argument is the result. Five containers come back, at positions 2, 6, 9, 11 and 12, with six
    // 64-bit words among them at 3 to 5, 7, 8 and 10.
    VORN_SLOT(GetPatternParameters, "TORLPaintGetPatternParametersV4Proc",
              VUSKErrorRef(VUSKContainer pattern, VUSKContainer* port, std::uint64_t, std::uint64_t, std::uint64_t,
                           VUSKContainer* paint, std::uint64_t, std::uint64_t, VUSKContainer* space, std::uint64_t,
                           VUSKContainer* function, VUSKContainer* graphic));
    // Has the same twelve argument types as GetPatternParameters, but position 2 receives a
    // display list instead of a port. The compiler cannot tell the two apart, so a mix-up leaves
    // the wrong kind of object in the caller's variable.
    VORN_SLOT(GetPatternParameters2, "TORLPaintGetPatternParameters2V2Proc",
              VUSKErrorRef(VUSKContainer pattern, VUSKContainer* displayList, std::uint64_t, std::uint64_t,
                           std::uint64_t, VUSKContainer* paint, std::uint64_t, std::uint64_t, VUSKContainer* space,
                           std::uint64_t, VUSKContainer* function, VUSKContainer* graphic));
    VORN_UNTYPED_SLOT(GetAxialShadingParameters, "TORLPaintGetAxialShadingParametersV2Proc");
    VORN_UNTYPED_SLOT(GetRadialShadingParameters, "TORLPaintGetRadialShadingParametersV2Proc");
    VORN_UNTYPED_SLOT(GetFunctionShadingParameters, "TORLPaintGetFunctionShadingParametersV2Proc");
    VORN_UNTYPED_SLOT(GetTriangleShadingParameters, "TORLPaintGetTriangleShadingParametersV3Proc");
    VORN_UNTYPED_SLOT(GetLatticeShadingParameters, "TORLPaintGetLatticeShadingParametersV3Proc");
    VORN_UNTYPED_SLOT(GetEPSParameters2, "TORLPaintGetEPSParameters2Proc");
    // The version stands after "Proc" in this string but before it in that of GetImageParameters,
    // so a slot's string cannot be worked out from its neighbours.
    VORN_UNTYPED_SLOT(GetEPSParameters, "TORLPaintGetEPSParametersProcV3");
    VORN_UNTYPED_SLOT(GetEPSClient, "TORLPaintGetEPSClientProc");
    VORN_UNTYPED_SLOT(NumCompositePaintServers, "TORLPaintNumCompositePaintServersProc");
    VORN_UNTYPED_SLOT(GetPaintServerFromComposite, "TORLPaintGetPaintServerFromCompositeProc");
    VORN_UNTYPED_SLOT(ConvertCompositeToProcess, "TORLPaintConvertCompositeToProcessProcV7");
    VORN_UNTYPED_SLOT(IsGrayRGB, "TORLPaintIsGrayRGBProc");
    VORN_UNTYPED_SLOT(EmitsNonBinaryColor, "TORLPaintEmitsNonBinaryColorProc");
    VORN_UNTYPED_SLOT(EmitsNonBinaryAlpha, "TORLPaintEmitsNonBinaryAlphaProc");
    VORN_UNTYPED_SLOT(Clone, "TORLPaintCloneProcV2");
    VORN_UNTYPED_SLOT(CloneToNewCs, "TORLPaintCloneToNewCsProcV4");
};

// New objects start at 1.
struct _t_TORLNewPaintInterface : ByName<"TORLNewPaintInterface"> {
    // No count goes with `components`, so the array must hold as many floats as `space` has
    // components: one for a gray space, three for RGB.
    VORN_SLOT(NewConstantServer, "TORLNewConstantServerProcV3",
              VUSKErrorRef(VUSKContainer* paint, VUSKContainer space, const float* components));
    // This maker and the radial and function ones after it share one signature of eight arguments,
    // so a call to the wrong one still compiles. The last argument is a C++ bool, not the 32-bit
    // word that serves as a boolean in port.h.
    VORN_SLOT(NewAxialShadingServer, "TORLNewAxialShadingServerProcV3",
              VUSKErrorRef(VUSKContainer* paint, VUSKContainer space, std::uint64_t, VUSKContainer function,
                           std::uint64_t, std::uint64_t, std::uint64_t, bool));
    VORN_SLOT(NewRadialShadingServer, "TORLNewRadialShadingServerProcV3",
              VUSKErrorRef(VUSKContainer* paint, VUSKContainer space, std::uint64_t, VUSKContainer function,
                           std::uint64_t, std::uint64_t, std::uint64_t, bool));
    VORN_SLOT(NewFunctionShadingServer, "TORLNewFunctionShadingServerProcV3",
              VUSKErrorRef(VUSKContainer* paint, VUSKContainer space, std::uint64_t, VUSKContainer function,
                           std::uint64_t, std::uint64_t, std::uint64_t, bool));
    // The 32-bit word is at position 3 and a container at 4. NewLatticeShadingServer has these two
    // the other way round; from position 5 on, both makers agree.
    VORN_SLOT(NewMeshShadingServer, "TORLNewMeshShadingServerProcV4",
              VUSKErrorRef(VUSKContainer* paint, VUSKContainer space, std::uint32_t, VUSKContainer, std::uint64_t,
                           VUSKContainer, std::uint64_t, std::uint64_t, bool, bool));
    VORN_SLOT(NewLatticeShadingServer, "TORLNewLatticeShadingServerProcV4",
              VUSKErrorRef(VUSKContainer* paint, VUSKContainer space, VUSKContainer, std::uint32_t, std::uint64_t,
                           VUSKContainer, std::uint64_t, std::uint64_t, bool, bool));
    VORN_SLOT(NewPatternServer, "TORLNewPatternServerProcV8",
              VUSKErrorRef(VUSKContainer* paint, VUSKContainer displayList, std::uint64_t, std::uint64_t, std::uint64_t,
                           VUSKContainer, std::uint64_t, std::uint32_t, std::uint32_t));
    // Not NewPatternServer with a group in place of the display list: position 5 is a signed
    // 32-bit word instead of a 64-bit one, and a single 32-bit word follows the container, for
    // seven arguments instead of nine.
    VORN_SLOT(NewPatternGroupServer, "TORLNewPatternGroupServerProcV2",
              VUSKErrorRef(VUSKContainer* paint, VUSKContainer group, std::uint64_t, std::uint64_t, std::int32_t,
                           VUSKContainer, std::uint32_t));
    VORN_SLOT(NewSoftMaskServer, "TORLNewSoftMaskServerProcV3",
              VUSKErrorRef(VUSKContainer* paint, VUSKContainer displayList, std::uint64_t, std::uint64_t, std::int32_t,
                           VUSKContainer, std::uint64_t, VUSKContainer));
    // One 64-bit word fewer than NewSoftMaskServer, and the 32-bit word after it is unsigned here
    // and signed there. Both end in a container, a 64-bit word and a container.
    VORN_SLOT(NewSoftMaskGroupServer, "TORLNewSoftMaskGroupServerProc",
              VUSKErrorRef(VUSKContainer* paint, VUSKContainer group, std::uint64_t, std::uint32_t, VUSKContainer,
                           std::uint64_t, VUSKContainer));
    VORN_SLOT(NewImageServer, "TORLNewImageServerProcV4",
              VUSKErrorRef(VUSKContainer* paint, VUSKContainer image, std::uint64_t, std::uint32_t, std::int32_t));
    // Positions 4 to 9 are six floats in a row, so values given in the wrong order compile without
    // a warning.
    VORN_SLOT(NewGradientServer, "TORLNewGradientServerProcV6",
              VUSKErrorRef(VUSKContainer* paint, std::uint64_t, std::uint64_t, float, float, float, float, float, float,
                           std::uint32_t, VUSKContainer));
    VORN_SLOT(NewCompositeServer, "TORLNewCompositeServerProcV4",
              VUSKErrorRef(VUSKContainer* paint, VUSKContainer, std::uint64_t));
    VORN_SLOT(NewCompositeServer2, "TORLNewCompositeServer2Proc", VUSKErrorRef(VUSKContainer* paint, VUSKContainer));
    VORN_SLOT(NewEPSServer, "TORLNewEPSServerProcV4",
              VUSKErrorRef(VUSKContainer* paint, VUSKContainer eps, std::uint64_t, std::uint64_t, std::uint64_t));
    VORN_SLOT(NewEPSServer2, "TORLNewEPSServer2ProcV3",
              VUSKErrorRef(VUSKContainer* paint, VUSKContainer eps, VUSKContainer, std::uint64_t, std::uint64_t,
                           std::uint64_t));
    // Shares its signature with NewEPSServer, so a call moves between those two unchanged.
    // NewEPSServer2 has one more container at position 3, which pushes the three 64-bit words
    // along by one place.
    VORN_SLOT(NewEPSServer3, "TORLNewEPSServer3Proc",
              VUSKErrorRef(VUSKContainer* paint, VUSKContainer eps, std::uint64_t, std::uint64_t, std::uint64_t));
};

// New objects start at 1.
struct _t_TORLNewPaintListInterface : ByName<"TORLNewPaintListInterface"> {
    VORN_SLOT(NewPaintList, "TORLNewPaintListProc", VUSKErrorRef(VUSKContainer* list, std::uint64_t));
};

// A list can be made through the typed NewPaintList, but filling or reading it needs function
// types for these slots first.
struct _t_TORLPaintListInterface : ByName<"TORLPaintListInterface"> {
    VORN_UNTYPED_SLOT(AddPaint, "TORLPaintListAddPaintProc");
    VORN_UNTYPED_SLOT(GetNumPaints, "TORLPaintListGetNumPaintsProc");
    VORN_UNTYPED_SLOT(GetNthPaint, "TORLPaintListGetNthPaintProc");
};

}  // namespace vorn
