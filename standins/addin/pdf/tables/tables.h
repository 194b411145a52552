#pragma once

#include <vorn/host_tables.h>

namespace addin::pdf {

extern const HostCoreProcs kCoreProcs;
extern const HostSupportProcs kSupportProcs;
extern const HostTextProcs kTextProcs;
extern const HostObjectProcs kObjectProcs;
extern const HostDocumentProcs kDocumentProcs;
extern const HostMetadataProcs kMetadataProcs;
extern const HostColorProcs kColorProcs;
extern const HostPageContentProcs kPageContentProcs;
extern const HostContentWriteProcs kContentWriteProcs;
extern const HostContentReadProcs kContentReadProcs;
extern const HostColorConvertProcs kColorConvertProcs;
extern const HostStructEditProcs kStructEditProcs;
extern const HostStructReadProcs kStructReadProcs;
extern const HostAuxProcs kAuxProcs;
extern const HostTagRefineProcs kTagRefineProcs;

}  // namespace addin::pdf
