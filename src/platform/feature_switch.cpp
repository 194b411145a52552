#include "platform/feature_switch.h"

#include "platform/registry.h"

namespace vorn {

bool IsFeatureEnabled(std::u16string_view name, FeatureDefault whenUnset) {
    // The first key that holds a DWORD of that name decides.
    constexpr platform::RegistryKey kKeys[] = {
        {platform::Hive::LocalMachine, uR"(Software\Quennel\Lumbrel Pellow\Orv\FeatureState)"},
        {platform::Hive::LocalMachine, uR"(Software\Quennel\Quennel Lumbrel\Orv\FeatureState)"},
    };
    for (const auto& key : kKeys) {
        if (const auto state = key.readDword(name)) return *state != 0;
    }
    return whenUnset == FeatureDefault::On;
}

}  // namespace vorn
