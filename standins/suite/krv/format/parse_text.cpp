/*
 * Turns text records into `Text` steps, one for each string. Small text holds its string inline,
 * while the other forms locate strings and advances by offsets from the start of the record.
 * `readOptions` is shared by both and must run right after the words before the box, because it
 * also consumes the box.
 */
#include "standins/suite/krv/format/parsers.h"

namespace krv {
namespace {

using enum RecordType;
using record::Text;

enum Option : std::uint32_t {
    kOpaqueBox = 0x2,
    kClipToBox = 0x4,
    kGlyphIndexes = 0x10,
    kRightToLeft = 0x80,
    kNoBox = 0x100,
    kNarrowUnits = 0x200,
    kIgnoreLanguage = 0x1000,
    kAdvancePairs = 0x2000,
};

bool readGraphicsMode(Reader& in) {
    constexpr std::uint32_t kAdvanced = 2;
    const bool advanced = in.u32() == kAdvanced;
    in.skip(8);
    return advanced;
}

void readOptions(Text& text, std::uint32_t options, Reader& in) {
    if (options & kGlyphIndexes) text.encoding = Text::Encoding::GlyphIndexes;
    text.rightToLeft = options & kRightToLeft;
    text.inVisualOrder = options & (kGlyphIndexes | kIgnoreLanguage);
    // With this flag the record has no box words, so reading them would misplace every later
    // field.
    if (options & kNoBox) return;
    text.box = in.rect();
    text.opaqueBox = options & kOpaqueBox;
    text.clipToBox = options & kClipToBox;
}

std::u16string unitsOf(Bytes bytes, bool narrow) {
    // Bytes are widened one to one. No code page is applied here.
    if (narrow) return {bytes.begin(), bytes.end()};
    std::u16string units(bytes.size() / 2, 0);
    for (Reader in(bytes); char16_t& unit : units) unit = in.u16();
    return units;
}

Text parseString(Reader& in, bool narrow) {
    Text text{in.point(), narrow ? Text::Encoding::CodePage : Text::Encoding::Unicode};
    const std::uint64_t length = in.u32();
    const std::uint32_t offset = in.u32(), options = in.u32();
    readOptions(text, options, in);
    // Glyph indexes take two bytes even in a narrow record, so the width is settled again after
    // the options.
    narrow = text.encoding == Text::Encoding::CodePage;
    text.units = unitsOf(in.at(offset, narrow ? length : 2 * length), narrow);

    const std::uint32_t advancesOffset = in.u32();
    if (advancesOffset == 0) return text;
    const bool pairs = options & kAdvancePairs;
    // The length is already bounded, since the string of that length was found inside the record.
    text.advances.reserve(length);
    for (Reader advances(in.at(advancesOffset, length * (pairs ? 8 : 4))); advances.left() > 0;) {
        text.advances.push_back(pairs ? advances.point() : Point{double(advances.i32()), 0});
    }
    return text;
}

Text parseSmallText(Reader& in) {
    Text text{in.point()};
    const std::uint64_t length = in.u32();
    const std::uint32_t options = in.u32();
    text.followsTransform = readGraphicsMode(in);
    readOptions(text, options, in);
    // This flag only shortens the storage and does not make the encoding a code page.
    const bool narrow = options & kNarrowUnits;
    text.units = unitsOf(in.take(narrow ? length : 2 * length), narrow);
    return text;
}

}  // namespace

void parseText(RecordType type, Reader& in, std::vector<Record>& records) {
    if (type == kSmallTextOut) return records.push_back(parseSmallText(in));

    in.rect();
    const bool followsTransform = readGraphicsMode(in);
    // Each unit takes at least a byte, so separate strings cannot exceed this total. With 100
    // bytes left, two strings of 60 units are refused, which keeps many entries from reusing the
    // same data.
    std::size_t room = in.left();
    for (std::uint32_t count = type >= kPolyTextOutA ? in.u32() : 1; count > 0; --count) {
        Text text = parseString(in, type == kExtTextOutA || type == kPolyTextOutA);
        if (text.units.size() > room) throw Refusal("its strings overlap");
        room -= text.units.size();
        text.followsTransform = followsTransform;
        records.push_back(std::move(text));
    }
}

}  // namespace krv
