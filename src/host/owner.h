#pragma once

#include <memory>
#include <type_traits>

namespace vorn::host {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const noexcept { release(handle); }
};

// The sole owner of a host handle.
template <class Handle, auto release>
using Owner = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<release>>;

}  // namespace vorn::host
