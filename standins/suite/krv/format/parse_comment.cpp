/*
 * Looks into a metafile's comment records for what decides how the page can be drawn: an embedded
 * PostScript picture, or EMF+ records that draw or that stand without EMF ones. The signature at
 * the start of the data selects the survey, and other comments keep only their data.
 */
#include "standins/suite/krv/format/parsers.h"

namespace krv {
namespace {

constexpr std::uint32_t kPublicSignature = 0x43494447;   // "GDIC"
constexpr std::uint32_t kEmfPlusSignature = 0x2B464D45;  // "EMF+"

bool offersPostScript(Reader& in) {
    constexpr std::uint32_t kMultipleFormats = 0x40000004, kPostScript = 0x46535045;
    if (in.u32() != kMultipleFormats) return false;
    in.rect();
    for (std::uint32_t formats = in.u32(); formats > 0; --formats) {
        if (Reader(in.take(16)).u32() == kPostScript) return true;
    }
    return false;
}

void surveyEmfPlus(Reader& in, record::Comment& comment) {
    constexpr std::uint16_t kHeader = 0x4001, kFirstDrawing = 0x400A, kLastDrawing = 0x401C, kDriverString = 0x4036;
    constexpr std::uint16_t kDual = 1;
    constexpr std::uint32_t kFramingSize = 12;
    while (in.left() >= kFramingSize) {
        const std::uint16_t type = in.u16(), flags = in.u16();
        const std::uint32_t size = in.u32(), dataSize = in.u32();
        // The first test keeps the subtraction in the second from wrapping round.
        if (size < kFramingSize || dataSize > size - kFramingSize) throw Refusal("an EMF+ record's size is impossible");
        // Steps by the full size, which may include padding: a size of 28 with 14 bytes of data
        // skips 16.
        in.skip(size - kFramingSize);
        comment.beginsEmfPlusOnly |= type == kHeader && (flags & kDual) == 0;
        comment.drawsInEmfPlus |= (type >= kFirstDrawing && type <= kLastDrawing) || type == kDriverString;
    }
}

}  // namespace

record::Comment parseComment(Reader& in) {
    record::Comment comment{in.take(in.u32())};
    Reader data(comment.data);
    // Data too short for a signature and a field after it gets 0, which matches neither.
    const std::uint32_t signature = data.left() >= 8 ? data.u32() : 0;
    if (signature == kPublicSignature) comment.embedsPostScript = offersPostScript(data);
    if (signature == kEmfPlusSignature) surveyEmfPlus(data, comment);
    return comment;
}

}  // namespace krv
