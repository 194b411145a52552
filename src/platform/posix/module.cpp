#include "platform/module.h"

#include <dlfcn.h>
#include <link.h>

#include <new>
#include <string_view>

#include "platform/file.h"
#include "platform/process.h"
#include "platform/text.h"

namespace vorn::platform {
namespace {

void* openLibrary(std::u16string_view path, int flags) {
    if (path.empty()) return nullptr;  // dlopen would answer with the program itself.
    std::filesystem::path native = toNativePath(path);
    if (lowerAscii(path).ends_with(u".dll")) native.replace_extension(".so");
    return dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL | flags);
}

// The loader gives its causes only as text. A segment that cannot be mapped lacks address space; the static TLS block
// is of a fixed size, which no amount of memory changes.
bool lackedMemory(std::string_view error) {
    const auto says = [&](std::string_view words) { return error.find(words) != error.npos; };
    return says("Cannot allocate memory") || says("out of memory") || says("failed to map segment") ||
           (says("cannot allocate") && !says("static TLS"));
}

}  // namespace

Module Module::load(std::u16string_view path) {
    dlerror();
    void* handle = openLibrary(path, 0);
    const char* error = handle ? nullptr : dlerror();
    if (error && lackedMemory(error)) throw std::bad_alloc();
    return Module(handle);
}

Module Module::mapped(std::u16string_view path) { return Module(openLibrary(path, RTLD_NOLOAD)); }

void Module::Unload::operator()(void* handle) const { dlclose(handle); }

void* Module::address(const char* name) const { return dlsym(fHandle.get(), name); }

std::u16string modulePathOf(const void* address) {
    Dl_info info;
    link_map* module = nullptr;
    if (!dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP)) return {};
    if (module->l_name[0] == '\0') return executablePath();
    std::error_code ignored;
    return fromNativePath(std::filesystem::absolute(module->l_name, ignored));
}

}  // namespace vorn::platform
