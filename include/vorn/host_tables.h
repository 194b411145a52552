// The add-in's PDF library, as the tables of procedures that it gives to `VornEngineInitLibs`.
//
// Entry 0 of every table is no operation. An entry that is not `noexcept` may raise: see `HostCoreProcs`.
#pragma once

#include <vorn/host/content_tables.h>
#include <vorn/host/core_tables.h>
#include <vorn/host/document_tables.h>
#include <vorn/host/structure_tables.h>

template <class Procs>
struct HostTable {
    const Procs* procs;
    std::uint32_t version;
};

// Every table but `ignored` must be given, also those that are never called.
struct HostProcTableBlock {
    HostTable<HostSupportProcs> support;
    HostTable<HostObjectProcs> object;
    HostTable<HostCoreProcs> core;
    HostTable<void> uncalled3;
    HostTable<HostDocumentProcs> document;
    HostTable<HostTextProcs> text;
    HostTable<HostContentWriteProcs> contentWrite;
    HostTable<HostContentReadProcs> contentRead;
    HostTable<HostColorConvertProcs> colorConvert;
    HostTable<void> uncalled9;
    HostTable<HostColorProcs> color;
    HostTable<HostMetadataProcs> metadata;
    HostTable<HostStructEditProcs> structEdit;
    HostTable<HostStructReadProcs> structRead;
    HostTable<HostPageContentProcs> pageContent;
    HostTable<HostAuxProcs> aux;
    HostTable<void> ignored;
    HostTable<void> uncalled17;
    HostTable<HostTagRefineProcs> tagRefine;
};
static_assert(sizeof(HostTable<void>) == 16 && sizeof(HostProcTableBlock) == 19 * 16);
static_assert(offsetof(HostProcTableBlock, document) == 4 * 16 && offsetof(HostProcTableBlock, color) == 10 * 16 &&
              offsetof(HostProcTableBlock, ignored) == 16 * 16 && offsetof(HostProcTableBlock, tagRefine) == 18 * 16);

// The first ten tables, as the engine passes them on to the PDF port.
struct SolluxHostTables {
    const HostSupportProcs* support;
    const HostObjectProcs* object;
    const HostCoreProcs* core;
    const void* uncalled3;
    const HostDocumentProcs* document;
    const HostTextProcs* text;
    const HostContentWriteProcs* contentWrite;
    const HostContentReadProcs* contentRead;
    const HostColorConvertProcs* colorConvert;
    const void* uncalled9;
    std::uint32_t versions[10];
};
static_assert(sizeof(SolluxHostTables) == 120 && offsetof(SolluxHostTables, versions) == 80);
