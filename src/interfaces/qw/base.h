// What all interfaces of the font library share.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

// A font set, font, encoding or any other object that QWBaseInterface counts. A new one starts at 0.
using QWObject = struct QWObjectRecord*;

// A pointer-sized argument whose meaning only the library knows.
using QWWord = std::uintptr_t;

struct QWMatrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};
static_assert(sizeof(QWMatrix) == 24);

// Crosses an interface as three consecutive arguments.
struct QWInfoRecord {
    void* first = nullptr;
    std::uint32_t second = 15;
    void* third = nullptr;
};

struct _t_QWBaseInterface : ByName<"QWBaseInterface"> {
    // Zero when no reference was added.
    VORN_SLOT(AddRef, "QWBaseAddRefProc", std::uint32_t(QWObject));
    VORN_SLOT(Release, "QWBaseReleaseProc", std::uint32_t(QWObject));
};
static_assert(kSlotCount<_t_QWBaseInterface> == 2);

struct _t_QWGDICacheInterface : ByName<"QWGDICacheInterface"> {
    VORN_SLOT(NewGDICache, "QWGDICacheNewGDICacheProc", VUSKErrorRef(QWObject* cache));
};
static_assert(kSlotCount<_t_QWGDICacheInterface> == 1);

struct _t_QWCustomKernInterface : ByName<"QWCustomKernInterface"> {
    VORN_SLOT(NewCustomKern, "QWCustomKernNewCustomKernProc", VUSKErrorRef(QWObject* kern, std::uint16_t));
    VORN_SLOT(NewFromStream, "QWCustomKernNewFromStreamProc", VUSKErrorRef(QWObject* kern, VUSKContainer stream));
    VORN_UNTYPED_SLOT(GetUnitsPerEm, "QWCustomKernGetUnitsPerEmProc");
    VORN_UNTYPED_SLOT(GetNumKernPairs, "QWCustomKernGetNumKernPairsProc");
    VORN_UNTYPED_SLOT(GetNthKernPair, "QWCustomKernGetNthKernPairProc");
    VORN_UNTYPED_SLOT(AddKernPair, "QWCustomKernAddKernPairProc");
    VORN_UNTYPED_SLOT(DeleteKernPair, "QWCustomKernDeleteKernPairProc");
    VORN_UNTYPED_SLOT(GetGlyphInfo, "QWCustomKernGetGlyphInfoProc");
    VORN_UNTYPED_SLOT(AddGlyphInfo, "QWCustomKernAddGlyphInfoProc");
    VORN_UNTYPED_SLOT(DeleteGlyphInfo, "QWCustomKernDeleteGlyphInfoProc");
    VORN_UNTYPED_SLOT(StreamKernData, "QWCustomKernStreamKernDataProc");
};
static_assert(kSlotCount<_t_QWCustomKernInterface> == 11);

}  // namespace vorn
