#pragma once

#include "binding/method_cache.h"
#include "interfaces/vusk/stream.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

VORN_METHOD_CACHE(VUSKDataStoreTerminate, _t_VUSKDataStoreInterface);
VORN_METHOD_CACHE(VUSKSizedDataStoreTerminate, _t_VUSKSizedDataStoreInterface);
VORN_METHOD_CACHE(VUSKDataBlockStreamTerminate, _t_VUSKDataBlockStreamInterface);

using DataBlockDeleter = void (*)(void* context, void* data);

// A block with one reference. `deleter` is called at the last release; without memory the record is null and the data
// stays the caller's.
VUSKDataBlock MakeClientDataBlock(void* data, std::uint64_t size, void* context, DataBlockDeleter deleter);

}  // namespace VUSK_NT_NMT
}  // namespace vorn
