#pragma once

#include <tuple>

#include "binding/call.h"
#include "binding/method_cache.h"
#include "binding/proc_table.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

// A counted library object together with a table for each of its interfaces, bound by name or by class.
// A handle is whole or empty: when a table cannot be had, the object is released.
template <class... Interfaces>
class TVUSKContainerBase : public VUSKContainerBaseGeneric {
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;

public:
    TVUSKContainerBase() = default;
    explicit TVUSKContainerBase(VUSKContainer object, Reference reference = Reference::Add)
        : VUSKContainerBaseGeneric(object, reference) {
        (attach<Interfaces>(), ...);
    }

    // For an empty handle, a table whose every method answers zero.
    template <class Interface = First>
    const Interface& vtab() const {
        return *this ? *std::get<const Interface*>(fVTabs) : kUnbound<Interface>;
    }

    // Fetches a table again, as is needed after the object's class has changed.
    template <class Interface>
    void attach() {
        if (!*this) return;
        const Interface*& table = std::get<const Interface*>(fVTabs);
        if constexpr (BoundByName<Interface>) {
            table = ProcTable<Interface>::get();
        } else {
            table = MethodCache<Interface>::instance.GetVTab(object());
        }
        if (!table) reset();
    }

private:
    std::tuple<const Interfaces*...> fVTabs;
};

// Declares an interface's attach operation under its full name.
// clang-format off
#define VORN_ATTACHER(name, Interface) template <class... Interfaces> void name(TVUSKContainerBase<Interfaces...>& handle) { handle.template attach<Interface>(); } static_assert(true)
// clang-format on

}  // namespace VUSK_NT_NMT
}  // namespace vorn
