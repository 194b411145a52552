/*
 * Builds small enhanced metafiles as arrays of 32-bit words and checks how they are opened, given
 * back and described. page() makes a valid file, with room for one more record between its header
 * and its end. The tests pass it through open() and headerOf() as it is, or first change single
 * words or its length to see it refused.
 */
#include "platform/metafile.h"

#include <gtest/gtest.h>

namespace vorn::platform {
namespace {

using Words = std::vector<std::int32_t>;
using Type = MetafileHeader::Type;

// Indexes of words, not of bytes: kFileSize is 12, which is byte 48.
enum HeaderWord {
    kHeaderSize = 1,
    kSignature = 10,
    kFileSize = 12,
    kDevicePixels = 18,
    kDeviceMillimetres = 20,
    kDeviceMillimetresHigh = 21
};

// A page of 8.5 by 11 inches, one inch from the left, on a device of 600 by 300 dpi.
Words page(const Words& secondRecord = {}) {
    // The 22 words are the 88 bytes that the second one states. The frame is in hundredths of a
    // millimetre, so 2540 is one inch. The device has 6000 by 3000 pixels on 254 mm, or 10 inches,
    // each way. The record count is 3 with the extra record.
    Words words = {
        1, 88, 0, 0, 99,   99,   2540, 0,  24130, 27940, 0x464D4520, 0x10000, 0, secondRecord.empty() ? 2 : 3,
        1, 0,  0, 0, 6000, 3000, 254,  254};
    const Words endOfFile = {14, 20, 0, 16, 20};
    for (const Words& record : {secondRecord, endOfFile}) words.insert(words.end(), record.begin(), record.end());
    // Set last, when all records are in: 22 and 5 words make 108 bytes without an extra record.
    words[kFileSize] = static_cast<std::int32_t>(words.size() * 4);
    return words;
}

Words emfPlusHeader(std::int32_t flags) {
    // A GDI comment record of 44 bytes with 32 bytes of data, which begin with "EMF+". The flags
    // go into the high half of the word that has the record type, so 1 gives 0x14001, a dual file.
    // The last two words are the logical resolution.
    return {70, 44, 32, 0x2B464D45, 0x4001 | flags << 16, 28, 16, static_cast<std::int32_t>(0xDBC01002), 1, 96, 120};
}

Metafile open(const Words& words) { return metafileFromBytes(std::as_bytes(std::span(words))); }

MetafileHeader headerOf(const Words& words) {
    const Checked<MetafileHeader> header = readMetafileHeader(open(words).get());
    EXPECT_TRUE(header) << header.cause();
    // An empty header lets the test go on to its other checks without reading a missing value.
    return header ? *header : MetafileHeader{};
}

TEST(Metafiles, GiveBackTheirBitsAndTheirFrameInPixels) {
    const Words words = page();
    const Metafile metafile = open(words);
    EXPECT_TRUE(std::ranges::equal(metafileBits(metafile.get()), std::as_bytes(std::span(words))));

    const MetafileHeader header = headerOf(words);
    EXPECT_EQ(header.type, Type::Emf);
    EXPECT_EQ(header.frame.left, 2540);
    // One inch at 600 dpi. The width is 24130 - 2540 = 21590, or 8.5 inches, which gives 5100
    // pixels, and 11 inches at 300 dpi give 3300.
    EXPECT_EQ(header.x, 600);
    EXPECT_EQ(header.width, 5100);
    EXPECT_EQ(header.height, 3300);
    EXPECT_EQ(header.dpiX, 600);
    EXPECT_EQ(header.dpiY, 300);
    EXPECT_EQ(header.bounds.right, 99);
    EXPECT_EQ(header.devicePixels.width, 6000);
    EXPECT_EQ(header.deviceMillimetres.height, 254);
}

TEST(Metafiles, AWholeEmfPlusHeaderGivesTheTypeAndLogicalResolution) {
    // The third record ends right after its type word, and the fourth has another signature, so
    // both files count as plain EMF without a logical resolution.
    const std::pair<Words, Type> kCases[] = {
        {emfPlusHeader(0), Type::EmfPlusOnly},
        {emfPlusHeader(1), Type::EmfPlusDual},
        {{70, 20, 8, 0x2B464D45, 0x4001}, Type::Emf},
        {{70, 44, 32, 0x50504E55, 0x4001, 0, 0, 0, 0, 96, 120}, Type::Emf},
    };
    for (const auto& [record, type] : kCases) {
        const MetafileHeader header = headerOf(page(record));
        EXPECT_EQ(header.type, type);
        EXPECT_EQ(header.logicalDpiX, type == Type::Emf ? 0 : 96);
        EXPECT_EQ(header.logicalDpiY, type == Type::Emf ? 0 : 120);
    }
}

TEST(Metafiles, ShortOrDamagedOnesAreRefused) {
    const Words whole = page(emfPlusHeader(1));
    const auto bytes = std::as_bytes(std::span(whole));
    // Tries every shorter length, from no bytes to one less than the whole.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(metafileFromBytes(std::vector(bytes.begin(), bytes.begin() + size))) << size;
    }

    // Each value breaks one rule alone. A file size of 40, for example, is less than the header's
    // own 88 bytes.
    const std::pair<HeaderWord, std::int32_t> kDamage[] = {
        {kSignature, 0}, {kHeaderSize, 8}, {kHeaderSize, -4}, {kFileSize, 40}};
    for (const auto& [word, value] : kDamage) {
        Words damaged = whole;
        damaged[word] = value;
        EXPECT_FALSE(open(damaged)) << word;
    }
    // GDI takes a metafile only in whole words, even where its header counts the odd bytes.
    for (const std::size_t extra : {1, 2, 3}) {
        Words counted = whole;
        // The header and the buffer grow by the same amount, so the odd length is the only thing
        // wrong.
        counted[kFileSize] += static_cast<std::int32_t>(extra);
        const auto countedBytes = std::as_bytes(std::span(counted));
        std::vector<std::byte> odd(countedBytes.begin(), countedBytes.end());
        odd.resize(odd.size() + extra);
        EXPECT_FALSE(metafileFromBytes(std::span<const std::byte>(odd))) << extra;
        // The overload that takes the vector itself comes last, because the move gives the bytes
        // away.
        EXPECT_FALSE(metafileFromBytes(std::move(odd))) << extra;
    }
    EXPECT_TRUE(metafileBits(nullptr).empty());
    EXPECT_FALSE(readMetafileHeader(nullptr));
}

TEST(Metafiles, AHeaderThatCannotBeDescribedNamesTheFieldAtFault) {
    // These files still open, and only their description fails. Zero and negative sizes are both
    // refused, and the cause quotes the value found.
    const std::tuple<HeaderWord, std::int32_t, const char*> kDamage[] = {
        {kDevicePixels, 0, "its reference device has no size (szlDevice.cx = 0)"},
        {kDeviceMillimetresHigh, -3, "its reference device has no size (szlMillimeters.cy = -3)"},
    };
    for (const auto& [word, value, cause] : kDamage) {
        Words damaged = page();
        damaged[word] = value;
        const Checked<MetafileHeader> header = readMetafileHeader(open(damaged).get());
        EXPECT_FALSE(header);
        EXPECT_EQ(header.cause(), cause);
    }
}

}  // namespace
}  // namespace vorn::platform
