#include "standins/suite/qw/cff_charset.h"

#include <map>

namespace qw {
namespace {

constexpr unsigned kEscape = 12;
constexpr unsigned kLastOperator = 21;
constexpr unsigned kCharsetOperator = 15;
constexpr unsigned kCollectionOperator = kEscape << 8 | 30;

// An INDEX: a count, the width of an offset, the offsets and the items.
struct Index {
    TableReader start;

    unsigned count() const { return start.u16(0); }
    std::size_t offsetOf(unsigned item) const {
        const unsigned width = start.u8(2);
        return 2 + (count() + 1) * width + start.number(3 + item * width, width);
    }
    TableReader after() const { return start.from(count() == 0 ? 2 : offsetOf(count())); }
};

// The last integer operand of each operator in the first dictionary of an INDEX.
std::map<unsigned, int> readFirstDictionary(const Index& index) {
    const TableReader& bytes = index.start;
    std::map<unsigned, int> entries;
    int operand = 0;
    for (std::size_t at = index.offsetOf(0); at < index.offsetOf(1) && at < bytes.size();) {
        const unsigned first = bytes.u8(at++);
        if (first <= kLastOperator) {
            entries[first == kEscape ? kEscape << 8 | bytes.u8(at++) : first] = operand;
        } else if (first == 28 || first == 29) {
            operand = first == 28 ? bytes.i16(at) : static_cast<int>(bytes.u32(at));
            at += first == 28 ? 2 : 4;
        } else if (first == 30) {  // A real number, which ends with the digit 15.
            while (at < bytes.size() && (bytes.u8(at++) & 0xF) != 0xF) continue;
        } else if (first <= 246) {
            operand = static_cast<int>(first) - 139;
        } else {
            const int magnitude = static_cast<int>((first - 247) % 4 * 256 + bytes.u8(at++)) + 108;
            operand = first <= 250 ? magnitude : -magnitude;
        }
    }
    return entries;
}

}  // namespace

std::vector<unsigned> readCids(TableReader cff, std::size_t glyphCount) {
    const Index names{cff.from(cff.u8(2))};
    std::map<unsigned, int> top = readFirstDictionary(Index{names.after()});
    // Offsets up to 2 name a predefined charset, in which a glyph's CID is its id.
    if (!top.contains(kCollectionOperator) || top[kCharsetOperator] <= 2) return {};

    // The format is also the width of the field that says how many more CIDs follow each one.
    const TableReader charset = cff.from(top[kCharsetOperator]);
    const unsigned format = charset.u8(0);
    std::vector<unsigned> cids{0};
    for (std::size_t at = 1; cids.size() < glyphCount; at += 2 + format) {
        const unsigned more = charset.number(at + 2, format);
        for (unsigned i = 0; i <= more && cids.size() < glyphCount; ++i) cids.push_back((charset.u16(at) + i) & 0xFFFF);
    }
    return cids;
}

}  // namespace qw
