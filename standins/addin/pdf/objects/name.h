#pragma once

#include <vorn/host/types.h>

#include <string>
#include <string_view>

namespace addin::pdf {

// An atom.
class Name {
public:
    Name(HostAtom atom = HostAtom::None) : fAtom(atom) {}
    Name(std::string_view text);
    Name(const char* text);

    const std::string& text() const;
    HostAtom atom() const { return fAtom; }
    operator HostAtom() const { return fAtom; }
    bool operator==(const Name&) const = default;

private:
    HostAtom fAtom;
};

// Those that are needed for every structure element.
namespace name {
inline const Name A = "A", Alt = "Alt", C = "C", K = "K", Lang = "Lang", MC = "MC", MCID = "MCID", OBJR = "OBJR",
                  Obj = "Obj", P = "P", Pg = "Pg", S = "S", StructElem = "StructElem", Type = "Type";
}

}  // namespace addin::pdf
