/*
 * Reads a device-independent bitmap from its header and bits, and unpacks it to a raster of
 * colours. The constructor settles size, depth, masks and colour table, and refuses a header that
 * contradicts itself or its bits. `decode` relies on those checks: it hands JPEG and PNG data to
 * their own decoders, and otherwise resolves the colour table against the palette before unpacking
 * plain rows or runs. Damage inside compressed data therefore shows only when decoding.
 */
#include "standins/suite/krv/format/bitmap.h"

#include "standins/suite/krv/format/png.h"
#include "standins/suite/torl/jpeg.h"

namespace krv {
namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int64_t kLongestSide = 1 << 20;

constexpr std::array<std::uint32_t, 3> kMasksOf16Bits{0x7C00, 0x03E0, 0x001F};
constexpr std::array<std::uint32_t, 3> kMasksOf32Bits{0xFF0000, 0x00FF00, 0x0000FF};

bool suits(Bitmap::Compression compression, int depth) {
    switch (compression) {
        case Bitmap::Compression::None: return depth == 24 || (depth <= 32 && std::has_single_bit(unsigned(depth)));
        case Bitmap::Compression::RunLength8: return depth == 8;
        case Bitmap::Compression::RunLength4: return depth == 4;
        case Bitmap::Compression::BitFields: return depth == 16 || depth == 32;
        case Bitmap::Compression::Jpeg:
        case Bitmap::Compression::Png: return true;
    }
    return false;
}

unsigned masked(std::uint32_t value, std::uint32_t mask) {
    // Scales a masked field to 0..255 without shifting it down, rounding to the nearest. With mask
    // 0x7C00 and value 0x4000 this is (16384 * 255 + 15872) / 31744 = 132. The product needs 64
    // bits, since a mask may lie in the top byte.
    return mask == 0 ? 0 : static_cast<unsigned>((std::uint64_t{value & mask} * 255 + mask / 2) / mask);
}

std::optional<Raster> decodeJpeg(Bytes file, int width, int height) {
    const auto jpeg = torl::decodeJpeg(file);
    if (!jpeg || jpeg->pixels.width != width || jpeg->pixels.height != height) return std::nullopt;
    Raster raster(width, height);
    const int channels = jpeg->pixels.channels;
    for (const std::uint8_t* sample = jpeg->pixels.samples.data(); Color & color : raster.colors) {
        const auto level = [&](int i) {
            // Four channels are taken as inks, with the last one darkening the other three. With
            // fewer, the remainder lets a single grey channel serve as red, green and blue alike.
            return channels == 4 ? (255 - sample[i]) * (255 - sample[3]) / 255 : sample[i % channels];
        };
        color = rgb(level(0), level(1), level(2)) | kOpaque;
        sample += channels;
    }
    return raster;
}

}  // namespace

Bitmap::Bitmap(Bytes infoBytes, Bytes bits, std::shared_ptr<const void> keeper, Usage usage,
               std::optional<std::uint32_t> rows)
    : fUsage(usage), fKeeper(std::move(keeper)), fBits(bits) {
    Reader info(infoBytes);
    const std::uint32_t headerSize = info.u32();
    const bool core = headerSize == kCoreHeaderSize;
    if (!core && headerSize < kInfoHeaderSize) throw Refusal("its bitmap has an unknown header");

    const std::int64_t width = core ? info.u16() : info.i32();
    const std::int64_t height = core ? info.u16() : info.i32();
    // Both sides are held in 64 bits, so that the absolute value of the lowest 32-bit height
    // cannot overflow. The limit also keeps the later products of row size and height well within
    // 64 bits.
    if (width <= 0 || width > kLongestSide || height == 0 || std::abs(height) > kLongestSide) {
        throw Refusal("its bitmap has an impossible size");
    }
    fWidth = static_cast<int>(width);
    fHeight = static_cast<int>(std::abs(height));
    fTopDown = height < 0;
    fDepth = info.skip(2).u16();
    fMasks = fDepth == 16 ? kMasksOf16Bits : kMasksOf32Bits;

    std::uint32_t colorCount = 0;
    if (!core) {
        // The number may be none of the named values, in which case `suits` answers false and the
        // bitmap is refused.
        fCompression = Compression{info.u32()};
        colorCount = info.skip(12).u32();
        info.skip(4);
        if (fCompression == Compression::BitFields) fMasks = {info.u32(), info.u32(), info.u32()};
        // The masks directly follow a 40-byte header but lie inside a longer one. At this point 52
        // bytes have been read with masks: a 108-byte header has 56 more to skip, while for a
        // 40-byte one the test keeps the subtraction from wrapping round.
        if (headerSize > info.position()) info.skip(headerSize - info.position());
    }
    if (!suits(fCompression, fDepth)) throw Refusal("its bitmap has an unknown depth or compression");
    if (fDepth >= 1 && fDepth <= 8) readColorTable(info, colorCount, core);
    checkBits(rows);
}

