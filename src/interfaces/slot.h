// The form in which every interface of the suite is written down:
//
//     struct _t_VUSKStringInterface : ByName<"VUSKStringInterface"> {
//         VORN_SLOT(NewStringAtom, "VUSKNewStringAtomProc", VUSKAtom(const char* text));
//         VORN_UNTYPED_SLOT(Compare, "VUSKCompareProc");
//     };
//
// The struct holds nothing but its slots, in slot order. The engine fills one and calls through it; a library fills
// one and registers it.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vorn {

using AnyProc = void (*)();

using VUSKContainer = struct VUSKContainerRecord*;  // A counted library object of any class.
using VUSKErrorRef = struct VUSKErrorRecord*;       // Null is success; otherwise the caller owns one reference.
using VUSKAtom = struct VUSKAtomRecord*;
using VUSKSharedBuffer = struct VUSKSharedBufferRecord*;

using VUSKGetProcAddress = AnyProc (*)(const char* interfaceName, const char* methodName, const char* procName);

// A slot without its signature.
struct AnySlot {
    const char* method = nullptr;
    const char* proc = nullptr;
    AnyProc address = nullptr;

    explicit operator bool() const { return address != nullptr; }
};

template <class Signature>
struct Slot;

// An empty slot is a no-op that answers zero, so no call ever goes through a null pointer.
template <class Result, class... Parameters>
struct Slot<Result(Parameters...)> : AnySlot {
    using Proc = Result (*)(Parameters...);

    constexpr Slot(const char* methodName, const char* procName) : AnySlot{methodName, procName} {}

    Slot& operator=(Proc function) {
        address = reinterpret_cast<AnyProc>(function);
        return *this;
    }

    Proc get() const { return reinterpret_cast<Proc>(address); }
    Result operator()(Parameters... arguments) const { return address ? get()(arguments...) : Result(); }
};

// A slot whose signature nobody knows. It is bound with its table; whoever calls it vouches for the arguments.
struct UntypedSlot : AnySlot {
    constexpr UntypedSlot(const char* methodName, const char* procName) : AnySlot{methodName, procName} {}
};

// clang-format off
#define VORN_SLOT(methodName, procName, ...) ::vorn::Slot<__VA_ARGS__> methodName{#methodName, procName}
#define VORN_UNTYPED_SLOT(methodName, procName) ::vorn::UntypedSlot methodName{#methodName, procName}
// clang-format on

template <std::size_t Size>
struct InterfaceName {
    constexpr InterfaceName(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    char text[Size];
};

// Base of an interface whose procs are the same for every object and are looked up under its name.
template <InterfaceName Name>
struct ByName {
    static constexpr const char* kName = Name.text;
};

// Base of an interface whose methods each class of object answers for itself.
struct ByClass {};

template <class Interface>
inline constexpr std::size_t kSlotCount = sizeof(Interface) / sizeof(AnySlot);

template <class Interface>
using SlotArray = std::array<AnySlot, kSlotCount<Interface>>;

template <class Interface>
SlotArray<Interface> slotsOf(const Interface& table) {
    return std::bit_cast<SlotArray<Interface>>(table);
}

template <class Interface>
Interface tableOf(const SlotArray<Interface>& slots) {
    return std::bit_cast<Interface>(slots);
}

// The table that stands wherever an interface is not bound: every call answers zero.
template <class Interface>
inline constexpr Interface kUnbound{};

}  // namespace vorn
