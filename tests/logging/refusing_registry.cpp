#include "tests/logging/refusing_registry.h"

#include "platform/registry.h"

namespace vorn::test {
namespace {

using platform::RegistryKey;
using platform::RegistryValue;
using Write = RegistryKey::WriteResult(const RegistryKey*, std::u16string_view, const RegistryValue&);

bool gRefuses = false;

}  // namespace

// The linker's names for RegistryKey::write itself, and for what is called in its place.
Write realWrite asm("__real_" REGISTRY_WRITE_SYMBOL);
Write wrappedWrite asm("__wrap_" REGISTRY_WRITE_SYMBOL);

RegistryKey::WriteResult wrappedWrite(const RegistryKey* key, std::u16string_view name, const RegistryValue& value) {
    return gRefuses ? RegistryKey::WriteResult::Refused : realWrite(key, name, value);
}

RefusingRegistry::RefusingRegistry() { gRefuses = true; }
RefusingRegistry::~RefusingRegistry() { gRefuses = false; }

}  // namespace vorn::test
