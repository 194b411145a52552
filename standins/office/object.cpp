#include "standins/office/object.h"

#include <bit>
#include <typeinfo>

#include "platform/text.h"

namespace office {
namespace {

// The compiler keeps two words before a method table. With them, a sanitized caller sees a proper IDispatch.
constexpr std::size_t kPrefixWords = 2;

constexpr DISPID kFirstNamedId = 0x1000;

std::size_t gLiveObjects = 0;

HRESULT notImplemented() { return E_NOTIMPL; }

template <class Function>
mso::AnyEntry entryOf(Function* function) {
    return reinterpret_cast<mso::AnyEntry>(function);
}

}  // namespace

const VARIANT& Arguments::at(std::size_t index, VARTYPE type) const {
    if (index >= size()) throw ComError(DISP_E_BADPARAMCOUNT);
    const VARIANT& argument = fParameters.rgvarg[size() - 1 - index];
    if (argument.vt != type) throw ComError(DISP_E_TYPEMISMATCH);
    return argument;
}

Object::Object(std::optional<IID> iid) : fIid(iid), fTable{nullptr, std::bit_cast<mso::AnyEntry>(&typeid(IDispatch))} {
    setEntry(0, entryOf(queryInterface));
    setEntry(1, entryOf(+[](IDispatch* face) { return of(face).AddRef(); }));
    setEntry(2, entryOf(+[](IDispatch* face) { return of(face).Release(); }));
    setEntry(5, entryOf(getIdsOfNames));
    setEntry(6, entryOf(invoke));
    ++gLiveObjects;
}

Object::~Object() { --gLiveObjects; }

Object::Ref Object::make(std::optional<IID> iid) { return Ref::adopt(new Object(iid)); }

std::size_t Object::liveCount() { return gLiveObjects; }

IDispatch* Object::share() {
    AddRef();
    return dispatch();
}

ULONG Object::Release() {
    const ULONG left = --fReferences;
    if (left == 0) delete this;
    return left;
}

Object& Object::setEntry(std::size_t index, mso::AnyEntry entry) {
    if (kPrefixWords + index >= fTable.size()) fTable.resize(kPrefixWords + index + 1, entryOf(notImplemented));
    fTable[kPrefixWords + index] = entry;
    fFace.table = fTable.data() + kPrefixWords;
    return *this;
}

Object& Object::on(DISPID id, WORD kind, Member member) {
    fMembers[{id, kind}] = std::move(member);
    return *this;
}

Object& Object::on(std::u16string_view name, WORD kind, Member member) {
    const DISPID next = kFirstNamedId + static_cast<DISPID>(fNames.size());
    return on(fNames.try_emplace(vorn::platform::lowerAscii(name), next).first->second, kind, std::move(member));
}

Object& Object::answer(std::u16string_view property, Variant value) {
    return on(property, DISPATCH_PROPERTYGET, [value](const Arguments&) { return value; });
}

HRESULT Object::give(const Ref& object, IDispatch** out) {
    *out = object ? object->share() : nullptr;
    return S_OK;
}

HRESULT Object::give(std::u16string_view text, BSTR* out) {
    *out = vorn::platform::allocateBstr(text);
    return S_OK;
}

HRESULT Object::give(Variant value, VARIANT* out) {
    *out = value.detach();
    return S_OK;
}

HRESULT Object::give(bool value, VARIANT_BOOL* out) {
    *out = value ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT Object::give(LONG value, LONG* out) {
    *out = value;
    return S_OK;
}

HRESULT Object::give(DATE value, DATE* out) {
    *out = value;
    return S_OK;
}

HRESULT Object::queryInterface(IDispatch* face, REFIID iid, void** out) noexcept {
    const bool known = iid == IID_IUnknown || iid == IID_IDispatch || (of(face).fIid && iid == *of(face).fIid);
    *out = known ? of(face).share() : nullptr;
    return known ? S_OK : E_NOINTERFACE;
}

HRESULT Object::getIdsOfNames(IDispatch* face, REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) noexcept {
    if (count != 1) return E_INVALIDARG;
    return hresultOf([&] {
        const auto& known = of(face).fNames;
        const auto name = known.find(vorn::platform::lowerAscii(vorn::platform::fromOle(names[0])));
        *ids = name == known.end() ? DISPID_UNKNOWN : name->second;
        return name == known.end() ? DISP_E_UNKNOWNNAME : S_OK;
    });
}

HRESULT Object::invoke(IDispatch* face, DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                       EXCEPINFO*, UINT*) noexcept {
    const bool namesTheValue = parameters->cNamedArgs == 1 && *parameters->rgdispidNamedArgs == DISPID_PROPERTYPUT;
    if ((flags & DISPATCH_PROPERTYPUT) && !namesTheValue) return DISP_E_PARAMNOTFOUND;

    for (const auto& [key, member] : of(face).fMembers) {
        if (key.first != id || !(key.second & flags)) continue;
        return hresultOf([&] {
            Variant value = member(Arguments(*parameters));
            return result ? give(std::move(value), result) : S_OK;
        });
    }
    return DISP_E_MEMBERNOTFOUND;
}

}  // namespace office
