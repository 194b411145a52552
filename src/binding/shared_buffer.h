#pragma once

#include <span>

#include "binding/counted.h"
#include "binding/proc_table.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

VORN_BINDER(BindVUSKSharedBuffProcs, _t_VUSKSharedBuffInterface);
VORN_BINDER(IsVUSKSharedBuffAvailable, _t_VUSKSharedBuffInterface);

struct SharedBufferCounting {
    static bool addRef(VUSKSharedBuffer buffer);
    static void release(VUSKSharedBuffer buffer);
};

// Bytes that the program and the libraries hold together.
class CVUSKSharedBuffer : public Counted<VUSKSharedBuffer, SharedBufferCounting> {
public:
    using Counted::Counted;

    std::span<std::byte> bytes() const;
};

// Without data the library supplies the bytes. When no buffer can be made, `deleter` has been given the data.
CVUSKSharedBuffer NewSharedBuffer(std::uint64_t size, void* data = nullptr, VUSKReleaseProc deleter = nullptr);

}  // namespace VUSK_NT_NMT
}  // namespace vorn
