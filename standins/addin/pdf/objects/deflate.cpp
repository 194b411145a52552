#include "standins/addin/pdf/objects/deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <new>

#include "standins/addin/pdf/error.h"

namespace addin::pdf {

namespace {

// The last of the fast levels. The next ones cost half as much time again, for a few per cent of the size.
constexpr int kLevel = 3;
// What the output grows by at the least.
constexpr std::size_t kLeastGrowth = 64 * 1024;

}  // namespace

class Deflation::Deflater {
public:
    Deflater() {
        const int result = deflateInit(&fStream, kLevel);
        if (result == Z_MEM_ERROR) throw std::bad_alloc();
        require(result == Z_OK, "zlib cannot be set up");
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    ~Deflater() { deflateEnd(&fStream); }

    void begin() {
        deflateReset(&fStream);
        fLength = 0;
    }

    // Appends to `result` what zlib has made of `data` so far.
    void add(std::string_view data, std::string& result) {
        require(data.size() <= INT32_MAX - fLength, "a stream is too long");
        // Most streams come in one piece, which then takes no more room than it can need.
        if (result.empty()) result.resize(deflateBound(&fStream, static_cast<uLong>(data.size())));
        fLength += data.size();
        fStream.next_in = reinterpret_cast<const Bytef*>(data.data());
        fStream.avail_in = static_cast<uInt>(data.size());
        while (fStream.avail_in > 0) run(Z_NO_FLUSH, result);
    }

    void finish(std::string& result) {
        while (run(Z_FINISH, result) != Z_STREAM_END) {
        }
        result.resize(fStream.total_out);
        result.shrink_to_fit();
    }

private:
    int run(int flush, std::string& result) {
        if (result.size() == fStream.total_out) {
            result.resize(result.size() + std::max(kLeastGrowth, result.size() / 2));
        }
        fStream.next_out = reinterpret_cast<Bytef*>(result.data() + fStream.total_out);
        fStream.avail_out = static_cast<uInt>(result.size() - fStream.total_out);
        const int status = deflate(&fStream, flush);
        require(status == Z_OK || status == Z_STREAM_END, "a stream cannot be compressed");
        return status;
    }

    z_stream fStream{};
    std::size_t fLength = 0;
};

std::vector<std::unique_ptr<Deflation::Deflater>>& Deflation::idleDeflaters() {
    static std::vector<std::unique_ptr<Deflater>> idle;
    return idle;
}

Deflation::Deflation() {
    auto& idle = idleDeflaters();
    if (idle.empty()) {
        fDeflater = std::make_unique<Deflater>();
    } else {
        fDeflater = std::move(idle.back());
        idle.pop_back();
    }
    fDeflater->begin();
}

Deflation::~Deflation() {
    try {
        idleDeflaters().push_back(std::move(fDeflater));
    } catch (const std::bad_alloc&) {  // The deflater is then freed.
    }
}

void Deflation::add(std::string_view data) { fDeflater->add(data, fResult); }

std::string Deflation::finish() {
    fDeflater->finish(fResult);
    return std::move(fResult);
}

std::string deflated(std::string_view data) {
    Deflation deflation;
    deflation.add(data);
    return deflation.finish();
}

}  // namespace addin::pdf
