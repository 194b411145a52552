// An automation object that is put together at run time: its method table from numbered entries, and its IDispatch
// from members with a name or a DISPID.
#pragma once

#include <vorn/office/entry.h>

#include <any>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "platform/bstr.h"
#include "platform/com_ptr.h"
#include "platform/variant.h"

namespace office {

using vorn::platform::ComError;
using vorn::platform::Variant;

// The arguments of an Invoke, first to last. The value of a put is the last.
class Arguments {
public:
    explicit Arguments(const DISPPARAMS& parameters) : fParameters(parameters) {}

    std::size_t size() const { return fParameters.cArgs; }
    // Raises when the argument is missing or of another type.
    const VARIANT& at(std::size_t index, VARTYPE type) const;
    LONG number(std::size_t index) const { return at(index, VT_I4).lVal; }
    std::u16string_view text(std::size_t index) const { return vorn::platform::bstrView(at(index, VT_BSTR).bstrVal); }

private:
    const DISPPARAMS& fParameters;
};

// A handler fails by returning or raising an HRESULT. Setting a handler again replaces it, which is how a test makes
// an application misbehave.
class Object {
public:
    using Ref = vorn::platform::ComPtr<Object>;
    using Member = std::function<Variant(const Arguments&)>;

    // `iid` is the interface that it answers to besides IUnknown and IDispatch.
    static Ref make(std::optional<IID> iid = {});
    static std::size_t liveCount();

    IDispatch* dispatch() { return reinterpret_cast<IDispatch*>(&fFace); }
    // The object behind a `dispatch()`.
    static Object& of(IDispatch* face) { return *reinterpret_cast<Face*>(face)->object; }
    // With a reference for the receiver.
    IDispatch* share();
    Variant variant() { return Variant::ofDispatch(dispatch()); }

    ULONG AddRef() { return ++fReferences; }
    ULONG Release();

    template <std::size_t Index, class... Parameters, class Handler>
    Object& on(mso::Entry<Index, Parameters...>, Handler handler) {
        fHandlers[Index] = std::function<HRESULT(Parameters...)>(std::move(handler));
        return setEntry(Index, reinterpret_cast<mso::AnyEntry>(&callHandler<Index, Parameters...>));
    }

    template <std::size_t Index, class... Parameters>
    Object& refuse(mso::Entry<Index, Parameters...> entry, HRESULT result = E_FAIL) {
        return on(entry, [result](Parameters...) { return result; });
    }

    // The getter answers what `source` gives at each call: an object, a text or a plain value.
    template <std::size_t Index, class Out, class Source>
    Object& compute(mso::Getter<Index, Out> entry, Source source) {
        return on(entry, [source](Out* out) { return give(source(), out); });
    }

    template <std::size_t Index, class Out, class Value>
    Object& answer(mso::Getter<Index, Out> entry, Value value) {
        return compute(entry, [value] { return value; });
    }

    // `kind` is DISPATCH_METHOD, DISPATCH_PROPERTYGET or DISPATCH_PROPERTYPUT.
    Object& on(DISPID id, WORD kind, Member member);
    Object& on(std::u16string_view name, WORD kind, Member member);
    Object& answer(std::u16string_view property, Variant value);

    // Fill an out parameter, for the receiver to own.
    static HRESULT give(const Ref& object, IDispatch** out);
    static HRESULT give(std::u16string_view text, BSTR* out);
    static HRESULT give(Variant value, VARIANT* out);
    static HRESULT give(bool value, VARIANT_BOOL* out);
    static HRESULT give(LONG value, LONG* out);
    static HRESULT give(DATE value, DATE* out);

private:
    // What a caller takes for the object.
    struct Face {
        const mso::AnyEntry* table;
        Object* object;
    };

    explicit Object(std::optional<IID> iid);
    Object(const Object&) = delete;
    ~Object();

    Object& setEntry(std::size_t index, mso::AnyEntry entry);

    // A failed call answers its HRESULT, and memory that cannot be had E_OUTOFMEMORY. Any other exception that comes
    // this far ends the program, as it would in Office.
    template <class Body>
    static HRESULT hresultOf(Body body) noexcept {
        try {
            return body();
        } catch (const ComError& error) {
            return error.result();
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }

    template <std::size_t Index, class... Parameters>
    static HRESULT callHandler(IDispatch* face, Parameters... arguments) noexcept {
        return hresultOf([&] {
            return std::any_cast<std::function<HRESULT(Parameters...)>&>(of(face).fHandlers.at(Index))(arguments...);
        });
    }

    static HRESULT queryInterface(IDispatch* face, REFIID iid, void** out) noexcept;
    static HRESULT getIdsOfNames(IDispatch* face, REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) noexcept;
    static HRESULT invoke(IDispatch* face, DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                          EXCEPINFO*, UINT*) noexcept;

    Face fFace{nullptr, this};
    ULONG fReferences = 1;
    std::optional<IID> fIid;
    std::vector<mso::AnyEntry> fTable;
    std::map<std::size_t, std::any> fHandlers;
    std::map<std::u16string, DISPID> fNames;
    std::map<std::pair<DISPID, WORD>, Member> fMembers;
};

}  // namespace office
