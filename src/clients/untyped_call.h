#pragma once

#include "binding/call.h"

namespace vorn {

// Calls an error-returning proc whose further arguments only the library and the caller know: each is passed with
// the type that the caller gave it, a handle as its object. True when the proc was there and succeeded.
template <class... Arguments>
bool callUntyped(const UntypedSlot& slot, Arguments&&... arguments) {
    Slot<VUSKErrorRef(std::decay_t<decltype(detail::toRaw(arguments))>...)> typed(slot.method, slot.proc);
    typed.address = slot.address;
    return call(typed, arguments...);
}

}  // namespace vorn
