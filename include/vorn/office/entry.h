#pragma once

#include <vorn/automation.h>

#include <cstddef>
#include <cstring>

namespace mso {

using AnyEntry = void (*)();

// One function of an Office interface's method table, by its index there; IDispatch takes the first seven. Office's
// interfaces have hundreds of methods, so only those that the engine calls are written down.
template <std::size_t Index, class... Parameters>
struct Entry {
    using Proc = HRESULT (*)(IDispatch* self, Parameters...);

    HRESULT operator()(IDispatch* object, Parameters... arguments) const {
        const AnyEntry* table = nullptr;
        std::memcpy(&table, static_cast<const void*>(object), sizeof table);
        return reinterpret_cast<Proc>(table[Index])(object, arguments...);
    }
};

// An entry that answers one value.
template <std::size_t Index, class Value>
using Getter = Entry<Index, Value*>;

}  // namespace mso
