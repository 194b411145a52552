// Byte streams in three layers, and data stores.
#pragma once

#include "interfaces/vusk/core.h"

namespace vorn {

// What the library calls for a stream that the program implements.
using VUSKStreamReadProc = VUSKErrorRef (*)(void* client, std::uint64_t* count, void* buffer, std::uint64_t capacity);
using VUSKStreamWriteProc = VUSKErrorRef (*)(void* client, const void* bytes, std::uint64_t count);
using VUSKStreamCreateProc = VUSKErrorRef (*)(void* client, VUSKContainer* out);
using VUSKStreamRewindProc = VUSKErrorRef (*)(void* client);
using VUSKStreamMarkProc = VUSKErrorRef (*)(void* client, std::uint64_t* position);
using VUSKStreamSeekProc = VUSKErrorRef (*)(void* client, std::int64_t offset, std::uint32_t origin);

// Every new stream starts at 0.
struct _t_VUSKStreamFactoryInterface : ByName<"VUSKStreamFactoryInterface"> {
    VORN_SLOT(NewPositionableMemoryStream, "VUSKNewPositionableMemoryStreamProc", VUSKErrorRef(VUSKContainer* out));
    VORN_SLOT(NewPositionableBufferStream, "VUSKNewPositionableBufferStreamProc",
              VUSKErrorRef(VUSKContainer* out, VUSKSharedBuffer));
    VORN_UNTYPED_SLOT(NewPositionableFileStream, "VUSKNewPositionableFileStreamProc");
    VORN_SLOT(NewClientSimpleStream, "VUSKNewClientSimpleStreamProc",
              VUSKErrorRef(VUSKContainer* out, void* client, VUSKStreamReadProc, VUSKStreamWriteProc, VUSKReleaseProc));
    VORN_SLOT(NewClientRewindableStream, "VUSKNewClientRewindableStreamProc",
              VUSKErrorRef(VUSKContainer* out, void* client, VUSKStreamReadProc, VUSKStreamWriteProc,
                           VUSKStreamCreateProc, VUSKStreamRewindProc, VUSKReleaseProc));
    VORN_SLOT(NewClientPositionableStream, "VUSKNewClientPositionableStreamProc",
              VUSKErrorRef(VUSKContainer* out, void* client, VUSKStreamReadProc, VUSKStreamWriteProc,
                           VUSKStreamCreateProc, VUSKStreamRewindProc, VUSKStreamCreateProc, VUSKStreamMarkProc,
                           VUSKStreamSeekProc, VUSKReleaseProc));
};

struct _t_VUSKSimpleStreamInterface : ByClass {
    // A count of 0 is the end of the stream.
    VORN_SLOT(Read, "VUSKSimpleStreamReadProc",
              VUSKErrorRef(VUSKContainer, std::uint64_t* count, void* buffer, std::uint64_t capacity));
    VORN_SLOT(Write, "VUSKSimpleStreamWriteProc", VUSKErrorRef(VUSKContainer, const void* bytes, std::uint64_t count));
};

struct _t_VUSKRewindableStreamInterface : ByClass {
    VORN_SLOT(CreateIndependentlyRewindableStream, "VUSKRewindableStreamCreateIndependentlyRewindableStreamProc",
              VUSKErrorRef(VUSKContainer, VUSKContainer* out));
    VORN_SLOT(Rewind, "VUSKRewindableStreamRewindProc", VUSKErrorRef(VUSKContainer));
};

struct _t_VUSKPositionableStreamInterface : ByClass {
    VORN_SLOT(CreateIndependentlyPositionableStream, "VUSKPositionableStreamCreateIndependentlyPositionableStreamProc",
              VUSKErrorRef(VUSKContainer, VUSKContainer* out));
    VORN_SLOT(Mark, "VUSKPositionableStreamMarkProc", VUSKErrorRef(VUSKContainer, std::uint64_t* position));
    VORN_SLOT(Seek, "VUSKPositionableStreamSeekProc",
              VUSKErrorRef(VUSKContainer, std::int64_t offset, std::uint32_t origin));
    VORN_UNTYPED_SLOT(Flush, "VUSKPositionableStreamFlushProc");
};

struct _t_VUSKDataStoreInterface : ByClass {
    VORN_UNTYPED_SLOT(GetBlock, "VUSKDataStoreGetBlockProcV2");
};

struct _t_VUSKSizedDataStoreInterface : ByClass {
    VORN_UNTYPED_SLOT(GetSize, "VUSKSizedDataStoreGetSizeProc");
};

struct _t_VUSKDataBlockStreamInterface : ByClass {
    VORN_UNTYPED_SLOT(GetNextBlock, "VUSKDataBlockStreamGetNextBlockProc");
    VORN_UNTYPED_SLOT(Rewind, "VUSKDataBlockStreamRewindProc");
};

// Bytes that the program lends to a library. The library counts its references through `reference`.
struct VUSKDataBlock {
    void* record;
    void (*reference)(void* record, std::int32_t add);
    void* data;
    std::uint64_t size;
};
static_assert(sizeof(VUSKDataBlock) == 32);

}  // namespace vorn
