#pragma once

#include <string_view>

#include "binding/client.h"
#include "binding/counted.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

// An interned text. Atoms of equal text have the same C-string address.
class CVUSKStringAtom {
public:
    constexpr CVUSKStringAtom() = default;
    // Implicit, so that a text can stand wherever a key is asked for; it is then interned for the length of the call.
    CVUSKStringAtom(const char* text);
    explicit CVUSKStringAtom(VUSKAtom atom, Reference reference = Reference::Add);

    VUSKAtom object() const { return fAtom.object(); }
    explicit operator bool() const { return static_cast<bool>(fAtom); }

    // Null for the empty atom.
    const char* c_str() const { return fAtom ? fText : nullptr; }
    std::string_view view() const { return fAtom && fText ? fText : ""; }

    friend bool operator==(const CVUSKStringAtom& left, const CVUSKStringAtom& right) {
        return left.c_str() == right.c_str();
    }
    friend CVUSKStringAtom operator+(const CVUSKStringAtom& left, const CVUSKStringAtom& right);

    // "0x" and sixteen digits.
    static CVUSKStringAtom Hexadecimal(std::uint64_t value);

private:
    struct Counting {
        static bool addRef(VUSKAtom atom) { return gBindingCore.string.AddRef(atom), true; }
        static void release(VUSKAtom atom) { gBindingCore.string.DeleteStringAtom(atom); }
    };

    Counted<VUSKAtom, Counting> fAtom;
    const char* fText = nullptr;
};

}  // namespace VUSK_NT_NMT
}  // namespace vorn
