// Shared among the binding library's own files.
#pragma once

#include <string>
#include <unordered_map>

#include "standins/suite/vusk/registry.h"

namespace vusk {

LiveCounts& liveCounts();

// Notes that a client asked for a proc, and tells whether it may have it.
bool isOffered(std::string_view procName);

// Without a table the engine carries on as best it can: with other settings, or with colours left unconverted.
void reportMissing(std::string_view procName);

// What is registered, hidden or not.
AnyProc registeredProc(std::string_view interfaceName, std::string_view methodName, std::string_view procName);

// Procs by method name and proc name.
class ProcMap {
public:
    void add(std::span<const AnySlot> slots);
    AnyProc find(std::string_view methodName, std::string_view procName) const;

private:
    struct Entry {
        std::string_view method;
        AnyProc address;
    };
    std::unordered_multimap<std::string_view, Entry> fByProcName;
};

}  // namespace vusk
