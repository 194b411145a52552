#pragma once

#include "binding/handle.h"

namespace vorn {

// Adds method tables to a handle, which keeps its object when the object's class lacks them.
template <class Base, class... Interfaces>
class WithOptionalMethods : public Base {
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;

public:
    WithOptionalMethods() = default;
    explicit WithOptionalMethods(VUSKContainer object, Reference reference = Reference::Add) : Base(object, reference) {
        AttachMethods();
    }

    void AttachMethods() { fMethods = {MethodCache<Interfaces>::instance.GetVTab(this->object())...}; }

    template <class Interface = First>
    bool hasMethods() const {
        return *this && std::get<const Interface*>(fMethods);
    }

    // Without them, a table whose every method answers zero.
    template <class Interface = First>
    const Interface& methods() const {
        return hasMethods<Interface>() ? *std::get<const Interface*>(fMethods) : kUnbound<Interface>;
    }

private:
    std::tuple<const Interfaces*...> fMethods;
};

}  // namespace vorn
