#include "binding/shared_buffer.h"

#include <memory>

namespace vorn {
inline namespace VUSK_NT_NMT {
namespace {

// A buffer that is held stays usable when a later fill of the table fails.
const _t_VUSKSharedBuffInterface& heldProcs() {
    const auto* table = ProcTable<_t_VUSKSharedBuffInterface>::getOnce();
    return table ? *table : kUnbound<_t_VUSKSharedBuffInterface>;
}

}  // namespace

bool SharedBufferCounting::addRef(VUSKSharedBuffer buffer) {
    heldProcs().AddRef(buffer);
    return static_cast<bool>(heldProcs().AddRef);
}

void SharedBufferCounting::release(VUSKSharedBuffer buffer) { heldProcs().Release(buffer); }

std::span<std::byte> CVUSKSharedBuffer::bytes() const {
    if (!*this) return {};
    return {static_cast<std::byte*>(heldProcs().GetBuffer(object())), heldProcs().GetSize(object())};
}

CVUSKSharedBuffer NewSharedBuffer(std::uint64_t size, void* data, VUSKReleaseProc deleter) {
    std::unique_ptr<void, VUSKReleaseProc> owned(deleter ? data : nullptr, deleter);
    CVUSKSharedBuffer buffer(procs<_t_VUSKSharedBuffInterface>().NewBuffer(size, data, deleter, nullptr, nullptr),
                             Reference::Adopt);
    if (buffer) static_cast<void>(owned.release());
    return buffer;
}

}  // namespace VUSK_NT_NMT
}  // namespace vorn
