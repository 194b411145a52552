// How a stand-in offers its procs, and tells of what goes wrong.
#pragma once

#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "interfaces/vusk/core.h"
#include "standins/suite/vusk/controls.h"

namespace vusk {

using vorn::AnyProc;
using vorn::AnySlot;
using vorn::VUSKAtom;
using vorn::VUSKContainer;
using vorn::VUSKErrorRef;

// For programs that link the library; the same function that its export hands out.
AnyProc lookup(const char* interfaceName, const char* methodName, const char* procName);

void report(Severity severity, std::string_view message);

// Reports that memory ran out, as a failure. Allocates nothing of its own.
void reportShortage() noexcept;

// What went wrong, in the words of a report: the shortage of memory, or the exception's own.
std::string causeOf(const std::exception& failure);

// A new error with one reference, to return from a proc.
VUSKErrorRef newError(std::string_view message);
// The error for an exception, reported as a shortage when memory ran out.
VUSKErrorRef newError(const std::exception& failure);
VUSKErrorRef unsupported();

// Releases an error that another library returned, and gives its message; empty for null.
std::string takeError(VUSKErrorRef error);

// Interned texts last as long as the library does.
VUSKAtom intern(std::string_view text);
std::string_view textOf(VUSKAtom atom);

namespace detail {

// Converts to any slot, filled with a proc that fails: with an error where the signature has one, else with zero.
struct Refusal {
    template <class Result, class... Parameters>
    operator vorn::Slot<Result(Parameters...)>() const {
        vorn::Slot<Result(Parameters...)> slot(nullptr, nullptr);
        slot = [](Parameters...) {
            if constexpr (std::is_same_v<Result, VUSKErrorRef>) {
                return unsupported();
            } else {
                return Result();
            }
        };
        return slot;
    }

    operator vorn::UntypedSlot() const {
        vorn::UntypedSlot slot(nullptr, nullptr);
        slot.address = reinterpret_cast<AnyProc>(&unsupported);
        return slot;
    }
};

template <class Interface, std::size_t... Index>
Interface refusals(std::index_sequence<Index...>) {
    return {{}, (static_cast<void>(Index), Refusal())...};
}

template <class Interface>
vorn::SlotArray<Interface> completed(const Interface& table) {
    auto slots = vorn::slotsOf(table);
    const auto fallbacks = vorn::slotsOf(refusals<Interface>(std::make_index_sequence<vorn::kSlotCount<Interface>>()));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) slots[i].address = fallbacks[i].address;
    }
    return slots;
}

}  // namespace detail

// Registers the filled slots alone, as an interface that is layered on objects does.
void offerSlots(std::string_view interfaceName, std::span<const AnySlot> slots);

// Registers a whole table. A slot left empty is registered too, so that the table binds, and fails when it is called.
template <class Interface>
void offer(const Interface& table = {}) {
    offerSlots(Interface::kName, detail::completed(table));
}

// Puts `offerNow` off until the interface is first looked up or added to. For a part of this library only: the name
// and the function are kept.
void deferOffer(std::string_view interfaceName, void (*offerNow)());

// Tables that only have to bind. They cost next to nothing until somebody asks for them.
template <class... Interfaces>
void offerOnDemand() {
    (deferOffer(Interfaces::kName, [] { offer<Interfaces>(); }), ...);
}

// Moves the unregister count. A library of its own withdraws its interfaces before it is unloaded.
void withdraw(std::string_view interfaceName);

// At namespace scope, runs when the library is loaded:  const vusk::OnLoad gOffer([] { vusk::offer(table()); });
// Nothing may throw while the system loads a library, so what memory stopped then is offered again at the first
// lookup, where a shortage can be told.
struct OnLoad {
    explicit OnLoad(void (*offerAll)()) noexcept;
};

}  // namespace vusk
