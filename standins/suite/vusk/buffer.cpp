// Memory, shared buffers, and the stream that reads one.
#include "standins/suite/vusk/buffer.h"

#include <cstdlib>

#include "interfaces/vusk/cache.h"
#include "interfaces/vusk/filter.h"
#include "interfaces/vusk/progress.h"
#include "interfaces/vusk/stream.h"
#include "standins/suite/vusk/object.h"
#include "standins/suite/vusk/state.h"

// Starts with the one reference that its maker receives. A null deleter means that the bytes are
// left alone when the last reference goes.
struct vorn::VUSKSharedBufferRecord {
    std::span<std::byte> bytes;
    VUSKReleaseProc deleter;
    long references = 1;
};

namespace vusk {
namespace {

using vorn::VUSKSharedBuffer;

// Given data is taken over without a copy and goes to the given deleter in the end. Without data
// the buffer gets a zeroed block of its own, and the given deleter is replaced by one that frees
// it. Null when that block cannot be had.
VUSKSharedBuffer makeBuffer(std::uint64_t size, void* data, vorn::VUSKReleaseProc deleter, void*, void*) {
    if (!data) {
        // At least one byte, because calloc may answer null for a size of zero, which would look
        // like a failure.
        data = std::calloc(std::max<std::uint64_t>(size, 1), 1);
        deleter = [](void* block) { std::free(block); };
    }
    if (!data) return nullptr;
    ++liveCounts().buffers;
    return new vorn::VUSKSharedBufferRecord{{static_cast<std::byte*>(data), size}, deleter};
}

// Holds a reference to its buffer, so whoever asked for the stream may release the buffer at once.
class BufferStream : public Object {
public:
    explicit BufferStream(VUSKSharedBuffer buffer) : Object(objectClass()), fBuffer(buffer) { vusk::addRef(fBuffer); }
    ~BufferStream() override { vusk::release(fBuffer); }

private:
    // Built once and shared by all buffer streams. Of the three method tables just Read is filled
    // in.
    static const Class& objectClass() {
        static const Class stream = [] {
            vorn::_t_VUSKSimpleStreamInterface simple;
            simple.Read = read;
            return Class("VUSKBufferStream", simple, vorn::_t_VUSKRewindableStreamInterface(),
                         vorn::_t_VUSKPositionableStreamInterface());
        }();
        return stream;
    }

    // The end is a count of zero without an error, which readAll() relies on. A buffer of 5000
    // bytes read in chunks of 4096 gives 4096, 904 and then 0. The count never exceeds what is
    // left, so fPosition stays within the buffer and subspan() stays valid.
    static VUSKErrorRef read(VUSKContainer object, std::uint64_t* count, void* out, std::uint64_t capacity) {
        BufferStream& stream = *cast<BufferStream>(object);
        const std::span<const std::byte> rest = bytesOf(stream.fBuffer).subspan(stream.fPosition);
        *count = std::min<std::uint64_t>(capacity, rest.size());
        std::copy_n(rest.begin(), *count, static_cast<std::byte*>(out));
        stream.fPosition += *count;
        return nullptr;
    }

    VUSKSharedBuffer fBuffer;
    std::size_t fPosition = 0;
};

const OnLoad gOffer([] {
    vorn::_t_VUSKMemoryInterface memory;
    memory.Alloc = [](std::uint64_t size) {
        void* block = std::malloc(size);
        // Null is not counted here or in Free, so the tally returns to zero when each block has
        // been freed.
        liveCounts().memoryBlocks += block != nullptr;
        // The program's objects that live here are made with a `new` that answers null, which it may take quietly.
        if (!block && size > 0) reportShortage();
        return block;
    };
    memory.Free = [](void* block) {
        liveCounts().memoryBlocks -= block != nullptr;
        std::free(block);
    };
    offer(memory);

    vorn::_t_VUSKSharedBuffInterface buffers;
    buffers.NewBuffer = makeBuffer;
    buffers.AddRef = addRef;
    buffers.Release = release;
    buffers.GetBuffer = [](VUSKSharedBuffer buffer) -> void* { return bytesOf(buffer).data(); };
    buffers.GetSize = [](VUSKSharedBuffer buffer) -> std::uint64_t { return bytesOf(buffer).size(); };
    offer(buffers);

    vorn::_t_VUSKStreamFactoryInterface streams;
    streams.NewPositionableBufferStream = [](VUSKContainer* out, VUSKSharedBuffer buffer) -> VUSKErrorRef {
        // disown() leaves the new stream's reference with the caller, who has to release it.
        if (!buffer) return newError("No buffer");
        *out = make<BufferStream>(buffer).disown();
        return nullptr;
    };
    offer(streams);

    offer<vorn::_t_VUSKCacheInterface>();
    offer<vorn::_t_VUSKFilterInterface>();
    offer<vorn::_t_VUSKProgressInterface>();
});

}  // namespace

std::span<std::byte> bytesOf(VUSKSharedBuffer buffer) { return buffer ? buffer->bytes : std::span<std::byte>(); }

VUSKSharedBuffer newBuffer(std::span<const std::byte> bytes) {
    // Null data makes makeBuffer() allocate, so the result does not depend on how long the
    // caller's bytes live.
    const VUSKSharedBuffer buffer = makeBuffer(bytes.size(), nullptr, nullptr, nullptr, nullptr);
    if (buffer) std::copy_n(bytes.data(), bytes.size(), buffer->bytes.data());
    return buffer;
}

void addRef(VUSKSharedBuffer buffer) {
    if (buffer) ++buffer->references;
}

// The deleter runs before the record is deleted, since the record holds the pointer that it needs.
void release(VUSKSharedBuffer buffer) {
    if (!buffer || --buffer->references > 0) return;
    if (buffer->deleter) buffer->deleter(buffer->bytes.data());
    --liveCounts().buffers;
    delete buffer;
}

// A stream that is already at its end gives an empty string, which is different from nothing.
std::optional<std::string> readAll(VUSKContainer stream) {
    if (!stream) return std::nullopt;
    const auto methods = cast(stream)->currentClass().methods<vorn::_t_VUSKSimpleStreamInterface>();
    if (!methods.Read) return std::nullopt;

    std::string all;
    char chunk[4096];
    for (;;) {
        std::uint64_t count = 0;
        if (const VUSKErrorRef error = methods.Read(stream, &count, chunk, sizeof chunk)) {
            // Takes over the error to release it, or it would stay in the live count. What was
            // read before the failure is dropped.
            takeError(error);
            return std::nullopt;
        }
        if (count == 0) return all;
        all.append(chunk, count);
    }
}

}  // namespace vusk