void Bitmap::readColorTable(Reader& info, std::uint32_t count, bool triples) {
    const std::size_t entrySize = fUsage == Usage::PaletteIndexes ? 2 : triples ? 3 : 4;
    const std::size_t most = std::size_t{1} << fDepth;
    // A count of 0 means a full table. The count is also cut to what the depth can index and to
    // what the header bytes still hold, so a short table is accepted.
    const std::size_t entries = std::min({count == 0 ? most : count, most, info.left() / entrySize});
    for (std::size_t i = 0; i < entries && fUsage != Usage::Monochrome; ++i) {
        const Bytes entry = info.take(entrySize);
        fTable.push_back(entrySize == 2 ? Reader(entry).u16() : rgb(entry[2], entry[1], entry[0]));
    }
    if (fTable.empty() && fDepth == 1) {
        // The usage changes along with the table, as `decode` would otherwise look these two
        // colours up as palette indexes.
        fUsage = Usage::Monochrome;
        fTable = {kBlack, kWhite};
    }
}

void Bitmap::checkBits(std::optional<std::uint32_t> rows) {
    if (compressed() || rowSize() * fHeight <= fBits.size()) return;
    // Only a smaller row count can pass: one above `fHeight` would need even more bytes than the
    // full bitmap, which has just proved too large. With rows of 40 bytes, a height of 100 and
    // 1200 bytes of bits, a count of 30 is accepted and becomes the height.
    if (!rows || *rows == 0 || rowSize() * *rows > fBits.size()) throw Refusal("its bitmap is larger than its bits");
    fHeight = static_cast<int>(*rows);
}

std::uint64_t Bitmap::compressedPixels() const {
    if (!compressed()) return 0;
    return std::max(std::uint64_t(fWidth) * fHeight,
                    fCompression == Compression::Jpeg ? torl::jpegPixelCount(fBits) : 0);
}

std::optional<Raster> Bitmap::decode(std::span<const Color> palette) const {
    if (fCompression == Compression::Jpeg) return decodeJpeg(fBits, fWidth, fHeight);
    if (fCompression == Compression::Png) return decodePng(fBits, fWidth, fHeight);

    // Entries that the bitmap does not define stay zero, so a sample beyond a short table still
    // finds a colour. The table has room for all values of an 8-bit sample.
    std::array<Color, 256> table{};
    std::ranges::transform(fTable, table.begin(), [&](Color entry) {
        if (fUsage != Usage::PaletteIndexes) return entry;
        return entry < palette.size() ? palette[entry] : kBlack;
    });
    return compressed() ? decodeRuns(table) : decodeRows(table);
}

Raster Bitmap::decodeRows(const std::array<Color, 256>& table) const {
    Raster pixels(fWidth, fHeight);
    const bool plain = fDepth >= 24 && fMasks == kMasksOf32Bits;
    const std::size_t step = fDepth / 8;
    for (int y = 0; y < fHeight; ++y) {
        // Rows are stored from the bottom unless the height was negative. `checkBits` has made
        // sure that they all lie within the bits.
        const Bytes row = fBits.subspan(rowSize() * (fTopDown ? y : fHeight - 1 - y), rowSize());
        for (int x = 0; x < fWidth; ++x) {
            Color& color = pixels.at(x, y);
            if (fDepth <= 8) {
                color = table[packedSample(row, x, fDepth)] | kOpaque;
            } else if (plain) {
                const Bytes pixel = row.subspan(x * step, step);
                // The bytes are stored as blue, green, red. The fourth byte of a 32-bit pixel is
                // kept as its alpha, even when it is 0; pixels read through other masks become
                // opaque.
                color = rgb(pixel[2], pixel[1], pixel[0]) | (step == 4 ? Color{pixel[3]} << 24 : kOpaque);
            } else {
                Reader pixel(row.subspan(x * step));
                const std::uint32_t value = step == 2 ? pixel.u16() : pixel.u32();
                color = rgb(masked(value, fMasks[0]), masked(value, fMasks[1]), masked(value, fMasks[2])) | kOpaque;
            }
        }
    }
    return pixels;
}

Raster Bitmap::decodeRuns(const std::array<Color, 256>& table) const {
    enum Escape { kEndOfRow, kEndOfBitmap, kJump };
    Raster pixels(fWidth, fHeight, table[0] | kOpaque);
    std::int64_t x = 0, y = 0;
    const auto put = [&](unsigned index) {
        // Samples beyond the edges are dropped but still move `x`, so damaged runs cannot write
        // outside the raster.
        if (x < fWidth && y < fHeight) pixels.at(int(x), int(fTopDown ? y : fHeight - 1 - y)) = table[index] | kOpaque;
        ++x;
    };

    for (Reader runs(fBits); runs.left() >= 2;) {
        const int count = runs.u8();
        const Bytes value = runs.take(1);
        if (count > 0) {
            // A run repeats the samples of one byte: at 4 bits, a count of 5 over the samples a
            // and b gives a, b, a, b, a.
            for (int i = 0; i < count; ++i) put(packedSample(value, i % (8 / fDepth), fDepth));
        } else if (value[0] == kEndOfRow) {
            x = 0;
            ++y;
        } else if (value[0] == kJump && runs.left() >= 2) {
            x += runs.u8();
            y += runs.u8();
        } else {
            // Literal samples are padded to a multiple of two bytes: 5 samples of 4 bits take (20
            // + 15) / 16 * 2 = 4 bytes. A jump without its two operands also lands here, needs 2
            // bytes and so ends the loop.
            const std::size_t size = (value[0] * fDepth + 15) / 16 * 2;
            if (value[0] == kEndOfBitmap || size > runs.left()) break;
            const Bytes literal = runs.take(size);
            for (int i = 0; i < value[0]; ++i) put(packedSample(literal, i, fDepth));
        }
    }
    return pixels;
}

}  // namespace krv
