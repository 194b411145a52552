// Paths and device paths.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

// New objects start at 1.
struct _t_TORLNewPathInterface : ByName<"TORLNewPathInterface"> {
    // One `count` is passed for two arrays. `points` is a void pointer, so the compiler accepts
    // elements of any type there, while `entries` has to be an array of 32-bit words.
    VORN_SLOT(NewPath, "TORLNewPathNewPathV4",
              VUSKErrorRef(VUSKContainer* path, std::uint64_t count, const void* points, const std::uint32_t* entries,
                           std::uint64_t, std::uint32_t flags, std::uint32_t, VUSKContainer));
    // A text object stands in for the arrays of NewPath. Both makers take eight arguments and end
    // alike, in `flags`, a 32-bit word and a container.
    VORN_SLOT(NewTextPath, "TORLNewPathNewTextPathV4",
              VUSKErrorRef(VUSKContainer* path, VUSKContainer text, std::uint32_t, std::uint64_t, std::uint64_t,
                           std::uint32_t flags, std::uint32_t, VUSKContainer));
};

// These slots have no signatures. The typed calls that take a finished path object are NewPathPath
// below and ClipPath, FillPath and StrokePath in port.h.
struct _t_TORLPathInterface : ByName<"TORLPathInterface"> {
    VORN_UNTYPED_SLOT(GetPathType, "TORLPathGetPathTypeProc");
    VORN_UNTYPED_SLOT(GetPathPoints, "TORLPathGetPathPointsProc");
    VORN_UNTYPED_SLOT(GetPathText, "TORLPathGetPathTextProc");
    VORN_UNTYPED_SLOT(GetPathBoolOp, "TORLPathGetPathBoolOpProc");
    VORN_UNTYPED_SLOT(GetPathData, "TORLPathGetPathDataProc");
    VORN_UNTYPED_SLOT(GetBoundingBox, "TORLPathGetBoundingBoxProc");
    VORN_UNTYPED_SLOT(GetStrokeWidthFunction, "TORLPathGetStrokeWidthFunctionProc");
    VORN_UNTYPED_SLOT(Transform, "TORLPathTransformProc");
    VORN_UNTYPED_SLOT(Compound, "TORLPathCompoundProc");
    VORN_UNTYPED_SLOT(Union, "TORLPathUnionProc");
    VORN_UNTYPED_SLOT(Intersect, "TORLPathIntersectProc");
    VORN_UNTYPED_SLOT(Invert, "TORLPathInvertProc");
    VORN_UNTYPED_SLOT(Subtract, "TORLPathSubtractProc");
    VORN_UNTYPED_SLOT(Xor, "TORLPathXorProc");
    VORN_UNTYPED_SLOT(Stroke, "TORLPathStrokeProcV3");
    VORN_UNTYPED_SLOT(Optimize, "TORLPathOptimizeProc");
    VORN_UNTYPED_SLOT(InPath, "TORLPathInPathProcV2");
};

// New objects start at 1.
struct _t_TORLNewDevicePathInterface : ByName<"TORLNewDevicePathInterface"> {
    // Starts like NewPath with the count and the two arrays, then parts from it: position 5 is a
    // 32-bit word here and a 64-bit one there, so an argument list cannot be carried over as it
    // is.
    VORN_SLOT(NewPathPoints, "TORLNewDevicePathNewPathPointsV2",
              VUSKErrorRef(VUSKContainer* devicePath, std::uint64_t count, const void* points,
                           const std::uint32_t* entries, std::uint32_t, std::uint64_t, std::uint64_t, std::uint32_t,
                           std::uint32_t));
    // Builds from an existing path object instead of arrays. The closing four words, two of 64
    // bits and two of 32, have the same types as those that end NewPathPoints.
    VORN_SLOT(NewPathPath, "TORLNewDevicePathNewPathPathV2",
              VUSKErrorRef(VUSKContainer* devicePath, VUSKContainer path, std::uint64_t, std::uint64_t, std::uint32_t,
                           std::uint32_t));
};

// Several members share a name with _t_TORLPathInterface but not a string: InPath ends in "ProcV2"
// there and in "Proc" here.
struct _t_TORLDevicePathInterface : ByName<"TORLDevicePathInterface"> {
    VORN_UNTYPED_SLOT(GetBoundingBox, "TORLDevicePathGetBoundingBoxProc");
    VORN_UNTYPED_SLOT(GetAllocSize, "TORLDevicePathGetAllocSizeProc");
    VORN_UNTYPED_SLOT(Translate, "TORLDevicePathTranslateProc");
    VORN_UNTYPED_SLOT(Union, "TORLDevicePathUnionProc");
    VORN_UNTYPED_SLOT(Intersect, "TORLDevicePathIntersectProc");
    VORN_UNTYPED_SLOT(Xor, "TORLDevicePathXorProc");
    VORN_UNTYPED_SLOT(InPath, "TORLDevicePathInPathProc");
};

}  // namespace vorn
