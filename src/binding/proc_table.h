// Interfaces whose procs are looked up by name.
#pragma once

#include <concepts>

#include "binding/client.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

template <class Interface>
concept BoundByName = requires {
    Interface::kName;
};

// When a global table was filled. The client empties every filled table when it stops.
class ProcTableState {
public:
    bool isFilled() const { return fEmpty != nullptr; }
    bool isCurrent() const { return isFilled() && fCachedCount == CurrentUnregisterCount(); }
    void markFilled(std::uint32_t count, void (*empty)());

    static void emptyAll();

private:
    static ProcTableState* gFilled;

    ProcTableState* fNext = nullptr;
    void (*fEmpty)() = nullptr;
    std::uint32_t fCachedCount = 0;
};

// The one global table of an interface, filled at first use and again whenever the unregister count has moved.
template <BoundByName Interface>
class ProcTable {
public:
    // Fills a caller's table. When a proc is missing the table stays as it was.
    static bool load(Interface& table) {
        auto slots = slotsOf(kUnbound<Interface>);
        if (!LoadProcTable(slots, Interface::kName)) return false;
        table = tableOf<Interface>(slots);
        return true;
    }

    // Null when a proc is missing. The address never changes.
    static const Interface* get() { return gState.isCurrent() || refill() ? &gTable : nullptr; }

    // The same, except that a table once filled stays in use whatever the count does.
    static const Interface* getOnce() { return gState.isFilled() ? &gTable : get(); }

    static bool bind() { return get() != nullptr; }

private:
    static bool refill() {
        const std::uint32_t count = CurrentUnregisterCount();
        if (!load(gTable)) return false;
        gState.markFilled(count, [] { gTable = kUnbound<Interface>; });
        return true;
    }

    static constinit inline Interface gTable{};
    static constinit inline ProcTableState gState{};
};

// The table to call through: the bound one, or else one whose every proc answers zero.
template <BoundByName Interface>
const Interface& procs() {
    const Interface* table = ProcTable<Interface>::get();
    return table ? *table : kUnbound<Interface>;
}

// Declare an interface's accessors, each under its full name.
// clang-format off
#define VORN_LOADER(name, Interface) inline bool name(Interface& table) { return ProcTable<Interface>::load(table); } static_assert(true)
#define VORN_GETTER(name, Interface) inline const Interface* name() { return ProcTable<Interface>::get(); } static_assert(true)
#define VORN_BINDER(name, Interface) inline bool name() { return ProcTable<Interface>::bind(); } static_assert(true)
// clang-format on

// Whether the library offers these two now. Calls go through the tables that start-up filled.
VORN_BINDER(BindVUSKContainerProcs, _t_VUSKContainerInterface);
VORN_BINDER(BindVUSKMemoryProcs, _t_VUSKMemoryInterface);

}  // namespace VUSK_NT_NMT
}  // namespace vorn
