/*
 * Keeps one global copy of the host's procedure tables, which `storeTables` fills and which
 * `solluxTables` and the accessors in the header then read, so the store has to come first.
 */
#include "host/tables.h"

namespace vorn::host {

HostProcTableBlock detail::gTables{};

bool storeTables(const HostProcTableBlock& block) {
    const HostProcTableBlock& t = detail::gTables = block;
    // Clears this member in the stored copy, so no reader sees what the caller passed there.
    detail::gTables.ignored = {};
    const auto allGiven = [](const auto&... table) { return (table.procs && ...); };
    // The block stays stored even when a null `procs` makes this false.
    return allGiven(t.support, t.object, t.core, t.uncalled3, t.document, t.text, t.contentWrite, t.contentRead,
                    t.colorConvert, t.uncalled9, t.color, t.metadata, t.structEdit, t.structRead, t.pageContent, t.aux,
                    t.uncalled17, t.tagRefine);
}

SolluxHostTables solluxTables() {
    const HostProcTableBlock& t = detail::gTables;
    // Lays out all `procs` pointers first and the versions as one nested list after them, so the
    // argument order below must match the member order of `SolluxHostTables`.
    const auto gather = [](const auto&... table) { return SolluxHostTables{table.procs..., {table.version...}}; };
    return gather(t.support, t.object, t.core, t.uncalled3, t.document, t.text, t.contentWrite, t.contentRead,
                  t.colorConvert, t.uncalled9);
}

}  // namespace vorn::host
