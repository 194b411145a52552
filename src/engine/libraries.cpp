/*
 * Starts the suite's libraries in a fixed order, the binding from VUSK.dll, the settings, KRV and
 * Sollux, and stops them in reverse. The binding comes first because it yields the `lookup`
 * function with which the others are initialised. One shared state records how far the start got,
 * so a repeated start passes over the settings, KRV and Sollux where they are up, and an unload
 * also works after a partial start.
 */
#include "engine/libraries.h"

#include <utility>

#include "binding/client.h"
#include "clients/lazy_terminates.h"
#include "engine/library_paths.h"
#include "host/tables.h"
#include "interfaces/krv/krv.h"
#include "interfaces/setmoor/setmoor.h"
#include "interfaces/sollux/entry_points.h"
#include "platform/module.h"
#include "settings/settings_atoms.h"

namespace vorn {
namespace {

using platform::Module;

struct Libraries {
    Module vuskModule;
    // Comes from VUSK.dll, so it is good only while `vuskModule` is held. Once set, it also tells
    // the unload that the binding client has to be terminated.
    VUSKGetProcAddress lookup = nullptr;
    bool settingsUp = false;
    bool krvUp = false;
    void* krvModule = nullptr;
    Module solluxModule;  // Held only while Sollux is up.
    bool enginesUp = false;
};

// Never destroyed: a process that ends without unloading the engine must not free libraries under the loader's lock.
union Immortal {
    Immortal() : libraries() {}
    // A union does not destroy its members by itself, so this empty body leaves `libraries`
    // untouched at process exit.
    ~Immortal() {}
    Libraries libraries;
} gState;
Libraries& gLibraries = gState.libraries;

template <class Proc>
Proc vuskExport(const char* name) {
    return gLibraries.vuskModule.symbol<std::remove_pointer_t<Proc>>(name);
}

bool startBinding() {
    const auto path = GetLibraryPath(u"VUSK.dll");
    Module module = path ? Module::load(*path) : Module();
    if (!module) return false;
    // Stored before the first lookup, because vuskExport searches the module in the shared state.
    gLibraries.vuskModule = std::move(module);

    const auto getLookup = vuskExport<VUSKGetGetProcAddressProc>("VUSKGetGetProcAddress");
    if (!getLookup) return false;
    gLibraries.lookup = getLookup();
    return InitBindingClient(gLibraries.lookup);
}

bool startSettings() {
    if (gLibraries.settingsUp) return true;
    // The atoms are made before the library starts, and stopSettings releases them even when that
    // start failed.
    InitSettingsAtoms();
    gLibraries.settingsUp = SetmoorInitialize(gLibraries.lookup) != 0;
    return gLibraries.settingsUp;
}

void stopSettings() {
    // The exchange clears the flag as it reads it, so a second stop does not terminate the library
    // again.
    if (std::exchange(gLibraries.settingsUp, false)) SetmoorTerminate();
    // A failed start leaves the atoms made.
    ReleaseSettingsAtoms();
}

bool startKrv() {
    if (gLibraries.krvUp) return true;
    const auto path = GetLibraryPath(u"KRV.dll");
    if (!path) return false;
    // The engine imports KRV.dll, so the handle stays good without a reference of its own.
    gLibraries.krvModule = Module::mapped(*path).handle();
    gLibraries.krvUp = KRVInitialize(gLibraries.lookup) != 0;
    return gLibraries.krvUp;
}

void stopKrv() {
    if (std::exchange(gLibraries.krvUp, false)) KRVTerminate();
}

bool startSollux() {
    if (gLibraries.solluxModule) return true;
    const auto path = getSolluxPath();
    Module module = path ? Module::load(*path) : Module();
    const auto initialize = module.symbol<SolluxInitializeProc>(kSolluxInitialize);
    const SolluxHostTables tables = host::solluxTables();
    // On failure the local `module` goes out of scope here, and the shared state keeps no trace of
    // the attempt.
    if (!initialize || !initialize(gLibraries.lookup, &tables)) return false;
    gLibraries.solluxModule = std::move(module);
    return true;
}

void stopSollux() {
    // The terminate function lies in the library itself, so it has to run before the module is
    // released.
    if (const auto terminate = gLibraries.solluxModule.symbol<SolluxTerminateProc>(kSolluxTerminate)) terminate();
    gLibraries.solluxModule.reset();
}

// Runs `step`. When it fails, also by an exception, `undo` shuts down again what the step before it started.
template <class Undo>
bool startOrUndo(bool (*step)(), Undo undo) {
    bool started = false;
    try {
        started = step();
    } catch (...) {
        // The exception travels on after the undo, so the caller can still tell lack of memory
        // from other failures.
        undo();
        throw;
    }
    if (!started) undo();
    return started;
}

}  // namespace

bool LoadEngineLibraries(const HostProcTableBlock& block) {
    if (!host::storeTables(block) || !startBinding() || !startSettings()) return false;
    // A failed KRV start stops the settings. A failed Sollux start stops KRV but leaves the
    // settings up, and the next call finds them running.
    if (!startOrUndo(startKrv, stopSettings) || !startOrUndo(startSollux, stopKrv)) return false;
    gLibraries.enginesUp = true;
    return true;
}

void UnloadEngineLibraries() {
    stopSollux();
    stopKrv();
    stopSettings();
    // The client is terminated while VUSK.dll is still held, because VUSKTerminate finds its
    // export in that module. Clearing the state then lets the module go.
    if (gLibraries.lookup) TermBindingClient();
    gLibraries = {};
}

bool areEnginesUp() { return gLibraries.enginesUp; }

void* krvModuleHandle() { return gLibraries.krvModule; }

VUSKGetProcAddress VUSKInitialize4(void* first, void* second, void* third, void* fourth, void* fifth, void* sixth,
                                   void* seventh, void* eighth, std::uint32_t flags, std::uint32_t initializationCount,
                                   void* context) {
    const auto initialize = vuskExport<VUSKInitialize4Proc>("VUSKInitialize4");
    if (!initialize) return nullptr;
    return initialize(first, second, third, fourth, fifth, sixth, seventh, eighth, flags, initializationCount, context);
}

std::uint32_t VUSKTerminate() {
    const auto terminate = vuskExport<VUSKTerminateProc>("VUSKTerminate");
    return terminate ? terminate() : 0;
}

}  // namespace vorn
