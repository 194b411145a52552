#include "binding/objects/nub_object.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

CNUBObject::CNUBObject(const CNUBObject& source, const Slot<std::uint32_t(VUSKContainer)>& isOfKind,
                       const char* message, bool noError) {
    if (call(isOfKind, source)) {
        *this = source;
    } else if (!noError) {
        RaiseClientError(message);
    }
}

CNUBObject CNUBObject::CreateFromText(const char* text, bool noError) {
    if (!BindNUBObjectStaticsProcs()) return {};
    const VUSKContainer object = procs<_t_NUBObjectStatics>().CreateFromText(text, nullptr);
    if (!object && !noError) RaiseClientError("CreateFromText failed");
    return CNUBObject(object);
}

CNUBNumber::CNUBNumber(const CNUBObject& source, bool noError)
    : CNUBObject(source, procs<_t_NUBNumberInterface>().IsNUBNumber, "downcast from CNUBObject to CNUBNumber failed",
                 noError) {}

CNUBNumber::CNUBNumber(double value) : CNUBObject(procs<_t_NUBNumberInterface>().NewNUBNumber(value)) {}

double CNUBNumber::Get() const { return call(procs<_t_NUBNumberInterface>().Get, *this); }

CNUBString::CNUBString(const CNUBObject& source, bool noError)
    : CNUBObject(source, procs<_t_NUBStringInterface>().IsNUBString, "downcast from CNUBObject to CNUBString failed",
                 noError) {}

CNUBString::CNUBString(const char* text) : CNUBObject(procs<_t_NUBStringInterface>().NewNUBString(text)) {}

const char* CNUBString::Get() const { return call(procs<_t_NUBStringInterface>().Get, *this); }

CNUBUnicodeString::CNUBUnicodeString(const CNUBObject& source, bool noError)
    : CNUBObject(source, procs<_t_NUBUnicodeStringInterface>().IsNUBUnicodeString,
                 "downcast from CNUBObject to CNUBUnicodeString failed", noError) {}

CNUBUnicodeString::CNUBUnicodeString(const char16_t* text)
    : CNUBObject(procs<_t_NUBUnicodeStringInterface>().NewNUBUnicodeString(text)) {}

const char16_t* CNUBUnicodeString::Get() const { return call(procs<_t_NUBUnicodeStringInterface>().Get, *this); }

CNUBBinData::CNUBBinData(const CNUBObject& source, bool noError)
    : CNUBObject(source, procs<_t_NUBBinDataInterface>().IsNUBBinData, "downcast from CNUBObject to CNUBBinData failed",
                 noError) {}

CNUBBinData::CNUBBinData(const char* typeName, std::span<const std::byte> bytes)
    : CNUBObject(procs<_t_NUBBinDataInterface>().NewNUBBinData(typeName, bytes.data(),
                                                               static_cast<std::uint32_t>(bytes.size()))) {}

std::string_view CNUBBinData::GetTypeName() const {
    const char* name = call(procs<_t_NUBBinDataInterface>().GetTypeName, *this);
    return name ? name : "";
}

std::span<const std::byte> CNUBBinData::GetBinData() const {
    const auto& binData = procs<_t_NUBBinDataInterface>();
    return {static_cast<const std::byte*>(call(binData.GetBinData, *this)), call(binData.GetSize, *this)};
}

CNUBRawPointer::CNUBRawPointer(const CNUBObject& source, bool noError)
    : CNUBObject(source, procs<_t_NUBRawPointerInterface>().IsNUBRawPointer,
                 "downcast from CNUBObject to CNUBRawPointer failed", noError) {}

CNUBRawPointer::CNUBRawPointer(void* pointer, VUSKReleaseProc release)
    : CNUBObject(procs<_t_NUBRawPointerInterface>().NewNUBRawPointer(pointer, release)) {}

void* CNUBRawPointer::GetRawPointer() const { return call(procs<_t_NUBRawPointerInterface>().GetRawPointer, *this); }

VUSKReleaseProc CNUBRawPointer::GetReleaseProc() const {
    return call(procs<_t_NUBRawPointerInterface>().GetReleaseProc, *this);
}

CNUBVUSKObjRef::CNUBVUSKObjRef(const CNUBObject& source, bool noError) : CNUBRawPointer(source, noError) {
    if (!*this && !noError) RaiseClientError("downcast from CNUBObject to CNUBVUSKObjRef failed");
}

CNUBArray::CNUBArray(const CNUBObject& source, bool noError)
    : CNUBObject(source, procs<_t_NUBArrayInterface>().IsNUBArray, "downcast from CNUBObject to CNUBArray failed",
                 noError) {}

CNUBArray CNUBArray::New() { return CNUBArray(CNUBObject(procs<_t_NUBArrayInterface>().NewNUBArray()), kNoError); }

CNUBArray CNUBArray::New(std::initializer_list<CNUBObject> elements) {
    CNUBArray array = New();
    for (const CNUBObject& element : elements) array.Append(element);
    return array;
}

std::vector<CNUBObject> CNUBArray::Elements() const {
    std::vector<CNUBObject> elements(Count());
    for (std::uint32_t i = 0; i < elements.size(); ++i) elements[i] = GetAt(i);
    return elements;
}

std::uint32_t CNUBArray::Count() const { return call(procs<_t_NUBArrayInterface>().Count, *this); }

CNUBObject CNUBArray::GetAt(std::uint32_t index) const {
    const VUSKContainer element = call(procs<_t_NUBArrayInterface>().GetAt, *this, index);
    if (!element) RaiseClientError("CNUBArray::GetAt subscript failed");
    return CNUBObject(element);
}

void CNUBArray::SetAt(std::uint32_t index, const CNUBObject& element) const {
    if (element) call(procs<_t_NUBArrayInterface>().SetAt, *this, index, element);
}

void CNUBArray::Append(const CNUBObject& element) const {
    if (element) call(procs<_t_NUBArrayInterface>().Append, *this, element);
}

std::uint32_t UTF16Length(const char16_t* text) { return static_cast<std::uint32_t>(std::u16string_view(text).size()); }

}  // namespace VUSK_NT_NMT
}  // namespace vorn
