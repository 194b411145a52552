#include "binding/atom.h"

#include <cinttypes>
#include <cstdio>
#include <string>

namespace vorn {
inline namespace VUSK_NT_NMT {

CVUSKStringAtom::CVUSKStringAtom(const char* text)
    : CVUSKStringAtom(text ? gBindingCore.string.NewStringAtom(text) : nullptr, Reference::Adopt) {}

CVUSKStringAtom::CVUSKStringAtom(VUSKAtom atom, Reference reference)
    : fAtom(atom, reference), fText(atom ? gBindingCore.string.GetCString(atom) : nullptr) {}

CVUSKStringAtom operator+(const CVUSKStringAtom& left, const CVUSKStringAtom& right) {
    return std::string(left.view()).append(right.view()).c_str();
}

CVUSKStringAtom CVUSKStringAtom::Hexadecimal(std::uint64_t value) {
    char text[sizeof "0x0123456789abcdef"];
    std::snprintf(text, sizeof text, "0x%016" PRIx64, value);
    return text;
}

}  // namespace VUSK_NT_NMT
}  // namespace vorn
