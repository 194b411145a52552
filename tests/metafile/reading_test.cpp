// What a page's metafile costs to play rests on how it is read: a small one once, and kept; a larger one again as it
// is played, a piece at a time.
#include <gtest/gtest.h>

#include <algorithm>

#include "examples/writer/page.h"
#include "standins/suite/krv/format/metafile.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

TEST(Metafile, OneOfUpToAMegabyteIsKeptAndALargerOneIsReadAgainInPiecesAsItPlays) {
    constexpr std::size_t kPiece = 64 * 1024;
    // Bytes after the end-of-file record make up the size.
    emf::Bytes page = emf::Page().fill({72, 72, 100, 100}, 0xFF0000).text({72, 300}, u"Played").bytes();
    const std::pair<std::size_t, bool> kCases[] = {
        {page.size(), true}, {kMegabyte, true}, {kMegabyte + 1, false}, {kMegabyte + 4, false}, {3 * kMegabyte, false}};
    for (const auto& [size, kept] : kCases) {
        page.resize(size);
        std::size_t reads = 0, largestRead = 0;
        const krv::Metafile metafile(size, [&](std::uint64_t offset, std::span<std::uint8_t> into) {
            ++reads;
            largestRead = std::max(largestRead, into.size());
            const std::size_t count = std::min<std::size_t>(into.size(), size - offset);
            std::copy_n(reinterpret_cast<const std::uint8_t*>(page.data()) + offset, count, into.begin());
            return count;
        });

        reads = largestRead = 0;
        std::size_t texts = 0;
        metafile.forEachRecord([&](const krv::Record& record) {
            texts += std::holds_alternative<krv::record::Text>(record);
            return true;
        });
        EXPECT_EQ(texts, 1u) << size;
        EXPECT_EQ(reads == 0, kept) << size;
        EXPECT_LE(largestRead, kPiece) << size;
    }
}

}  // namespace
