/*
 * Keeps the process-wide table of procs, by interface name, then by proc and method name, and
 * answers lookups from it. An offer enters the table at once, or when its interface is first
 * looked up or added to if it was deferred, or at the next `lookup` if memory ran out while it was
 * made at load time. The table and its bookkeeping sit in one Library that is built on first use,
 * so offers from static initialisers find it ready whatever their order. Withdrawing an interface
 * or hiding a proc moves the unregister count, whose address clients can ask for.
 */
#include "standins/suite/vusk/registry.h"

#include <algorithm>
#include <array>
#include <map>
#include <new>

#include "standins/suite/vusk/state.h"

namespace vusk {
namespace {

struct Library final : Controls {
    void setReporter(Reporter newReporter) override { reporter = std::move(newReporter); }
    LiveCounts liveCounts() const override { return vusk::liveCounts(); }
    // Skips 0 when the count wraps: 4294967295 + 1 gives 0, which `max` turns into 1.
    void moveUnregisterCount() override { unregisterCount = std::max(1u, unregisterCount + 1); }

    void hideProc(std::string procName) override {
        hiddenProc = std::move(procName);
        moveUnregisterCount();
    }

    std::set<std::string> takeRequestedProcs() override { return std::exchange(requestedProcs, {}); }

    std::map<std::string, ProcMap, std::less<>> interfaces;
    std::map<std::string_view, void (*)()> deferredOffers;
    std::uint32_t unregisterCount = 1;
    Reporter reporter;
    std::string hiddenProc;
    std::set<std::string> requestedProcs;
};

Library& library() {
    static Library instance;
    return instance;
}

// Offers that ran out of memory as the library was loaded. Kept where keeping them allocates nothing.
constinit std::array<void (*)(), 32> gUnmadeOffers{};

// An entry is cleared only once its offer has gone through. If memory runs out again, the
// exception leaves through `lookup` and the entry waits for the next one. Slots that the failed
// attempt had registered are replaced then, not doubled, because `ProcMap::add` erases the old
// entry.
void makeUnmadeOffers() {
    for (auto& offerAll : gUnmadeOffers) {
        if (!offerAll) continue;
        offerAll();
        offerAll = nullptr;
    }
}

// The entry is taken out before its function runs. That function ends in `offerSlots`, which comes
// back here with the same name and must find nothing, or the two would call each other without
// end.
void makeDeferredOffer(std::string_view interfaceName) {
    if (const auto deferred = library().deferredOffers.extract(interfaceName)) deferred.mapped()();
}

const OnLoad gOffer([] {
    vorn::_t_VUSKCoreProcs procs;
    procs.VUSKRegisterProcAddress = [](const char* interfaceName, const char* method, const char* proc,
                                       AnyProc address) -> std::int32_t {
        if (!interfaceName || !method || !proc || !address) return 0;
        const AnySlot slot{method, proc, address};
        offerSlots(interfaceName, {&slot, 1});
        return 1;
    };
    procs.VUSKReportError = [](const char* message) { report(Severity::Note, message ? message : ""); };
    procs.VUSKGetUnregisterCountAddr = []() -> const std::uint32_t* { return &library().unregisterCount; };
    offer(procs);
});

}  // namespace

void ProcMap::add(std::span<const AnySlot> slots) {
    for (const AnySlot& slot : slots) {
        if (!slot) continue;
        // The names are interned because their owner may be unloaded first.
        const std::string_view proc = textOf(intern(slot.proc));
        const auto [first, last] = fByProcName.equal_range(proc);
        // One proc name may stand under several methods, hence the multimap, but a pair of method
        // and proc is kept once: a later offer of the same pair replaces the address.
        const auto old =
            std::find_if(first, last, [&](const auto& entry) { return entry.second.method == slot.method; });
        if (old != last) fByProcName.erase(old);
        fByProcName.emplace(proc, Entry{textOf(intern(slot.method)), slot.address});
    }
}

AnyProc ProcMap::find(std::string_view methodName, std::string_view procName) const {
    for (auto [entry, last] = fByProcName.equal_range(procName); entry != last; ++entry) {
        if (entry->second.method == methodName) return entry->second.address;
    }
    return nullptr;
}

LiveCounts& liveCounts() {
    static constinit LiveCounts counts;
    return counts;
}

Controls& controls() { return library(); }

// The request is noted before the hidden name is compared, so `takeRequestedProcs` also tells of
// procs that were refused.
bool isOffered(std::string_view procName) {
    library().requestedProcs.emplace(procName);
    return procName != library().hiddenProc;
}

AnyProc registeredProc(std::string_view interfaceName, std::string_view methodName, std::string_view procName) {
    makeDeferredOffer(interfaceName);
    const auto found = library().interfaces.find(interfaceName);
    return found == library().interfaces.end() ? nullptr : found->second.find(methodName, procName);
}

// Only a shortage of memory is caught. Any other exception from an offer ends the program, since
// the constructor is noexcept.
OnLoad::OnLoad(void (*offerAll)()) noexcept {
    try {
        offerAll();
    } catch (const std::bad_alloc&) {
        if (const auto free = std::ranges::find(gUnmadeOffers, nullptr); free != gUnmadeOffers.end()) *free = offerAll;
    }
}

AnyProc lookup(const char* interfaceName, const char* methodName, const char* procName) {
    makeUnmadeOffers();
    // A hidden proc is not looked up at all, so asking for it leaves a deferred offer of its
    // interface unmade. It is then reported as missing, like one that was not registered.
    const AnyProc found = isOffered(procName) ? registeredProc(interfaceName, methodName, procName) : nullptr;
    if (!found) reportMissing(procName);
    return found;
}

void reportMissing(std::string_view procName) {
    report(Severity::Failure, "the suite's libraries lack " + std::string(procName));
}

void report(Severity severity, std::string_view message) {
    if (library().reporter) library().reporter(severity, message);
}

void reportShortage() noexcept {
    try {
        report(Severity::Failure, kOutOfMemory);
    } catch (const std::bad_alloc&) {
        // A listener that cannot take the report in is short of memory itself, and knows.
    }
}

std::string causeOf(const std::exception& failure) {
    return dynamic_cast<const std::bad_alloc*>(&failure) ? std::string(kOutOfMemory) : failure.what();
}

void offerSlots(std::string_view interfaceName, std::span<const AnySlot> slots) {
    // A deferred table goes in first, so that the slots given here win over it. Made at a later
    // lookup, it would overwrite them.
    makeDeferredOffer(interfaceName);
    library().interfaces[std::string(interfaceName)].add(slots);
}

void deferOffer(std::string_view interfaceName, void (*offerNow)()) {
    library().deferredOffers[interfaceName] = offerNow;
}

void withdraw(std::string_view interfaceName) {
    // Without this, the next lookup would make the deferred offer and bring the interface back.
    library().deferredOffers.erase(interfaceName);
    library().interfaces.erase(std::string(interfaceName));
    library().moveUnregisterCount();
}

}  // namespace vusk
