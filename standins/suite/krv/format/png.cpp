/*
 * Decodes a PNG file into a raster of an expected size. `decodePng` checks the header, gathers the
 * chunks, inflates the joined data in one call, and then undoes the row filters and converts
 * pixels pass by pass. A plain picture is treated as a single pass over everything, so interlaced
 * files need no separate path. The order matters within a pass, because a row is predicted from
 * the finished row above it.
 */
#include "standins/suite/krv/format/png.h"

#include <zlib.h>

#include <array>
#include <string_view>

namespace krv {
namespace {

// The signature, the length 13 and the name of the first chunk. The explicit 16 is needed because
// the text contains zero bytes, at which a plain literal would end.
constexpr std::string_view kBeginning{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::size_t kSignatureSize = 8;
// Four bytes each for the length, the name and the checksum around a chunk's body.
constexpr std::size_t kChunkFrameSize = 12;

enum ColorType { kGray = 0, kRgb = 2, kIndexed = 3, kGrayAlpha = 4, kRgbAlpha = 6 };

struct Header {
    int width, height, depth, colorType;
    bool interlaced;

    // Zero marks the color types that do not exist. The type must be at most 6 before this is
    // called.
    int channels() const { return std::array{1, 0, 3, 1, 2, 0, 4}[colorType]; }
    // Rows are padded to whole bytes: five 2-bit gray samples are 10 bits and take 2 bytes.
    std::size_t rowSize(int columns) const { return (std::size_t(columns) * channels() * depth + 7) / 8; }
};

// The palette and transparency are views into the file and must not outlive it, while the data is
// a copy.
struct Chunks {
    Bytes palette, transparency;
    std::vector<std::uint8_t> data;
};

// The pixels that one pass over the picture holds.
struct Pass {
    int x, y, dx, dy;

    // Rounds up, and gives zero when the pass starts beyond the edge: with x 4 and dx 8, a width
    // of 5 has one column and a width of 3 has none.
    int columns(const Header& header) const { return (header.width - x + dx - 1) / dx; }
    // A pass without columns stores no rows, not even their filter bytes, so it must count as
    // empty.
    int rows(const Header& header) const { return columns(header) > 0 ? (header.height - y + dy - 1) / dy : 0; }
};

constexpr Pass kWhole[] = {{0, 0, 1, 1}};
// The seven passes of the interlacing, as a start and a step in each direction. Together they
// cover each pixel once.
constexpr Pass kInterlaced[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

std::string_view textOf(Bytes bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

std::uint32_t bigEndian(Bytes bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

std::optional<Header> readHeader(Bytes file) {
    if (file.size() < kBeginning.size() + 13 || !textOf(file).starts_with(kBeginning)) return std::nullopt;
    const Bytes fields = file.subspan(kBeginning.size());
    // A size above 2147483647 turns negative here and fails the test for a positive one.
    const Header header{int(bigEndian(fields.first(4))), int(bigEndian(fields.subspan(4, 4))), fields[8], fields[9],
                        fields[12] != 0};
    const bool valid = header.width > 0 && header.height > 0 && header.colorType <= kRgbAlpha &&
                       header.channels() > 0 && std::has_single_bit(unsigned(header.depth)) &&
                       header.depth <= (header.colorType == kIndexed ? 8 : 16);
    return valid ? std::optional(header) : std::nullopt;
}

Chunks readChunks(Bytes file) {
    Chunks chunks;
    for (Bytes rest = file.subspan(kSignatureSize); rest.size() >= kChunkFrameSize;) {
        const std::size_t size = bigEndian(rest.first(4));
        // The loop condition keeps this subtraction from wrapping. A chunk that is cut off ends
        // the scan, and what was found before it is kept.
        if (size > rest.size() - kChunkFrameSize) break;
        const std::string_view name = textOf(rest.subspan(4, 4));
        const Bytes body = rest.subspan(8, size);
        if (name == "PLTE") chunks.palette = body;
        if (name == "tRNS") chunks.transparency = body;
        // One compressed stream may be split over several chunks, so the parts are joined before
        // inflating.
        if (name == "IDAT") chunks.data.insert(chunks.data.end(), body.begin(), body.end());
        rest = rest.subspan(kChunkFrameSize + size);
    }
    return chunks;
}

int predicted(int filter, int left, int up, int corner) {
    switch (filter) {
        case 1: return left;
        case 2: return up;
        case 3: return (left + up) / 2;
        case 4: break;
        default: return 0;
    }
    // These are the distances of left + up - corner from each neighbor, and ties favor left, then
    // up. With left 10, up 20 and corner 12 the estimate is 18, the distances are 8, 2 and 6, and
    // up is chosen.
    const int fromLeft = std::abs(up - corner), fromUp = std::abs(left - corner);
    const int fromCorner = std::abs(left + up - 2 * corner);
    return fromLeft <= fromUp && fromLeft <= fromCorner ? left : fromUp <= fromCorner ? up : corner;
}

void unfilter(int filter, std::span<std::uint8_t> row, Bytes above, std::size_t pixelSize) {
    const auto up = [&](std::size_t i) { return above.empty() ? 0 : above[i]; };
    for (std::size_t i = 0; i < row.size(); ++i) {
        const bool first = i < pixelSize;
        // The sum wraps at 256 as the format requires: 200 plus 100 gives 44. The bytes to the
        // left are already restored, since the row is rewritten in place.
        row[i] += predicted(filter, first ? 0 : row[i - pixelSize], up(i), first ? 0 : up(i - pixelSize));
    }
}

Color colorAt(Bytes row, int column, const Header& header, const Chunks& chunks) {
    std::array<unsigned, 4> levels{};
    bool keyed = chunks.transparency.size() == 2u * header.channels();
    for (int i = 0; i < header.channels(); ++i) {
        const std::size_t index = std::size_t(column) * header.channels() + i;
        const unsigned sample =
            header.depth == 16 ? bigEndian(row.subspan(2 * index, 2)) : packedSample(row, index, header.depth);
        if (header.colorType == kIndexed) {
            // An index past the palette becomes opaque black.
            if (3 * sample + 3 > chunks.palette.size()) return kOpaque;
            const Bytes entry = chunks.palette.subspan(3 * sample);
            const Color alpha = sample < chunks.transparency.size() ? chunks.transparency[sample] : 255;
            return rgb(entry[0], entry[1], entry[2]) | alpha << 24;
        }
        // Compares the sample at its full depth, before scaling, and every channel must match for
        // the pixel to be transparent.
        keyed = keyed && sample == bigEndian(chunks.transparency.subspan(2 * i, 2));
        // Stretches the sample to 0 to 255: at depth 2, a sample of 2 becomes 170.
        levels[i] = sample * 255 / ((1u << header.depth) - 1);
    }
    const Color alpha = header.colorType >= kGrayAlpha ? levels[header.channels() - 1] : keyed ? 0 : 255;
    return (header.channels() < 3 ? levels[0] * 0x010101 : rgb(levels[0], levels[1], levels[2])) | alpha << 24;
}

}  // namespace

std::optional<Raster> decodePng(Bytes file, int width, int height) {
    const auto header = readHeader(file);
    if (!header || header->width != width || header->height != height) return std::nullopt;
    const Chunks chunks = readChunks(file);
    const auto passes = header->interlaced ? std::span<const Pass>(kInterlaced) : kWhole;

    std::size_t size = 0;
    // Each row has one filter byte ahead of its samples.
    for (const Pass& pass : passes) size += (1 + header->rowSize(pass.columns(*header))) * pass.rows(*header);
    std::vector<std::uint8_t> data(size);
    uLongf inflated = static_cast<uLongf>(size);
    const int status = uncompress(data.data(), &inflated, chunks.data.data(), static_cast<uLong>(chunks.data.size()));
    // The stream must fill the buffer exactly, so the loops below can walk the rows without
    // further checks.
    if (status != Z_OK || inflated != size) return std::nullopt;

    Raster pixels(header->width, header->height);
    std::span<std::uint8_t> rest = data;
    for (const Pass& pass : passes) {
        const int columns = pass.columns(*header);
        // Starts empty in every pass, as the first row of a pass has nothing above it.
        Bytes above;
        for (int y = 0; y < pass.rows(*header); ++y) {
            const auto row = rest.subspan(1, header->rowSize(columns));
            // The distance to the pixel on the left is at least one byte, even when several pixels
            // share a byte.
            unfilter(rest[0], row, above, header->rowSize(1));
            for (int x = 0; x < columns; ++x) {
                pixels.at(pass.x + x * pass.dx, pass.y + y * pass.dy) = colorAt(row, x, *header, chunks);
            }
            above = row;
            rest = rest.subspan(1 + row.size());
        }
    }
    return pixels;
}

}  // namespace krv
