// The files that the registry editor exports, in UTF-8 or UTF-16.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace tool {

struct RegistryEntry {
    vorn::platform::Hive hive;
    std::u16string key;
    std::u16string name;
    vorn::platform::RegistryValue value;
};

// Names the line.
struct RegistryFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads texts, dwords and hex data under HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER.
std::vector<RegistryEntry> parseRegistryFile(std::span<const std::byte> file);

}  // namespace tool
