// Turns a client's virtual operations into the plain callbacks that a library calls, the client pointer first:
//
//     block.MoveTo = kThunk<&ClientSegment::MoveTo>;
//
// The callback's type comes from the place that it is assigned to. On the way in, a raw object becomes the handle that
// the operation asks for, with a reference for the length of the call, and a word becomes a bool. On the way out, a
// handle or an error is handed over, and an operation without a result answers zero.
#pragma once

#include "binding/call.h"

namespace vorn {
inline namespace VUSK_NT_NMT {
namespace detail {

template <class Operation>
struct OperationTraits;

template <class Result, class Class, class... Parameters>
struct OperationTraits<Result (Class::*)(Parameters...)> {
    template <auto Operation, class... Raw>
    static Result invoke(void* client, Raw... arguments) {
        return (static_cast<Class*>(client)->*Operation)(static_cast<std::remove_cvref_t<Parameters>>(arguments)...);
    }
};

template <class Result, class Class, class... Parameters>
struct OperationTraits<Result (Class::*)(Parameters...) const> : OperationTraits<Result (Class::*)(Parameters...)> {};

template <class Raw, auto Operation, class... Arguments>
Raw invokeForLibrary(void* client, Arguments... arguments) {
    const auto invoke = [&] {
        return OperationTraits<decltype(Operation)>::template invoke<Operation>(client, arguments...);
    };
    if constexpr (std::is_void_v<Raw> || std::is_void_v<decltype(invoke())>) {
        invoke();
        return Raw();
    } else if constexpr (requires { invoke().handOver(); }) {
        return invoke().handOver();
    } else {
        return static_cast<Raw>(invoke());
    }
}

template <class Result, class... Parameters>
using Callback = Result (*)(void* client, Parameters...);

template <auto Operation>
struct Thunk {
    template <class Result, class... Parameters>
    constexpr operator Callback<Result, Parameters...>() const {
        return &invokeForLibrary<Result, Operation, Parameters...>;
    }
};

template <auto Operation>
struct OutThunk {
    template <class Result, class Out, class... Parameters>
    constexpr operator Callback<Result, Out*, Parameters...>() const {
        return [](void* client, Out* out, Parameters... arguments) {
            *out = invokeForLibrary<Out, Operation>(client, arguments...);
            return Result();
        };
    }
};

}  // namespace detail

// The operation's result is the callback's.
template <auto Operation>
inline constexpr detail::Thunk<Operation> kThunk;

// The operation's result goes to the out-parameter that follows the client pointer, and the callback answers zero.
template <auto Operation>
inline constexpr detail::OutThunk<Operation> kOutThunk;

}  // namespace VUSK_NT_NMT
}  // namespace vorn
