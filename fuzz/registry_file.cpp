// Any bytes are either registry entries or refused with a RegistryFileError.
#include "tools/registry_file.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        tool::parseRegistryFile(std::as_bytes(std::span(data, size)));
    } catch (const tool::RegistryFileError&) {
    }
    return 0;
}
