// The static wrappers of interfaces that make objects.
#pragma once

#include "binding/handle.h"
#include "clients/untyped_call.h"

namespace vorn {

template <class Handle, auto Proc>
struct Factory;

// Calls a proc whose new object starts at 1, with the arguments given, and adopts the object. The handle is empty
// when the interface does not bind or the proc made nothing.
template <class Handle, class Interface, class Result, class... Parameters,
          Slot<Result(Parameters...)> Interface::*Proc>
struct Factory<Handle, Proc> {
    template <class... Arguments>
    Handle operator()(Arguments&&... arguments) const {
        const auto& proc = procs<Interface>().*Proc;
        if constexpr (std::is_same_v<Result, VUSKErrorRef>) {
            return Handle(resultOf(proc, kOut, std::forward<Arguments>(arguments)...), Reference::Adopt);
        } else {
            return Handle(call(proc, std::forward<Arguments>(arguments)...), Reference::Adopt);
        }
    }
};

// The same for a proc of which only the first parameter, the new object's place, is known.
template <class Handle, class Interface, UntypedSlot Interface::*Proc>
struct Factory<Handle, Proc> {
    template <class... Arguments>
    Handle operator()(Arguments&&... arguments) const {
        VUSKContainer object = nullptr;
        callUntyped(procs<Interface>().*Proc, &object, arguments...);
        return Handle(object, Reference::Adopt);
    }
};

template <class Handle, auto Proc>
inline constexpr Factory<Handle, Proc> kMake;

// Calls a proc with the arguments given, and converts its result: zero when the interface does not bind.
template <class Result, class Interface, auto Proc>
struct Wrapper {
    template <class... Arguments>
    Result operator()(Arguments&&... arguments) const {
        return static_cast<Result>(call(procs<Interface>().*Proc, std::forward<Arguments>(arguments)...));
    }
};

// Declare, in a class, the wrapper that takes the arguments of the proc of its name.
// clang-format off
#define VORN_FACTORY(Handle, Interface, name) static constexpr Factory<Handle, &Interface::name> name{}
#define VORN_WRAPPER(Result, Interface, name) static constexpr Wrapper<Result, Interface, &Interface::name> name{}
// clang-format on

// An option word with a bit for each flag, from bit 0 on.
template <std::same_as<bool>... Flags>
constexpr std::uint32_t packFlags(Flags... flags) {
    std::uint32_t word = 0;
    std::uint32_t bit = 1;
    ((word |= flags ? bit : 0, bit <<= 1), ...);
    return word;
}

}  // namespace vorn
