/*
 * Joins the exported C functions to the classes that do the work. `SolluxInitialize` checks and
 * stores the host's tables, then offers five interfaces; `SolluxTerminate` withdraws them by name
 * and clears the tables. Most procs defined here run their work inside `errorOf` or `newObject`,
 * which give the caller an error or an object. Code that uses `host()` depends on the stored
 * tables, so it must run between those two calls.
 */
#include "interfaces/sollux/entry_points.h"
#include "interfaces/sollux/pdf_port.h"
#include "standins/suite/sollux/page_port.h"
#include "standins/suite/sollux/target_profile.h"
#include "standins/suite/sollux/text/text_writer.h"

namespace sollux {
namespace {

using namespace vorn;
using torl::errorOf;
using torl::expect;
using torl::newObject;

_t_TORLSolluxResourcesInterface resourcesProcs() {
    _t_TORLSolluxResourcesInterface procs;
    procs.NewSolluxResourcesV2 = [](VUSKContainer settings) {
        return newObject([&] {
            requireTargetProfile(expect<nub::Dict>(settings));
            vusk::Ref<Resources> resources;
            // Built inside a frame, so that an error raised by the host during construction
            // arrives here as a HostError.
            inHostFrame([&] { resources = vusk::make<Resources>(expect<nub::Dict>(settings)); });
            return resources;
        });
    };
    // The colour space itself is not read; the resources only note that one was registered.
    procs.RegisterDefaultBlendingColorSpace = [](VUSKContainer resources, VUSKContainer) {
        return errorOf([&] { expect<Resources>(resources).noteDefaultBlendingSpace(); });
    };
    procs.Commit = [](VUSKContainer resources) {
        const VUSKErrorRef error = errorOf([&] { inHostFrame([&] { expect<Resources>(resources).text().commit(); }); });
        // A null error means success.
        if (!error) return error;
        const std::string message = "the fonts could not be written: " + vusk::takeError(error);
        vusk::report(vusk::Severity::Failure, message);
        // The caller gets the same longer message that was reported.
        return vusk::newError(message);
    };
    return procs;
}

_t_TORLPDFNewPortInterface portProcs() {
    _t_TORLPDFNewPortInterface procs;
    procs.NewPort = [](VUSKContainer resources, void* content) {
        VUSKContainer port = nullptr;
        // This proc has no error to return, so a failure shows only as a null port.
        vusk::takeError(errorOf([&] {
            // `disown` leaves the reference with the caller, who must release it.
            port = vusk::make<PagePort>(expect<Resources>(resources), static_cast<HostContent>(content)).disown();
        }));
        return port;
    };
    procs.GetHostContent = [](VUSKContainer port) -> void* {
        return port ? static_cast<PagePort*>(port)->currentContent() : nullptr;
    };
    procs.BeginHostContent = [](VUSKContainer port) { return errorOf([&] { expect<PagePort>(port).beginContent(); }); };
    procs.EndHostContent = [](VUSKContainer port, void** ended) {
        return errorOf([&] {
            *ended = expect<PagePort>(port).endContent();
            // The null has already been written to `*ended` by then, so the caller gets both it
            // and an error.
            if (!*ended) throw std::logic_error("no content was begun");
        });
    };
    return procs;
}

_t_NewTORLSolluxErrorObserverInterface observerProcs() {
    _t_NewTORLSolluxErrorObserverInterface procs;
    // Takes whatever arguments the proc's type lists and passes them on unchanged, so the list is
    // not repeated here.
    procs.NewExternalTORLSolluxErrorObserver = [](auto... client) {
        return newObject([&] { return vusk::make<Observer>(client...); });
    };
    return procs;
}

_t_NewTORLSolluxErrorResolverInterface resolverProcs() {
    _t_NewTORLSolluxErrorResolverInterface procs;
    procs.NewExternalTORLSolluxErrorResolver = [](auto... client) {
        return newObject([&] { return vusk::make<Resolver>(client...); });
    };
    return procs;
}

// The one list for offering and withdrawing, so an interface added here gets both. The tables
// differ in type, so `visit` must accept any of them.
template <class Visit>
void forEachInterface(const Visit& visit) {
    visit(resourcesProcs());
    visit(portProcs());
    visit(Strategist::procs());
    visit(observerProcs());
    visit(resolverProcs());
}

}  // namespace

SolluxHostTables& host() {
    static SolluxHostTables tables{};
    return tables;
}

}  // namespace sollux

extern "C" {

// Declared through the interface's own function type, so a definition below with another signature
// does not compile.
vorn::SolluxInitializeProc SolluxInitialize;
vorn::SolluxTerminateProc SolluxTerminate;

std::int32_t SolluxInitialize(vorn::VUSKGetProcAddress lookup, const SolluxHostTables* host) {
    if (!lookup || !host) return 0;
    // Refuses before anything is stored or offered, so a failed call changes nothing.
    if (!host->support || !host->object || !host->core || !host->document || !host->contentWrite || !host->contentRead)
        return 0;
    // Stored before the interfaces are offered, because their procs reach the host through it.
    // Only the pointers are copied: the tables behind them must outlive the library's use.
    sollux::host() = *host;
    sollux::forEachInterface([](const auto& procs) { vusk::offer(procs); });
    return 1;
}

void SolluxTerminate() {
    // Withdrawn before the tables are cleared, so that no interface is still on offer without a
    // host behind it.
    sollux::forEachInterface([](const auto& procs) { vusk::withdraw(procs.kName); });
    sollux::host() = {};
}
}
