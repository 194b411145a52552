// Shared buffers and streams, for the stand-ins that are handed one.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "standins/suite/vusk/registry.h"

namespace vusk {

// Empty for a null buffer.
std::span<std::byte> bytesOf(vorn::VUSKSharedBuffer buffer);

// A copy of the bytes, with one reference.
vorn::VUSKSharedBuffer newBuffer(std::span<const std::byte> bytes);
void addRef(vorn::VUSKSharedBuffer buffer);
void release(vorn::VUSKSharedBuffer buffer);

// What is left of a stream, read through its method table. Nothing when it is no stream or a read fails.
std::optional<std::string> readAll(VUSKContainer stream);

}  // namespace vusk
