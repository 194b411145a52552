#pragma once

#include <array>
#include <memory>
#include <optional>

#include "standins/suite/krv/format/raster.h"
#include "standins/suite/krv/format/reader.h"

namespace krv {

// A device-independent bitmap whose header agrees with its bits. It keeps the bytes that they lie in, since a brush
// outlives its record.
class Bitmap {
public:
    enum class Compression : std::uint32_t { None, RunLength8, RunLength4, BitFields, Jpeg, Png };
    enum class Usage : std::uint32_t { Colors, PaletteIndexes, Monochrome };

    // A record may hold only the first `rows` rows of a bitmap, which then count as all of it. Throws `Refusal`.
    Bitmap(Bytes info, Bytes bits, std::shared_ptr<const void> keeper, Usage usage,
           std::optional<std::uint32_t> rows = {});

    int width() const { return fWidth; }
    int height() const { return fHeight; }
    int depth() const { return fDepth; }
    // It has no colours of its own, and decodes as black and white.
    bool monochrome() const { return fUsage == Usage::Monochrome && fDepth == 1; }
    bool topDown() const { return fTopDown; }
    Compression compression() const { return fCompression; }
    bool compressed() const { return fCompression != Compression::None && fCompression != Compression::BitFields; }
    // What a compressed bitmap unpacks to, and 0 for any other. A JPEG file may be larger than its bitmap says.
    std::uint64_t compressedPixels() const;
    Bytes bits() const { return fBits; }

    // Only a 32-bit bitmap and a PNG file have an alpha of their own. Nothing when the compressed data is corrupt.
    std::optional<Raster> decode(std::span<const Color> palette) const;

private:
    void readColorTable(Reader& info, std::uint32_t count, bool triples);
    void checkBits(std::optional<std::uint32_t> rows);
    std::uint64_t rowSize() const { return (std::uint64_t(fWidth) * fDepth + 31) / 32 * 4; }
    Raster decodeRows(const std::array<Color, 256>& table) const;
    Raster decodeRuns(const std::array<Color, 256>& table) const;

    int fWidth = 0, fHeight = 0, fDepth = 0;
    bool fTopDown = false;
    Compression fCompression = Compression::None;
    Usage fUsage;
    std::array<std::uint32_t, 3> fMasks{};
    std::vector<Color> fTable;
    std::shared_ptr<const void> fKeeper;
    Bytes fBits;
};

}  // namespace krv
