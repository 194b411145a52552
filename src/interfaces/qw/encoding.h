// Encodings and CMaps.
#pragma once

#include "interfaces/qw/base.h"

namespace vorn {

// The predefined encoding whose codes are UTF-16 units in the machine's byte order.
inline constexpr std::uint32_t kQWUnicodeEncoding = 13;

// One slot is typed, the one that makes a CMap. The others are listed without a signature.
struct _t_QWCMapInterface : ByName<"QWCMapInterface"> {
    // The new CMap comes out through the first argument, and the returned error tells whether the
    // call worked.
    VORN_SLOT(NewCMap, "QWCMapNewCMapProc", VUSKErrorRef(QWObject* cmap, void*, void*));
    VORN_UNTYPED_SLOT(NewCMapWithParent, "QWCMapNewCMapWithParentProc");
    VORN_UNTYPED_SLOT(StreamCMap, "QWCMapStreamCMapProc");
    VORN_UNTYPED_SLOT(GetWritingDirection, "QWCMapGetWritingDirectionProc");
    VORN_UNTYPED_SLOT(GetName, "QWCMapGetNameProc");
    VORN_UNTYPED_SLOT(GetROS, "QWCMapGetROSProc");
};
// Fails the build when a slot is added or dropped without changing the number. A swap of two slots
// passes.
static_assert(kSlotCount<_t_QWCMapInterface> == 6);

// The `New...` slots share one shape: the encoding comes out through the first argument, and what
// it is made from follows.
struct _t_QWEncodingInterface : ByName<"QWEncodingInterface"> {
    // `number` picks a predefined encoding, such as `kQWUnicodeEncoding`, 13.
    VORN_SLOT(NewFromPreDefEncoding, "QWEncodingNewFromPreDefEncodingProc",
              VUSKErrorRef(QWObject* encoding, std::uint32_t number));
    // Takes a finished CMap object, for instance from `NewCMap`. A new CMap starts at 0, so hold a
    // reference to it around this call.
    VORN_SLOT(NewFromQWCMap, "QWEncodingNewFromQWCMapProc", VUSKErrorRef(QWObject* encoding, QWObject cmap));
    VORN_SLOT(NewFromGlyphNames, "QWEncodingNewFromGlyphNamesProc",
              VUSKErrorRef(QWObject* encoding, QWWord, std::uint8_t));
    VORN_SLOT(NewFromCodePage, "QWEncodingNewFromCodePageProc",
              VUSKErrorRef(QWObject* encoding, std::uint32_t codePage));
    // Not to be confused with `NewFromQWCMap`: this one takes four plain numbers and no object.
    // They share one type, so a wrong order still compiles.
    VORN_SLOT(NewFromcmap, "QWEncodingNewFromcmapProc",
              VUSKErrorRef(QWObject* encoding, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t));
    VORN_SLOT(NewEncodingInstance, "QWEncodingNewEncodingInstanceProc",
              VUSKErrorRef(QWObject* encoding, QWWord, std::uint32_t, QWWord, std::uint32_t, std::uint32_t,
                           std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t));
    VORN_UNTYPED_SLOT(GetWhichPreDefined, "QWEncodingGetWhichPreDefinedProc");
    VORN_UNTYPED_SLOT(GetNthName, "QWEncodingGetNthNameProc");
    VORN_UNTYPED_SLOT(UseGlyphNamesWithTrueType, "QWEncodingUseGlyphNamesWithTrueTypeProc");
    VORN_UNTYPED_SLOT(GetSFNTEncoding, "QWEncodingGetSFNTEncodingProc");
    VORN_UNTYPED_SLOT(GetCMap, "QWEncodingGetCMapProc");
    VORN_UNTYPED_SLOT(UseCMapWithTrueType, "QWEncodingUseCMapWithTrueTypeProc");
    VORN_UNTYPED_SLOT(GetCodePage, "QWEncodingGetCodePageProc");
    // The encoding goes in by value here, unlike in the `New...` slots. `flag` must point to a
    // full 32-bit variable.
    VORN_SLOT(GetCharacterBoundaries, "QWEncodingGetCharacterBoundariesProc",
              VUSKErrorRef(QWObject encoding, std::uint32_t* flag, void*, QWWord, QWWord, QWWord, QWWord,
                           std::uint32_t));
    VORN_UNTYPED_SLOT(ResolveGlyphNamesWithPostTable, "QWEncodingResolveGlyphNamesWithPostTableProc");
};
static_assert(kSlotCount<_t_QWEncodingInterface> == 15);

}  // namespace vorn
