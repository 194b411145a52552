// Calls through a slot. Handles and atoms may be passed as they are, and a returned error is released.
#pragma once

#include <tuple>

#include "binding/error.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

// Stands for the out-parameter among the arguments of `resultOf`.
inline constexpr struct OutParameter {
} kOut;

namespace detail {

template <class Argument>
decltype(auto) toRaw(Argument&& argument) {
    if constexpr (requires { argument.object(); }) {
        return argument.object();
    } else {
        return std::forward<Argument>(argument);
    }
}

template <class Argument>
inline constexpr bool kIsOut = std::is_same_v<std::remove_cvref_t<Argument>, OutParameter>;

template <class... Arguments>
consteval std::size_t outIndex() {
    static_assert((kIsOut<Arguments> + ...) == 1, "pass kOut once");
    constexpr bool isOut[] = {kIsOut<Arguments>...};
    return std::ranges::find(isOut, true) - isOut;
}

template <class Out, class Argument>
decltype(auto) outOrRaw([[maybe_unused]] Out* out, Argument&& argument) {
    if constexpr (kIsOut<Argument>) {
        return out;
    } else {
        return toRaw(std::forward<Argument>(argument));
    }
}

}  // namespace detail

// Gives the proc's result. For a proc that returns an error, gives whether it was there and succeeded.
template <class Result, class... Parameters, class... Arguments>
auto call(const Slot<Result(Parameters...)>& slot, Arguments&&... arguments) {
    if constexpr (std::is_same_v<Result, VUSKErrorRef>) {
        const VUSKErrorRef error = slot(detail::toRaw(std::forward<Arguments>(arguments))...);
        ReleaseErrorHandle(error);
        return slot && !error;
    } else {
        return slot(detail::toRaw(std::forward<Arguments>(arguments))...);
    }
}

// Gives what the proc left in its out-parameter, which starts as zero, whatever the proc returned:
//     resultOf(procs<_t_VUSKStreamFactoryInterface>().NewPositionableBufferStream, kOut, buffer)
template <class Result, class... Parameters, class... Arguments>
auto resultOf(const Slot<Result(Parameters...)>& slot, Arguments&&... arguments) {
    std::remove_pointer_t<std::tuple_element_t<detail::outIndex<Arguments...>(), std::tuple<Parameters...>>> out{};
    call(slot, detail::outOrRaw(&out, std::forward<Arguments>(arguments))...);
    return out;
}

}  // namespace VUSK_NT_NMT
}  // namespace vorn
