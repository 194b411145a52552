#include "tests/faults/allocations.h"

#include <gtest/gtest.h>

// A sanitizer brings an allocator of its own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VORN_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define VORN_SANITIZED 1
#endif
#endif

#if defined(__GLIBC__) && !defined(VORN_SANITIZED)
#define VORN_CAN_FAIL_ALLOCATIONS 1
#include <dlfcn.h>
#include <link.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string_view>
#endif

namespace vorn::test {

#ifdef VORN_CAN_FAIL_ALLOCATIONS
namespace {

struct Range {
    std::uintptr_t begin = 0, end = 0;
};

// Written only while nothing is failed, and read by every allocation of the process.
std::array<Range, 32> gRanges;
std::size_t gRangeCount = 0;
std::atomic<bool> gWatching = false;
std::atomic<std::size_t> gCount = 0;
std::size_t gFailAt = 0;
bool gLasting = false;

bool isCodeOfWatched(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    for (std::size_t i = 0; i < gRangeCount; ++i) {
        if (at >= gRanges[i].begin && at < gRanges[i].end) return true;
    }
    return false;
}

// Answers the allocation asked for at `caller` as the system does when it has no memory left.
bool refuses(const void* caller) {
    if (!gWatching.load(std::memory_order_acquire) || !isCodeOfWatched(caller)) return false;
    const std::size_t count = gCount.fetch_add(1, std::memory_order_relaxed) + 1;
    if (gFailAt == 0 || count < gFailAt || (count > gFailAt && !gLasting)) return false;
    errno = ENOMEM;
    return true;
}

void addCodeOf(std::string_view library) {
    const auto add = [](dl_phdr_info* info, std::size_t, void* data) {
        const std::string_view wanted = *static_cast<const std::string_view*>(data);
        const std::string_view name = info->dlpi_name;
        if (!name.ends_with(wanted) || (name.size() > wanted.size() && name[name.size() - wanted.size() - 1] != '/'))
            return 0;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
            const ElfW(Phdr)& segment = info->dlpi_phdr[i];
            if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X) || gRangeCount == gRanges.size()) continue;
            const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
            gRanges[gRangeCount++] = {begin, begin + segment.p_memsz};
        }
        return 1;
    };
    dl_iterate_phdr(add, &library);
}

}  // namespace
}  // namespace vorn::test

// The executable's own allocator comes before the C library's for every library of the process.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept {
    return vorn::test::refuses(__builtin_return_address(0)) ? nullptr : __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    return vorn::test::refuses(__builtin_return_address(0)) ? nullptr : __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    return vorn::test::refuses(__builtin_return_address(0)) ? nullptr : __libc_realloc(block, size);
}
}

namespace vorn::test {

bool canFailAllocations() { return true; }

FailingAllocations::FailingAllocations(const std::vector<std::string>& libraries) {
    gRangeCount = 0;
    for (const std::string& library : libraries) {
        if (!dlopen(library.c_str(), RTLD_NOW | RTLD_NODELETE)) ADD_FAILURE() << dlerror();
        const std::size_t before = gRangeCount;
        addCodeOf(library);
        EXPECT_GT(gRangeCount, before) << library << " has no code that the loader shows";
    }
    failFrom(0, false);
}

FailingAllocations::~FailingAllocations() { gWatching.store(false, std::memory_order_release); }

void FailingAllocations::failFrom(std::size_t n, bool lasting) {
    gWatching.store(false, std::memory_order_release);
    gCount = 0;
    gFailAt = n;
    gLasting = lasting;
    gWatching.store(true, std::memory_order_release);
}

std::size_t FailingAllocations::count() const { return gCount.load(std::memory_order_relaxed); }

#else

bool canFailAllocations() { return false; }
FailingAllocations::FailingAllocations(const std::vector<std::string>&) {}
FailingAllocations::~FailingAllocations() = default;
void FailingAllocations::failFrom(std::size_t, bool) {}
std::size_t FailingAllocations::count() const { return 0; }

#endif

}  // namespace vorn::test
