/*
 * Reads and writes JPEG data in memory through libjpeg, turning its error exits into empty
 * results. Each codec object is driven by steps passed to `run`, and its state lives on between
 * runs: the header is read in one, the pixels in another. Buffers with destructors are made
 * outside those steps, since a long jump would skip their cleanup. Decoding first weighs the
 * claimed size against the byte count, so a tiny input cannot demand a huge allocation.
 */
#include "standins/suite/torl/jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace torl {
namespace {

// The codec's C frames cannot be unwound, so it leaves by a long jump. Whatever has a destructor lives outside the
// steps that `run` is given.
template <class State>
class Codec {
public:
    // The error manager and client data are set before any create call, since creating can already
    // fail and the handler finds its way back through them. Creating keeps both pointers.
    Codec() {
        fState.err = jpeg_std_error(&fErrors);
        fState.client_data = this;
        fErrors.error_exit = [](j_common_ptr state) {
            // The library requires that error_exit does not return. The jump lands in the `run`
            // that is active, so codec calls that may fail belong inside one.
            std::longjmp(static_cast<Codec*>(state->client_data)->fExit, 1);
        };
        fErrors.output_message = [](j_common_ptr) {};
    }
    // The state points to this object and to its error manager, so a copy would refer to the wrong
    // one.
    Codec(const Codec&) = delete;
    ~Codec() { jpeg_destroy(reinterpret_cast<j_common_ptr>(&fState)); }

    // False when the codec gave up.
    template <class Steps>
    [[gnu::noinline]] bool run(const Steps& steps) {
        // The jump buffer is set anew for each run, because it is only valid while the frame that
        // called setjmp is alive.
        if (setjmp(fExit) != 0) return false;
        steps(fState);
        return true;
    }

    const State& state() const { return fState; }

private:
    // Zeroed so that the destructor can call jpeg_destroy even if creation never got far: without
    // a memory manager it has nothing to release.
    State fState{};
    jpeg_error_mgr fErrors{};
    std::jmp_buf fExit;
};

// The buffer that the codec allocates and grows.
struct Output {
    unsigned char* data = nullptr;
    unsigned long size = 0;

    // The codec allocates this buffer with malloc, so free must release it.
    ~Output() { std::free(data); }
};

// A block of 64 samples costs at least one bit, so a header that claims more than this lies.
bool isPlausible(const jpeg_decompress_struct& header, std::size_t byteCount) {
    // The cap is 268,435,456 pixels. Below 524,288 bytes the second limit is the lower one: 100
    // bytes may claim at most 51,200 pixels, such as 256 by 200.
    constexpr std::uint64_t kMostPixels = 1u << 28;
    constexpr std::uint64_t kMostPixelsPerByte = 64 * 8;
    return std::uint64_t(header.image_width) * header.image_height <=
           std::min(kMostPixels, byteCount * kMostPixelsPerByte);
}

bool readHeader(Codec<jpeg_decompress_struct>& codec, std::span<const std::uint8_t> bytes) {
    return codec.run([&](jpeg_decompress_struct& state) {
        jpeg_create_decompress(&state);
        // The codec keeps only a pointer, so the bytes must outlive all later runs that read from
        // it.
        jpeg_mem_src(&state, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&state, TRUE);
    });
}

}  // namespace

std::uint64_t jpegPixelCount(std::span<const std::uint8_t> bytes) {
    Codec<jpeg_decompress_struct> codec;
    return readHeader(codec, bytes) ? std::uint64_t(codec.state().image_width) * codec.state().image_height : 0;
}

std::optional<DecodedJpeg> decodeJpeg(std::span<const std::uint8_t> bytes) {
    Codec<jpeg_decompress_struct> codec;
    const bool known = readHeader(codec, bytes);
    const jpeg_decompress_struct& header = codec.state();
    if (!known || header.out_color_space == JCS_UNKNOWN || !isPlausible(header, bytes.size())) return std::nullopt;

    // Allocated between the two runs, so that neither a throw nor a jump has to cross the other's
    // frames. No scaling is requested, so the output has the size in the header.
    Pixels pixels(int(header.image_width), int(header.image_height), header.num_components);
    const bool decoded = codec.run([&](jpeg_decompress_struct& state) {
        jpeg_start_decompress(&state);
        while (state.output_scanline < state.output_height) {
            JSAMPROW row = pixels.at(0, int(state.output_scanline));
            jpeg_read_scanlines(&state, &row, 1);
        }
    });
    if (!decoded) return std::nullopt;

    // Picture files store their inks inverted.
    if (pixels.channels == 4)
        std::ranges::for_each(pixels.samples, [](std::uint8_t& ink) { ink = std::uint8_t(255 - ink); });
    // Both conditions go beyond a successful decode: CMYK and files coded directly as RGB are not
    // portable, nor are arithmetic coding and data that the codec had to patch up with a warning.
    const bool usualColors = header.jpeg_color_space == JCS_YCbCr || header.jpeg_color_space == JCS_GRAYSCALE;
    return DecodedJpeg{std::move(pixels), usualColors && !header.arith_code && header.err->num_warnings == 0};
}

std::optional<Bytes> encodeJpeg(const Pixels& pixels, const JpegQuality& quality) {
    if (std::max(pixels.width, pixels.height) > JPEG_MAX_DIMENSION) return std::nullopt;
    // Declared before the codec, so it is destroyed after it and the codec never holds a freed
    // buffer.
    Output output;
    Codec<jpeg_compress_struct> codec;
    const bool encoded = codec.run([&](jpeg_compress_struct& state) {
        jpeg_create_compress(&state);
        jpeg_mem_dest(&state, &output.data, &output.size);
        state.image_width = JDIMENSION(pixels.width);
        state.image_height = JDIMENSION(pixels.height);
        state.input_components = pixels.channels;
        // Must be set before jpeg_set_defaults, which picks the file's own colour space from it.
        // CMYK samples go in as given, without the inversion that decoding applies.
        state.in_color_space = pixels.channels == 1 ? JCS_GRAYSCALE : pixels.channels == 3 ? JCS_RGB : JCS_CMYK;
        jpeg_set_defaults(&state);
        // The factor is a percentage: 0.76 becomes 76, which turns a table entry of 16 into 12.
        // TRUE holds the entries to the 255 that baseline allows.
        jpeg_set_linear_quality(&state, int(std::clamp(quality.quantization * 100, 1.0, 5000.0)), TRUE);
        // For RGB input the defaults sample luma 2 by 2 against 1 by 1 for chroma. Lowering luma
        // to 1 by 1 puts all components at full resolution.
        if (!quality.halveChroma) state.comp_info[0].h_samp_factor = state.comp_info[0].v_samp_factor = 1;
        state.optimize_coding = TRUE;
        jpeg_start_compress(&state, TRUE);
        while (state.next_scanline < state.image_height) {
            JSAMPROW row = const_cast<JSAMPROW>(pixels.at(0, int(state.next_scanline)));
            jpeg_write_scanlines(&state, &row, 1);
        }
        jpeg_finish_compress(&state);
    });
    if (!encoded) {
        // After growing its buffer the codec has freed the one that it last told us of.
        output.data = nullptr;
        return std::nullopt;
    }
    return Bytes(output.data, output.data + output.size);
}

}  // namespace torl
