#pragma once

#include "binding/handle.h"
#include "binding/shared_buffer.h"
#include "interfaces/vusk/stream.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

VORN_LOADER(LoadVUSKStreamFactoryProcs, _t_VUSKStreamFactoryInterface);
VORN_GETTER(GetVUSKStreamFactoryProcs, _t_VUSKStreamFactoryInterface);
VORN_BINDER(BindVUSKStreamFactoryProcs, _t_VUSKStreamFactoryInterface);

VORN_METHOD_CACHE(CVUSKSimpleStreamTerminate, _t_VUSKSimpleStreamInterface);
VORN_RESOLVER(ResolveVUSKSimpleStreamMethods, _t_VUSKSimpleStreamInterface);
VORN_ATTACHER(AttachVUSKSimpleStreamMethods, _t_VUSKSimpleStreamInterface);

VORN_METHOD_CACHE(CVUSKRewindableStreamTerminate, _t_VUSKRewindableStreamInterface);
VORN_RESOLVER(ResolveVUSKRewindableStreamMethods, _t_VUSKRewindableStreamInterface);
VORN_ATTACHER(AttachVUSKRewindableStreamMethods, _t_VUSKRewindableStreamInterface);

VORN_METHOD_CACHE(CVUSKPositionableStreamTerminate, _t_VUSKPositionableStreamInterface);
VORN_RESOLVER(ResolveVUSKPositionableStreamMethods, _t_VUSKPositionableStreamInterface);
VORN_ATTACHER(AttachVUSKPositionableStreamMethods, _t_VUSKPositionableStreamInterface);

using CVUSKSimpleStream = TVUSKContainerBase<_t_VUSKSimpleStreamInterface>;
using CVUSKRewindableStream = TVUSKContainerBase<_t_VUSKSimpleStreamInterface, _t_VUSKRewindableStreamInterface>;
using CVUSKPositionableStream = TVUSKContainerBase<_t_VUSKSimpleStreamInterface, _t_VUSKRewindableStreamInterface,
                                                   _t_VUSKPositionableStreamInterface>;

// An empty stream in the library's memory.
CVUSKPositionableStream CreateMemoryStream();

// Reads the buffer from its start.
CVUSKPositionableStream NewPositionableBufferStream(const CVUSKSharedBuffer& buffer);

// Streams that the program implements.

class ClientVUSKSimpleStream : public CVUSKClientBase {
public:
    virtual CVUSKError Read(std::uint64_t* count, void* buffer, std::uint64_t capacity) = 0;
    virtual CVUSKError Write(const void* bytes, std::uint64_t count) = 0;
};

class ClientVUSKRewindableStream : public ClientVUSKSimpleStream {
public:
    virtual CVUSKError CreateIndependentlyRewindableStream(VUSKContainer* out) = 0;
    virtual CVUSKError Rewind() = 0;
};

class ClientVUSKPositionableStream : public ClientVUSKRewindableStream {
public:
    CVUSKError CreateIndependentlyRewindableStream(VUSKContainer* out) override {
        return CreateIndependentlyPositionableStream(out);
    }
    virtual CVUSKError CreateIndependentlyPositionableStream(VUSKContainer* out) = 0;
    virtual CVUSKError Seek(std::int64_t offset, std::uint32_t origin) = 0;
    virtual CVUSKError Mark(std::uint64_t* position) = 0;
};

CVUSKSimpleStream MakeClientSimpleStream(std::unique_ptr<ClientVUSKSimpleStream> client);
CVUSKRewindableStream MakeClientRewindableStream(std::unique_ptr<ClientVUSKRewindableStream> client);
CVUSKPositionableStream MakeClientPositionableStream(std::unique_ptr<ClientVUSKPositionableStream> client);

}  // namespace VUSK_NT_NMT
}  // namespace vorn
