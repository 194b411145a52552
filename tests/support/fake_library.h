// Procs that a test puts in the place of a library's, to see what a client passes to them.
#pragma once

#include <functional>
#include <ostream>

#include "binding/container.h"
#include "binding/proc_table.h"
#include "standins/suite/vusk/object.h"
#include "tests/support/bound_client.h"

namespace vorn::test {

struct FakeObject : vusk::Object {
    FakeObject() = default;
    explicit FakeObject(const vusk::Class& objectClass) : Object(objectClass) {}
};

// With one reference, which the caller owns.
template <class Fake = FakeObject, class... Arguments>
VUSKContainer newObject(Arguments&&... arguments) {
    return vusk::make<Fake>(std::forward<Arguments>(arguments)...).detach();
}

template <class Handle = VUSKContainerBaseGeneric, class... Arguments>
Handle newHandle(const Arguments&... arguments) {
    return Handle(newObject(arguments...), Reference::Adopt);
}

// A call of a proc. Each argument is kept as a number, and an out-parameter for an object as whether it was given.
struct Call {
    template <class... Arguments>
    explicit Call(std::string_view method, const Arguments&... arguments)
        : method(method), values{valueOf(arguments)...} {}

    bool operator==(const Call&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Call& call) {
        return out << call.method << testing::PrintToString(call.values);
    }

    std::string_view method;
    std::vector<double> values;

private:
    template <class Argument>
    static double valueOf(const Argument& argument) {
        if constexpr (requires { argument.object(); }) {
            return valueOf(argument.object());
        } else if constexpr (std::is_same_v<Argument, VUSKContainer*>) {
            return argument != nullptr;
        } else if constexpr (std::is_pointer_v<Argument> || std::is_null_pointer_v<Argument>) {
            return static_cast<double>(reinterpret_cast<std::uintptr_t>(argument));
        } else {
            return static_cast<double>(argument);
        }
    }
};

inline constexpr bool kGiven = true;  // Stands for an out-parameter in an expected call.

inline std::vector<Call> gCalls;

template <auto Member>
struct Spy;

// Notes its calls in gCalls. A proc that has an out-parameter first leaves a new object there, starting at 1.
template <class Interface, class Result, class... Parameters, Slot<Result(Parameters...)> Interface::*Member>
struct Spy<Member> {
    static Result proc(Parameters... arguments) {
        gCalls.emplace_back((kUnbound<Interface>.*Member).method, arguments...);
        make(arguments...);
        return Result();
    }

private:
    template <class... Rest>
    static void make(VUSKContainer* out, Rest...) {
        *out = newObject();
    }
    template <class... Any>
    static void make(Any...) {}
};

// A table with spies in these slots.
template <class Interface, auto... Members>
Interface spiesOn() {
    Interface table;
    ((table.*Members = Spy<Members>::proc), ...);
    return table;
}

class FakeLibraryTest : public BoundClientTest {
public:
    FakeLibraryTest() { gCalls.clear(); }

    ~FakeLibraryTest() override {
        vusk::controls().hideProc("");
        for (; !fRestorers.empty(); fRestorers.pop_back()) fRestorers.back()();
    }

    // Offers the table until the test ends. Slots left empty fail when they are called.
    template <class Interface>
    void fake(const Interface& table = {}) {
        Interface before;
        const bool wasOffered = ProcTable<Interface>::load(before);
        fRestorers.push_back([=] { wasOffered ? vusk::offer(before) : vusk::withdraw(Interface::kName); });
        vusk::offer(table);
        vusk::controls().moveUnregisterCount();
    }

    static std::vector<Call> takeCalls() { return std::exchange(gCalls, {}); }

private:
    std::vector<std::function<void()>> fRestorers;
};

}  // namespace vorn::test
