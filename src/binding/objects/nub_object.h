// Handles of the object library's values. A downcast or an operation that fails gives an empty handle.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "binding/handle.h"
#include "interfaces/nub/objects.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

VORN_LOADER(LoadNUBObjectStaticsProcs, _t_NUBObjectStatics);
VORN_GETTER(GetNUBObjectStaticsProcs, _t_NUBObjectStatics);
VORN_BINDER(BindNUBObjectStaticsProcs, _t_NUBObjectStatics);

VORN_LOADER(LoadNUBNumberProcs, _t_NUBNumberInterface);
VORN_GETTER(GetNUBNumberProcs, _t_NUBNumberInterface);
VORN_BINDER(BindNUBNumberProcs, _t_NUBNumberInterface);

VORN_LOADER(LoadNUBStringProcs, _t_NUBStringInterface);
VORN_GETTER(GetNUBStringProcs, _t_NUBStringInterface);
VORN_BINDER(BindNUBStringProcs, _t_NUBStringInterface);

VORN_LOADER(LoadNUBUnicodeStringProcs, _t_NUBUnicodeStringInterface);
VORN_GETTER(GetNUBUnicodeStringProcs, _t_NUBUnicodeStringInterface);
VORN_BINDER(BindNUBUnicodeStringProcs, _t_NUBUnicodeStringInterface);

VORN_LOADER(LoadNUBBinDataProcs, _t_NUBBinDataInterface);
VORN_GETTER(GetNUBBinDataProcs, _t_NUBBinDataInterface);
VORN_BINDER(BindNUBBinDataProcs, _t_NUBBinDataInterface);

VORN_LOADER(LoadNUBRawPointerProcs, _t_NUBRawPointerInterface);
VORN_GETTER(GetNUBRawPointerProcs, _t_NUBRawPointerInterface);
VORN_BINDER(BindNUBRawPointerProcs, _t_NUBRawPointerInterface);

VORN_LOADER(LoadNUBArrayProcs, _t_NUBArrayInterface);
VORN_GETTER(GetNUBArrayProcs, _t_NUBArrayInterface);
VORN_BINDER(BindNUBArrayProcs, _t_NUBArrayInterface);

VORN_LOADER(LoadNUBDictProcs, _t_NUBDictInterface);
VORN_GETTER(GetNUBDictProcs, _t_NUBDictInterface);
VORN_BINDER(BindNUBDictProcs, _t_NUBDictInterface);

VORN_LOADER(LoadNUBDictIteratorProcs, _t_NUBDictIteratorInterface);
VORN_GETTER(GetNUBDictIteratorProcs, _t_NUBDictIteratorInterface);
VORN_BINDER(BindNUBDictIteratorProcs, _t_NUBDictIteratorInterface);

VORN_METHOD_CACHE(CNUBObjectTerminate, _t_NUBObjectInterface);
VORN_RESOLVER(ResolveNUBObjectMethods, _t_NUBObjectInterface);
VORN_ATTACHER(AttachNUBObjectMethods, _t_NUBObjectInterface);

// Wherever it is a parameter, `noError` leaves out the client error of a failure, and changes nothing else.
inline constexpr bool kNoError = true;

class CNUBObject : public TVUSKContainerBase<_t_NUBObjectInterface> {
public:
    using TVUSKContainerBase::TVUSKContainerBase;

    static CNUBObject CreateFromText(const char* text, bool noError = false);

    // Same kind and same contents.
    bool IsEqual(const CNUBObject& other) const { return call(vtab().IsEqual, *this, other) != 0; }

protected:
    // The downcast: keeps the source's object when it passes the test.
    CNUBObject(const CNUBObject& source, const Slot<std::uint32_t(VUSKContainer)>& isOfKind, const char* message,
               bool noError);
};

class CNUBNumber : public CNUBObject {
public:
    CNUBNumber() = default;
    explicit CNUBNumber(const CNUBObject& source, bool noError = false);
    explicit CNUBNumber(double value);

    double Get() const;
};

class CNUBString : public CNUBObject {
public:
    CNUBString() = default;
    explicit CNUBString(const CNUBObject& source, bool noError = false);
    explicit CNUBString(const char* text);

    // Null for an empty handle. The text lives as long as the object.
    const char* Get() const;
    std::string_view view() const { return Get() ? Get() : ""; }
};

class CNUBUnicodeString : public CNUBObject {
public:
    CNUBUnicodeString() = default;
    explicit CNUBUnicodeString(const CNUBObject& source, bool noError = false);
    explicit CNUBUnicodeString(const char16_t* text);

    const char16_t* Get() const;
    std::u16string_view view() const { return Get() ? Get() : u""; }
};

class CNUBBinData : public CNUBObject {
public:
    CNUBBinData() = default;
    explicit CNUBBinData(const CNUBObject& source, bool noError = false);
    CNUBBinData(const char* typeName, std::span<const std::byte> bytes);

    // Empty for an empty handle.
    std::string_view GetTypeName() const;
    std::span<const std::byte> GetBinData() const;
    std::string_view view() const { return {reinterpret_cast<const char*>(GetBinData().data()), GetBinData().size()}; }
};

class CNUBRawPointer : public CNUBObject {
public:
    CNUBRawPointer() = default;
    explicit CNUBRawPointer(const CNUBObject& source, bool noError = false);
    explicit CNUBRawPointer(void* pointer, VUSKReleaseProc release);

    void* GetRawPointer() const;
    VUSKReleaseProc GetReleaseProc() const;
};

// A raw pointer that is read as a library object.
class CNUBVUSKObjRef : public CNUBRawPointer {
public:
    CNUBVUSKObjRef() = default;
    explicit CNUBVUSKObjRef(const CNUBObject& source, bool noError = false);

    VUSKContainer Get() const { return static_cast<VUSKContainer>(GetRawPointer()); }
};

class CNUBArray : public CNUBObject {
public:
    CNUBArray() = default;
    explicit CNUBArray(const CNUBObject& source, bool noError = false);
    static CNUBArray New();
    static CNUBArray New(std::initializer_list<CNUBObject> elements);

    std::uint32_t Count() const;
    CNUBObject GetAt(std::uint32_t index) const;
    // The elements as they are now, so the array may be changed while they are walked.
    std::vector<CNUBObject> Elements() const;

    // An empty element is not stored.
    void SetAt(std::uint32_t index, const CNUBObject& element) const;
    void Append(const CNUBObject& element) const;
};

std::uint32_t UTF16Length(const char16_t* text);

}  // namespace VUSK_NT_NMT
}  // namespace vorn
