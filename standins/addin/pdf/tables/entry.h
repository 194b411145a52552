// Makes a table's entry of a C++ function: handles become checked references, and exceptions become raises.
#pragma once

#include <vorn/host_tables.h>

#include <exception>
#include <new>
#include <string>
#include <type_traits>

#include "standins/addin/pdf/document/document.h"
#include "standins/addin/pdf/frames.h"
#include "standins/suite/vusk/controls.h"

struct HostTextRec : addin::pdf::Live {
    std::u16string units;
};

struct HostStreamRec : addin::pdf::Live {
    std::string_view bytes;
};

namespace addin::pdf {

// The handles that stand for a class of the library.
template <class T>
struct Implementation {
    using Type = T;
};
template <>
struct Implementation<HostDocumentRec> {
    using Type = Document;
};
template <>
struct Implementation<HostObjectDocumentRec> {
    using Type = Document;
};
template <>
struct Implementation<HostPageRec> {
    using Type = Page;
};
template <>
struct Implementation<HostTagRefinementRec> {
    using Type = TagRefinement;
};
template <>
struct Implementation<HostStyleAttributesRec> {
    using Type = StyleAttributes;
};

// A pointer that the caller gave. A function that takes a pointer gets it as it is; one that takes a reference gets
// what it points to, unless that is null or an element of another kind.
template <class T>
struct PointerArgument {
    using Target = typename Implementation<T>::Type;

    template <class Wanted>
    requires(std::is_class_v<Wanted> || std::is_same_v<Wanted, Target>) &&
        (std::is_base_of_v<Wanted, Target> ||
         std::is_same_v<std::remove_const_t<Wanted>, std::remove_const_t<Target>> ||
         (std::is_same_v<T, Element> && std::is_base_of_v<Element, Wanted>))
        operator Wanted&() const {
        require(pointer, "an argument is missing");
        if constexpr (requires { Wanted::kKind; }) {
            return expect<std::remove_const_t<Wanted>>(pointer);
        } else {
            return static_cast<Target&>(*pointer);
        }
    }
    operator T*() const { return pointer; }

    T* pointer;
};

template <class Argument>
auto unwrap(Argument argument) {
    using Pointee = std::remove_pointer_t<Argument>;
    if constexpr (std::is_same_v<Argument, HostObject>) {
        return Value(argument);
    } else if constexpr (std::is_pointer_v<Argument> && std::is_class_v<Pointee>) {
        return PointerArgument<Pointee>{argument};
    } else {
        return argument;
    }
}

template <class Function>
struct Entrance {
    template <class Result, class... Arguments>
    using Proc = Result (*)(Arguments...);

    template <class Result, class... Arguments>
    constexpr operator Proc<Result, Arguments...>() const {
        return [](Arguments... arguments) -> Result {
            std::string complaint;
            bool shortOfMemory = false;
            try {
                countCall();
                return Function{}(unwrap(arguments)...);
            } catch (const std::bad_alloc&) {
                shortOfMemory = true;
            } catch (const std::exception& failure) {
                try {
                    complaint = failure.what();
                } catch (const std::bad_alloc&) {
                    shortOfMemory = true;
                }
            }
            raiseInFrame(shortOfMemory ? vusk::kOutOfMemory : complaint);
        };
    }
};

// Takes a lambda without captures.
template <class Function>
constexpr Entrance<Function> entry(Function) {
    return {};
}

template <auto function>
constexpr auto entry() {
    return entry([](auto... arguments) { return function(arguments...); });
}

// Gives the caller a reference of its own.
template <class T>
T* retained(T& counted) {
    counted.retain();
    return &counted;
}

// Sets an out value that the caller may not want.
template <class T, class From>
void setOptional(T* out, From value) {
    if (out) *out = value;
}

inline std::string_view bytesAt(const char* bytes, std::int32_t size) {
    require(size >= 0 && (bytes || size == 0), "bytes are missing");
    return {bytes, static_cast<std::size_t>(size)};
}

}  // namespace addin::pdf
