// A library for the tests to load.
#include "platform/feature_switch.h"
#include "platform/module.h"

extern "C" VORN_EXPORT void GetOwnPath(std::u16string* path) { *path = vorn::platform::ownModulePath(); }

extern "C" VORN_EXPORT bool SeesSwitch() { return vorn::IsFeatureEnabled(u"Switch", vorn::FeatureDefault::Off); }
