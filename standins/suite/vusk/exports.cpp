#include "standins/suite/vusk/registry.h"

extern "C" {

vorn::VUSKGetProcAddress VUSKGetGetProcAddress() { return vusk::lookup; }

// The library is ready once it is loaded, so these two only keep count.
static std::uint32_t gInitializations = 0;

vorn::VUSKGetProcAddress VUSKInitialize4(void*, void*, void*, void*, void*, void*, void*, void*, std::uint32_t,
                                         std::uint32_t initializationCount, void*) {
    gInitializations = initializationCount;
    return vusk::lookup;
}

std::uint32_t VUSKTerminate() { return gInitializations ? --gInitializations : 0; }

vusk::Controls* VUSKStandInControls() { return &vusk::controls(); }
}
