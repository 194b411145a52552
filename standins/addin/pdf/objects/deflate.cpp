#include "standins/addin/pdf/objects/deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <cstdint>
#include <new>

#include "standins/addin/pdf/error.h"

namespace addin::pdf {

namespace {

// The last of the fast levels. The next ones cost half as much time again, for a few per cent of the size.
constexpr int kLevel = 3;

// Setting zlib up costs more than compressing a page does, so it is done once.
class Deflater {
public:
    Deflater() {
        const int result = deflateInit(&fStream, kLevel);
        if (result == Z_MEM_ERROR) throw std::bad_alloc();
        require(result == Z_OK, "zlib cannot be set up");
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    ~Deflater() { deflateEnd(&fStream); }

    std::string compress(std::string_view data) {
        require(data.size() <= INT32_MAX, "a stream is too long");
        deflateReset(&fStream);
        std::string result(deflateBound(&fStream, static_cast<uLong>(data.size())), '\0');
        fStream.next_in = reinterpret_cast<const Bytef*>(data.data());
        fStream.avail_in = static_cast<uInt>(data.size());
        fStream.next_out = reinterpret_cast<Bytef*>(result.data());
        fStream.avail_out = static_cast<uInt>(result.size());
        require(deflate(&fStream, Z_FINISH) == Z_STREAM_END, "a stream cannot be compressed");
        result.resize(fStream.total_out);
        result.shrink_to_fit();
        return result;
    }

private:
    z_stream fStream{};
};

}  // namespace

std::string deflated(std::string_view data) {
    static Deflater deflater;
    return deflater.compress(data);
}

}  // namespace addin::pdf
