#include "binding/stream.h"

#include "binding/thunk.h"

namespace vorn {
inline namespace VUSK_NT_NMT {
namespace {

using Simple = ClientVUSKSimpleStream;
using Rewindable = ClientVUSKRewindableStream;
using Positionable = ClientVUSKPositionableStream;

const _t_VUSKStreamFactoryInterface& factory() { return procs<_t_VUSKStreamFactoryInterface>(); }

VUSKErrorRef read(void* client, std::uint64_t* count, void* buffer, std::uint64_t capacity) {
    *count = 0;
    return static_cast<Simple*>(client)->Read(count, buffer, capacity).handOver();
}

VUSKErrorRef mark(void* client, std::uint64_t* position) {
    *position = 0;
    return static_cast<Positionable*>(client)->Mark(position).handOver();
}

}  // namespace

CVUSKPositionableStream CreateMemoryStream() {
    return CVUSKPositionableStream(resultOf(factory().NewPositionableMemoryStream, kOut));
}

CVUSKPositionableStream NewPositionableBufferStream(const CVUSKSharedBuffer& buffer) {
    return CVUSKPositionableStream(resultOf(factory().NewPositionableBufferStream, kOut, buffer));
}

CVUSKSimpleStream MakeClientSimpleStream(std::unique_ptr<Simple> client) {
    return CVUSKSimpleStream(giveToLibrary(std::move(client), [](Simple* stream) {
        return resultOf(factory().NewClientSimpleStream, kOut, stream, read, kThunk<&Simple::Write>,
                        releaseClient<Simple>);
    }));
}

CVUSKRewindableStream MakeClientRewindableStream(std::unique_ptr<Rewindable> client) {
    return CVUSKRewindableStream(giveToLibrary(std::move(client), [](Rewindable* stream) {
        return resultOf(factory().NewClientRewindableStream, kOut, stream, read, kThunk<&Simple::Write>,
                        kThunk<&Rewindable::CreateIndependentlyRewindableStream>, kThunk<&Rewindable::Rewind>,
                        releaseClient<Rewindable>);
    }));
}

CVUSKPositionableStream MakeClientPositionableStream(std::unique_ptr<Positionable> client) {
    return CVUSKPositionableStream(giveToLibrary(std::move(client), [](Positionable* stream) {
        return resultOf(factory().NewClientPositionableStream, kOut, stream, read, kThunk<&Simple::Write>,
                        kThunk<&Rewindable::CreateIndependentlyRewindableStream>, kThunk<&Rewindable::Rewind>,
                        kThunk<&Positionable::CreateIndependentlyPositionableStream>, mark, kThunk<&Positionable::Seek>,
                        releaseClient<Positionable>);
    }));
}

}  // namespace VUSK_NT_NMT
}  // namespace vorn
