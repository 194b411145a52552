#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <string_view>

#include "host/tables.h"

namespace vorn::host {

// An interned name. For a fixed text write `"Span"_atom`, which asks the host once for the process.
class Atom {
public:
    constexpr Atom() = default;
    constexpr Atom(HostAtom atom) : fAtom(atom) {}
    explicit Atom(const char* text) : fAtom(coreProcs().atomFromString(text)) {}

    // Zero-terminated, and valid for the life of the process.
    std::string_view text() const { return coreProcs().stringFromAtom(fAtom); }
    HostAtom raw() const { return fAtom; }

    explicit operator bool() const { return fAtom != HostAtom::None; }
    auto operator<=>(const Atom&) const = default;

private:
    HostAtom fAtom = HostAtom::None;
};

template <std::size_t size>
struct AtomLiteral {
    consteval AtomLiteral(const char (&literal)[size]) { std::copy_n(literal, size, text); }
    char text[size];
};

}  // namespace vorn::host

namespace vorn {

template <host::AtomLiteral literal>
host::Atom operator""_atom() {
    static const host::Atom atom(literal.text);
    return atom;
}

}  // namespace vorn
