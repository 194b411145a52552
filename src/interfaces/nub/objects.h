// The object library: the values that the suite's libraries exchange with the program.
// Every new object starts at 0, everything else that is returned is lent, and every proc accepts a null object.
#pragma once

#include "interfaces/vusk/core.h"

namespace vorn {

// None of the interfaces here has a slot that adds or gives back a reference. Code that wants to
// keep a new object must do its counting elsewhere.
struct _t_NUBObjectInterface : ByClass {
    VORN_UNTYPED_SLOT(Clone, "NUBObjectCloneProc");
    // Returns a 32-bit number, not a `bool`, as the `Is...` slots below do. Compare it with 0.
    VORN_SLOT(IsEqual, "NUBObjectIsEqualProc", std::uint32_t(VUSKContainer, VUSKContainer other));
    VORN_UNTYPED_SLOT(GetType, "NUBObjectGetTypeProc");
};

struct _t_NUBObjectStatics : ByName<"NUBObjectStatics"> {
    VORN_UNTYPED_SLOT(DebugDump, "NUBObjectDebugDumpProc");
    VORN_UNTYPED_SLOT(DebugDumpWithHeader, "NUBObjectDebugDumpWithHeaderProc");
    VORN_UNTYPED_SLOT(DebugDumpRewind, "NUBObjectDebugDumpRewindProc");
    // Null when the text does not parse.
    VORN_SLOT(CreateFromText, "NUBObjectCreateFromTextProc", VUSKContainer(const char* text, void*));
};

// All kinds of objects travel as `VUSKContainer`, so the compiler cannot tell a number from a
// string. Ask the matching `Is...` slot before reading a value of unknown kind.
struct _t_NUBNumberInterface : ByName<"NUBNumberInterface"> {
    // Integers cross as doubles and are exact up to 2^53; 9007199254740993 would arrive as
    // 9007199254740992.
    VORN_SLOT(NewNUBNumber, "NUBNumberNewNUBNumberProc", VUSKContainer(double));
    VORN_SLOT(IsNUBNumber, "NUBNumberIsNUBNumberProc", std::uint32_t(VUSKContainer));
    VORN_SLOT(Get, "NUBNumberGetProc", double(VUSKContainer));
};

struct _t_NUBStringInterface : ByName<"NUBStringInterface"> {
    // No length is passed, so the text ends at its first zero byte. Data with zeros inside belongs
    // in a `NUBBinData`.
    VORN_SLOT(NewNUBString, "NUBStringNewNUBStringProc", VUSKContainer(const char*));
    VORN_SLOT(IsNUBString, "NUBStringIsNUBStringProc", std::uint32_t(VUSKContainer));
    // The characters are lent by the object. Copy them if they have to outlast it.
    VORN_SLOT(Get, "NUBStringGetProc", const char*(VUSKContainer));
};

// The counterpart of `NUBStringInterface` for 16-bit units, with a type test of its own. Code that
// accepts either kind of string has to ask both tests.
struct _t_NUBUnicodeStringInterface : ByName<"NUBUnicodeStringInterface"> {
    VORN_SLOT(NewNUBUnicodeString, "NUBUnicodeStringNewNUBUnicodeStringProc", VUSKContainer(const char16_t*));
    VORN_SLOT(IsNUBUnicodeString, "NUBUnicodeStringIsNUBUnicodeStringProc", std::uint32_t(VUSKContainer));
    VORN_SLOT(Get, "NUBUnicodeStringGetProc", const char16_t*(VUSKContainer));
};

struct _t_NUBBinDataInterface : ByName<"NUBBinDataInterface"> {
    // The size is 32 bits wide. A longer `std::size_t` is cut without an error: 0x100000001 would
    // be passed as 1.
    VORN_SLOT(NewNUBBinData, "NUBBinDataNewNUBBinDataProc",
              VUSKContainer(const char* typeName, const void* bytes, std::uint32_t size));
    VORN_SLOT(IsNUBBinData, "NUBBinDataIsNUBBinDataProc", std::uint32_t(VUSKContainer));
    VORN_SLOT(GetTypeName, "NUBBinDataGetTypeNameProc", const char*(VUSKContainer));
    // Read it together with `GetSize`, since the pointer says nothing about where the bytes end.
    VORN_SLOT(GetBinData, "NUBBinDataGetBinDataProc", const void*(VUSKContainer));
    VORN_SLOT(GetSize, "NUBBinDataGetSizeProc", std::uint32_t(VUSKContainer));
};

struct _t_NUBRawPointerInterface : ByName<"NUBRawPointerInterface"> {
    // The release proc travels with the pointer, so whoever makes the object decides how the
    // pointee is given back.
    VORN_SLOT(NewNUBRawPointer, "NUBRawPointerNewNUBRawPointerProc",
              VUSKContainer(void* pointer, VUSKReleaseProc release));
    VORN_SLOT(IsNUBRawPointer, "NUBRawPointerIsNUBRawPointerProc", std::uint32_t(VUSKContainer));
    VORN_SLOT(GetRawPointer, "NUBRawPointerGetRawPointerProc", void*(VUSKContainer));
    VORN_SLOT(GetReleaseProc, "NUBRawPointerGetReleaseProcProc", VUSKReleaseProc(VUSKContainer));
};

struct _t_NUBArrayInterface : ByName<"NUBArrayInterface"> {
    VORN_SLOT(NewNUBArray, "NUBArrayNewNUBArrayProc", VUSKContainer());
    VORN_SLOT(IsNUBArray, "NUBArrayIsNUBArrayProc", std::uint32_t(VUSKContainer));
    // Like other returned objects the element is lent, so retain it before anything can drop it
    // from the array.
    VORN_SLOT(GetAt, "NUBArrayGetAtProc", VUSKContainer(VUSKContainer, std::uint32_t index));
    // Unsigned, so `Count - 1` on an empty array wraps to 0xFFFFFFFF. Loop with `index < Count`
    // instead.
    VORN_SLOT(Count, "NUBArrayCountProc", std::uint32_t(VUSKContainer));
    // The index just past the last element appends.
    VORN_SLOT(SetAt, "NUBArraySetAtProc", void(VUSKContainer, std::uint32_t index, VUSKContainer element));
    VORN_SLOT(Append, "NUBArrayAppendProc", void(VUSKContainer, VUSKContainer element));
    // Declared without a signature, unlike the `Remove` of dictionaries.
    VORN_UNTYPED_SLOT(Remove, "NUBArrayRemoveProc");
};

struct _t_NUBDictInterface : ByName<"NUBDictInterface"> {
    VORN_SLOT(NewNUBDict, "NUBDictNewNUBDictProc", VUSKContainer());
    VORN_SLOT(IsNUBDict, "NUBDictIsNUBDictProc", std::uint32_t(VUSKContainer));
    VORN_SLOT(Get, "NUBDictGetProc", VUSKContainer(VUSKContainer, VUSKAtom key));
    // Has the same signature as `Get`, so the compiler does not notice when one is used for the
    // other.
    VORN_SLOT(DeepGet, "NUBDictDeepGetProc", VUSKContainer(VUSKContainer, VUSKAtom key));
    // Returns nothing, so a failure cannot be seen from the call itself.
    VORN_SLOT(Put, "NUBDictPutProc", void(VUSKContainer, VUSKAtom key, VUSKContainer value));
    VORN_SLOT(Remove, "NUBDictRemoveProc", void(VUSKContainer, VUSKAtom key));
};

// Walks the keys of a dictionary: `Begin`, then `CurKey` and `Next` until `IsDone` is not zero.
// The iterator is itself a new object and follows the counting rule for new objects.
struct _t_NUBDictIteratorInterface : ByName<"NUBDictIteratorInterface"> {
    VORN_SLOT(NewNUBDictIterator, "NUBDictIteratorNewNUBDictIteratorProc", VUSKContainer(VUSKContainer dictionary));
    VORN_SLOT(Begin, "NUBDictIteratorBeginProc", void(VUSKContainer));
    VORN_SLOT(Next, "NUBDictIteratorNextProc", void(VUSKContainer));
    VORN_SLOT(IsDone, "NUBDictIteratorIsDoneProc", std::uint32_t(VUSKContainer));
    // Gives the key as text, while `Get`, `Put` and `Remove` take atoms. To reach the value, turn
    // the text into an atom and call `Get`; the iterator has no slot for values.
    VORN_SLOT(CurKey, "NUBDictIteratorCurKeyProc", const char*(VUSKContainer));
};

}  // namespace vorn
