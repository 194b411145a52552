// Dynamic libraries. Where libraries are not DLLs, a path that ends in ".dll" names the ".so" beside it.
#pragma once

#include <vorn/system_types.h>  // VORN_EXPORT marks what a library exports.

#include <memory>
#include <string>
#include <string_view>

namespace vorn::platform {

// Keeps a library loaded. A module that could not be had is empty and has no symbols.
class Module {
public:
    Module() = default;

    // Isolation-aware: the manifest of the calling module decides the library's side-by-side dependencies. Throws
    // std::bad_alloc when the system had not the memory to load it.
    static Module load(std::u16string_view path);
    // A library that the process has already mapped. Never loads one.
    static Module mapped(std::u16string_view path);

    explicit operator bool() const { return fHandle != nullptr; }
    void* handle() const { return fHandle.get(); }
    void reset() { fHandle.reset(); }

    // The export of that name, or null: `module.symbol<int(void*)>("Start")`.
    template <class Function>
    Function* symbol(const char* name) const {
        return fHandle ? reinterpret_cast<Function*>(address(name)) : nullptr;
    }

private:
    struct Unload {
        void operator()(void* handle) const;
    };

    explicit Module(void* handle) : fHandle(handle) {}
    void* address(const char* name) const;

    std::unique_ptr<void, Unload> fHandle;
};

// The full path of the library or program that holds the address, or an empty text.
std::u16string modulePathOf(const void* address);

// The full path of the library or program that the caller is linked into.
static inline std::u16string ownModulePath() {
    static const char anchor = 0;
    return modulePathOf(&anchor);
}

}  // namespace vorn::platform
