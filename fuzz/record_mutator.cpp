// Mutates a metafile record by record and mends its framing. Most mutations of the bare bytes break that, and are
// refused before anything is played.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

// libFuzzer's own mutation, in place; it returns the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Records = std::vector<std::string>;

// A record opens with its type, then its size, 4 bytes each.
constexpr std::size_t kRecordSizeAt = 4, kFrameSize = 8;
constexpr std::size_t kFileSizeAt = 48, kRecordCountAt = 52, kHeaderSize = 88;

void put(std::string& record, std::size_t offset, std::size_t value) {
    const auto word = static_cast<std::uint32_t>(value);
    std::memcpy(&record.at(offset), &word, sizeof word);
}

// Nothing unless there are a header and an end at least.
Records split(const std::uint8_t* data, std::size_t size) {
    Records records;
    for (std::uint32_t length = 0; size >= kFrameSize; data += length, size -= length) {
        std::memcpy(&length, data + kRecordSizeAt, sizeof length);
        // A header needs 88 bytes and other records 8, so a length of 0 cannot hold the loop in
        // place. Whole records before a bad one are kept.
        if (length < (records.empty() ? kHeaderSize : kFrameSize) || length > size) break;
        records.emplace_back(data, data + length);
    }
    return records.size() < 2 ? Records() : records;
}

// 0 when they do not fit.
std::size_t join(Records records, std::uint8_t* out, std::size_t maxSize) {
    std::string file;
    for (std::string& record : records) {
        // Sizes are multiples of 4 with room for the frame: 13 bytes become 16, and an emptied
        // record 8.
        record.resize(std::max(kFrameSize, (record.size() + 3) / 4 * 4));
        put(record, kRecordSizeAt, record.size());
        file += record;
    }
    // Checked before the header's fields at 48 and 52 are written.
    if (file.size() < kHeaderSize || file.size() > maxSize) return 0;
    put(file, kFileSizeAt, file.size());
    put(file, kRecordCountAt, records.size());
    std::ranges::copy(file, out);
    return file.size();
}

void mutateBytes(std::string& record) {
    const std::size_t size = record.size();
    // Lets the record grow by up to 16 bytes; the second resize cuts it to what the mutation
    // returns.
    record.resize(size + 16);
    record.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(record.data()), size, record.size()));
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    Records records = split(data, size);
    // Needs a record between header and end for `inner` to pick; one run in 16 mutates the bare
    // bytes anyway.
    if (records.size() < 3 || random() % 16 == 0) return LLVMFuzzerMutate(data, size, maxSize);

    const auto inner = [&] { return records.begin() + 1 + random() % (records.size() - 2); };
    switch (const auto first = inner(); random() % 8) {
        // With picks 2 and 4 this erases 2 and 3; a second pick at or before the first erases just
        // the first.
        case 0: records.erase(first, std::max(first + 1, inner())); break;
        case 1: records.insert(inner(), std::string(*first)); break;
        // Types 2 to 122, never 1, which is the header's.
        case 2: put(*first, 0, 2 + random() % 121); break;
        default: mutateBytes(records[random() % records.size()]);
    }
    // `join` writes nothing when it returns 0, so the fallback still finds the input in `data`.
    const std::size_t joined = join(std::move(records), data, maxSize);
    return joined ? joined : LLVMFuzzerMutate(data, size, maxSize);
}

// Puts a few records of the second file among those of the first.
extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* first, std::size_t firstSize,
                                                 const std::uint8_t* second, std::size_t secondSize, std::uint8_t* out,
                                                 std::size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    Records records = split(first, firstSize);
    const Records others = split(second, secondSize);
    if (records.empty() || others.size() < 3) return 0;

    const std::size_t from = 1 + random() % (others.size() - 2);
    // One to eight records, stopping before the second file's end record.
    const std::size_t to = std::min<std::size_t>(from + 1 + random() % 8, others.size() - 1);
    records.insert(records.begin() + 1 + random() % (records.size() - 1), others.begin() + from, others.begin() + to);
    return join(std::move(records), out, maxSize);
}
