#include "platform/module.h"

#include <windows.h>

#include <new>

#include "platform/windows/wide.h"

namespace vorn::platform {
namespace {

HMODULE moduleOf(const void* address) {
    constexpr DWORD kFlags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    HMODULE module = nullptr;
    GetModuleHandleExW(kFlags, static_cast<LPCWSTR>(address), &module);
    return module;
}

// Activates the manifest of the module that this code is linked into, when it has one.
class OwnActivationContext {
public:
    OwnActivationContext() {
        static const char anchor = 0;
        const std::wstring path = toWide(modulePathOf(&anchor));
        constexpr WORD kIsolationAwareManifest = 2;
        const ACTCTXW request{.cbSize = sizeof(ACTCTXW),
                              .dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID,
                              .lpSource = path.c_str(),
                              .lpResourceName = MAKEINTRESOURCEW(kIsolationAwareManifest),
                              .hModule = moduleOf(&anchor)};
        fContext = CreateActCtxW(&request);
        fActive = fContext != INVALID_HANDLE_VALUE && ActivateActCtx(fContext, &fCookie);
    }
    OwnActivationContext(const OwnActivationContext&) = delete;
    OwnActivationContext& operator=(const OwnActivationContext&) = delete;
    ~OwnActivationContext() {
        if (fActive) DeactivateActCtx(0, fCookie);
        if (fContext != INVALID_HANDLE_VALUE) ReleaseActCtx(fContext);
    }

private:
    HANDLE fContext = INVALID_HANDLE_VALUE;
    ULONG_PTR fCookie = 0;
    bool fActive = false;
};

}  // namespace

Module Module::load(std::u16string_view path) {
    if (path.empty()) return {};
    const OwnActivationContext context;
    // What the library imports lies beside it, not beside the program.
    HMODULE module = LoadLibraryExW(toWide(path).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module) {
        // A library whose pages the system cannot commit fails with the limit of the paging file.
        const DWORD error = GetLastError();
        if (error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_OUTOFMEMORY || error == ERROR_COMMITMENT_LIMIT ||
            error == static_cast<DWORD>(E_OUTOFMEMORY))
            throw std::bad_alloc();
    }
    return Module(module);
}

Module Module::mapped(std::u16string_view path) {
    HMODULE module = nullptr;
    if (!path.empty()) GetModuleHandleExW(0, toWide(path).c_str(), &module);
    return Module(module);
}

void Module::Unload::operator()(void* handle) const { FreeLibrary(static_cast<HMODULE>(handle)); }

void* Module::address(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(fHandle.get()), name));
}

std::u16string modulePathOf(const void* address) {
    const HMODULE module = moduleOf(address);
    if (!module) return {};
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) return fromWide({path.data(), length});
    }
}

}  // namespace vorn::platform
