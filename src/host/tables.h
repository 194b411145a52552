// The host's tables, as `VornEngineInitLibs` stored them.
#pragma once

#include <vorn/host_tables.h>

namespace vorn::host {

namespace detail {
// Starts zeroed, so every `procs` is null until `storeTables` has run. There is no lock around it:
// the store has to be finished before another thread reads.
extern HostProcTableBlock gTables;
}

// Keeps a copy of the block. False when a table is missing.
bool storeTables(const HostProcTableBlock& block);

// Repacks ten tables, `support` through `uncalled9`. The `procs` pointers are copied, not the
// tables behind them, so the host's tables must outlive the result.
SolluxHostTables solluxTables();

// This and the accessors below dereference without a null check. Call them after `storeTables` has
// returned true.
inline const HostSupportProcs& supportProcs() { return *detail::gTables.support.procs; }
inline const HostObjectProcs& objectProcs() { return *detail::gTables.object.procs; }
inline const HostCoreProcs& coreProcs() { return *detail::gTables.core.procs; }
inline const HostDocumentProcs& documentProcs() { return *detail::gTables.document.procs; }
inline const HostTextProcs& textProcs() { return *detail::gTables.text.procs; }
inline const HostContentWriteProcs& contentWriteProcs() { return *detail::gTables.contentWrite.procs; }
inline const HostContentReadProcs& contentReadProcs() { return *detail::gTables.contentRead.procs; }
inline const HostColorConvertProcs& colorConvertProcs() { return *detail::gTables.colorConvert.procs; }
inline const HostColorProcs& colorProcs() { return *detail::gTables.color.procs; }
inline const HostMetadataProcs& metadataProcs() { return *detail::gTables.metadata.procs; }
inline const HostStructEditProcs& structEditProcs() { return *detail::gTables.structEdit.procs; }
inline const HostStructReadProcs& structReadProcs() { return *detail::gTables.structRead.procs; }
inline const HostPageContentProcs& pageContentProcs() { return *detail::gTables.pageContent.procs; }
inline const HostAuxProcs& auxProcs() { return *detail::gTables.aux.procs; }
inline const HostTagRefineProcs& tagRefineProcs() { return *detail::gTables.tagRefine.procs; }

// Insertions go after the given index. These two stand for the ends.
inline constexpr int kBeforeFirst = kHostBeforeFirst;
// Index 0 inserts between the first element and the second, which is why the front needs a value
// of its own. This one spares the caller from asking for the count.
inline constexpr int kAfterLast = kHostAfterLast;

}  // namespace vorn::host
