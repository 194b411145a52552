#include "standins/addin/pdf/tables/tables.h"

#include "standins/addin/pdf/document/document.h"
#include "standins/addin/pdf/library.h"

namespace addin::pdf {

const HostProcTableBlock& tables() {
    constexpr std::uint32_t kVersion = 1;
    static constexpr void (*kEmptyTable[1])() = {};
    static constexpr HostProcTableBlock kBlock{
        .support = {&kSupportProcs, kVersion},
        .object = {&kObjectProcs, kVersion},
        .core = {&kCoreProcs, kVersion},
        .uncalled3 = {kEmptyTable, kVersion},
        .document = {&kDocumentProcs, kVersion},
        .text = {&kTextProcs, kVersion},
        .contentWrite = {&kContentWriteProcs, kVersion},
        .contentRead = {&kContentReadProcs, kVersion},
        .colorConvert = {&kColorConvertProcs, kVersion},
        .uncalled9 = {kEmptyTable, kVersion},
        .color = {&kColorProcs, kVersion},
        .metadata = {&kMetadataProcs, kVersion},
        .structEdit = {&kStructEditProcs, kVersion},
        .structRead = {&kStructReadProcs, kVersion},
        .pageContent = {&kPageContentProcs, kVersion},
        .aux = {&kAuxProcs, kVersion},
        .uncalled17 = {kEmptyTable, kVersion},
        .tagRefine = {&kTagRefineProcs, kVersion},
    };
    return kBlock;
}

void close(HostDocument document) noexcept { delete static_cast<Document*>(document); }

}  // namespace addin::pdf
