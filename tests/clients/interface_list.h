/*
 * Describes an interface table in a form that no longer depends on its type, so that one test can
 * go through them all. listed picks the way of binding at compile time: tables bound by name go
 * through ProcTable and a library, the others through MethodCache and an object whose class has
 * the methods. A caller runs offer before binds, because binding by name fails when no library has
 * the procs.
 */
#pragma once

#include <vector>

#include "binding/method_cache.h"
#include "binding/proc_table.h"
#include "tests/support/fake_library.h"

namespace vorn::test {

struct InterfaceCase {
    // The slots as found in the table; expectedSlotCount is the number written by hand that they
    // are checked against.
    std::vector<AnySlot> slots;
    std::size_t expectedSlotCount;
    // Makes sure that some library offers the interface.
    void (*offer)(FakeLibraryTest& test);
    // Tries to bind the whole table and tells whether that worked. It can be called repeatedly,
    // and a failure must not be remembered.
    bool (*binds)();
};

// The lambdas capture nothing, since they are stored as plain function pointers; they reach the
// interface through the template argument and fetch its slots again. Interfaces that are not bound
// by name keep the offer that does nothing, because their binds brings its own object.
template <class Interface>
InterfaceCase listed(std::size_t slotCount) {
    const auto slots = slotsOf(kUnbound<Interface>);
    InterfaceCase result{{slots.begin(), slots.end()}, slotCount, [](FakeLibraryTest&) {}, nullptr};
    // The branch not taken is never instantiated, so Interface::kName is needed only for tables
    // bound by name.
    if constexpr (BoundByName<Interface>) {
        result.offer = [](FakeLibraryTest& test) {
            const AnySlot first = slotsOf(kUnbound<Interface>).front();
            // The table is faked only if the first proc cannot be found, so one that a library
            // already offers is left as it is.
            if (!vusk::lookup(Interface::kName, first.method, first.proc)) test.fake<Interface>();
        };
        result.binds = ProcTable<Interface>::bind;
    } else {
        result.binds = [] {
            // Static, so each interface gets one class that is made on first use and kept. The
            // name of its first proc goes into the class name to tell the classes apart.
            static const vusk::Class objectClass(std::string("Has") + slotsOf(kUnbound<Interface>).front().proc,
                                                 Interface{});
            // The temporary handle lives until the end of the whole expression, so the object is
            // still there while its methods are looked up.
            return MethodCache<Interface>::instance.GetVTab(newHandle(objectClass).object()) != nullptr;
        };
    }
    return result;
}

// Every interface of the suite, with the number of its procs.
std::vector<InterfaceCase> allInterfaces();

}  // namespace vorn::test
