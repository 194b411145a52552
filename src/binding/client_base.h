#pragma once

#include <cstddef>
#include <memory>

#include "binding/client.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

// Base of the objects that the program makes for a library. They live in the library's memory, so `new` gives null
// when there is none or the client is unbound.
class CVUSKClientBase {
public:
    CVUSKClientBase() = default;
    CVUSKClientBase(const CVUSKClientBase&) = delete;
    CVUSKClientBase& operator=(const CVUSKClientBase&) = delete;
    virtual ~CVUSKClientBase() = default;

    static void* operator new(std::size_t size) noexcept { return gBindingCore.memory.Alloc(size); }
    static void operator delete(void* block) noexcept { gBindingCore.memory.Free(block); }
};

// The callback through which a library deletes a client that it was given as a `Client*`.
template <class Client>
void releaseClient(void* client) {
    delete static_cast<Client*>(client);
}

// Has `make` build the library's object around a client. When that gives an object the library owns the client;
// otherwise the client is deleted.
template <class Client, class Make>
auto giveToLibrary(std::unique_ptr<Client> client, Make make) -> decltype(make(client.get())) {
    if (!client) return {};
    auto object = make(client.get());
    if (object) static_cast<void>(client.release());
    return object;
}

}  // namespace VUSK_NT_NMT
}  // namespace vorn
