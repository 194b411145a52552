// The start and stop of the suite's libraries.
#pragma once

#include <vorn/host_tables.h>

#include <cstdint>

#include "interfaces/slot.h"

namespace vorn {

// Takes every step that is not yet done: the binding, the settings library, the metafile player, the PDF port.
bool LoadEngineLibraries(const HostProcTableBlock& block);
void UnloadEngineLibraries();

bool areEnginesUp();

// Null when KRV.dll was not mapped from the product's install folder.
void* krvModuleHandle();

// The exports of these names of the loaded VUSK.dll, for the binding client's self-initialising start and stop.
// Without the library they answer zero.
VUSKGetProcAddress VUSKInitialize4(void* first, void* second, void* third, void* fourth, void* fifth, void* sixth,
                                   void* seventh, void* eighth, std::uint32_t flags, std::uint32_t initializationCount,
                                   void* context);
std::uint32_t VUSKTerminate();

}  // namespace vorn
