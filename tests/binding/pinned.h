// A proc registered under names that a test writes out, with the C signature that the library documents, which notes
// every call and then passes it on to what was registered before, so that the conversion goes on as it would:
//
//     using NewPort = Pinned<"TORLPDFNewPortInterface", "NewPort", "TORLSolluxNewPortProc",
//                            VUSKContainer(VUSKContainer resources, void* content)>;
//     const Pins<NewPort, NewResourcesV2> pins;
//     ...
//     EXPECT_EQ(NewPort::argument<0>(), NewResourcesV2::results.at(0));
#pragma once

#include <algorithm>
#include <list>
#include <tuple>
#include <vector>

#include "tests/support/recorded_procs.h"

namespace vorn::test {

// The C types in which a test writes out what a library documents.
namespace c {
using Object = VUSKContainer;
using Out = VUSKContainer*;  // Where a new object is left.
using u32 = std::uint32_t;
using u64 = std::uint64_t;
}  // namespace c

template <std::size_t Size>
struct Literal {
    constexpr Literal(const char (&text)[Size]) { std::copy_n(text, Size, chars); }
    char chars[Size];
};

template <Literal Interface, Literal Method, Literal ProcName, class Signature>
struct Pinned;

template <Literal Interface, Literal Method, Literal ProcName, class Result, class... Parameters>
struct Pinned<Interface, Method, ProcName, Result(Parameters...)> {
    using Proc = Result (*)(Parameters...);

    // Registers the proc until `into` goes, in the place of what was there.
    static void registerIn(std::list<RecordedProc>& into) {
        calls.clear();
        results.clear();
        before = reinterpret_cast<Proc>(vusk::lookup(Interface.chars, Method.chars, ProcName.chars));
        into.emplace_back(Interface.chars, Method.chars, ProcName.chars, &proc);
    }

    static Result proc(Parameters... arguments) {
        calls.emplace_back(arguments...);
        if (inspect) inspect(arguments...);
        if constexpr (std::is_void_v<Result>) {
            if (before) before(arguments...);
            if (after) after(arguments...);
        } else {
            const Result result = before ? before(arguments...) : Result();
            results.push_back(result);
            if (after) after(arguments...);
            return result;
        }
    }

    static std::size_t count() { return calls.size(); }

    // Argument N of a call, or of every call.
    template <std::size_t N>
    static auto argument(std::size_t call = 0) {
        return std::get<N>(calls.at(call));
    }
    template <std::size_t N>
    static auto arguments() {
        std::vector<std::tuple_element_t<N, std::tuple<Parameters...>>> all;
        for (const auto& call : calls) all.push_back(std::get<N>(call));
        return all;
    }

    static inline Proc before = nullptr;
    static inline std::vector<std::tuple<Parameters...>> calls;
    static inline std::vector<std::conditional_t<std::is_void_v<Result>, int, Result>> results;
    // Looks at the arguments while they are valid, before the call is passed on.
    static inline void (*inspect)(Parameters...) = nullptr;
    // Looks at what the call has left in its out-parameters.
    static inline void (*after)(Parameters...) = nullptr;
};

// Registers each of these for as long as it lives.
template <class... Procs>
class Pins {
public:
    Pins() { (Procs::registerIn(fRecorded), ...); }

private:
    std::list<RecordedProc> fRecorded;
};

}  // namespace vorn::test
