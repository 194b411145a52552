// Each parser takes a reader over one whole record that stands at its first field, and throws `Refusal`.
#pragma once

#include "standins/suite/krv/format/record_type.h"
#include "standins/suite/krv/format/records.h"

namespace krv {

// Appends what the record means, which is nothing for one that has no bearing on the picture.
void parseRecord(RecordType type, Reader& in, std::vector<Record>& records);

// The four words that locate a bitmap's header and bits in its record.
struct BitmapPlace {
    explicit BitmapPlace(Reader& in);

    // Null when the record has no bitmap.
    std::shared_ptr<const Bitmap> read(Bitmap::Usage usage, std::optional<std::uint32_t> rows = {}) const;

    Bytes info, bits;
    std::shared_ptr<const void> keeper;
};

Record parsePolyRecord(RecordType type, Reader& in);
record::Comment parseComment(Reader& in);
record::Gradient parseGradient(Reader& in);
record::CreateObject parseObject(RecordType type, Reader& in);
Palette parsePaletteEntries(Reader& in, std::uint32_t count);
record::Blit parseBlit(RecordType type, Reader& in);
void parseText(RecordType type, Reader& in, std::vector<Record>& records);

}  // namespace krv
