#include "standins/suite/krv/format/metafile.h"

#include "standins/suite/krv/format/parsers.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace krv {
namespace {

constexpr std::uint32_t kEmfSignature = 0x464D4520;
constexpr std::size_t kFramingSize = 8;

// What compressed bitmaps may unpack to: a base for the page, and more for each byte of it.
constexpr std::uint64_t kBasePixels = 20'000'000;
constexpr std::uint64_t kPixelsPerByte = 100;
constexpr std::uint64_t kUnlimitedPixels = std::numeric_limits<std::uint64_t>::max() / 2;

bool isMode(const Record& record) { return holds<record::SetMode>(record); }

bool isCommentOrMode(const Record& record) { return holds<record::Comment, record::SetMode>(record); }

auto isCommentThat(bool record::Comment::*property) {
    return [=](const Record& record) {
        return holds<record::Comment>(record) && std::get<record::Comment>(record).*property;
    };
}

std::uint64_t compressedPixels(const std::shared_ptr<const Bitmap>& bitmap) {
    return bitmap ? bitmap->compressedPixels() : 0;
}

std::uint64_t compressedPixels(const Record& record) {
    if (const auto* blit = std::get_if<record::Blit>(&record)) {
        return compressedPixels(blit->source) + compressedPixels(blit->mask);
    }
    return 0;
}

// Whether the drawing would all but miss the frame, and fills it once it is mirrored.
bool liesMirroredAbove(const Rect& bounds, const Rect& frame) {
    const double slack = frame.height() / 10;
    return bounds.bottom < frame.top + slack && std::abs(-bounds.bottom - frame.top) < slack &&
           std::abs(-bounds.top - frame.bottom) < slack;
}

// What the EMF+ comments say of the page, gathered as the records pass.
class EmfPlusSurvey {
public:
    void note(const Record& record) {
        if (!fPlusOnlyMet && isCommentThat(&record::Comment::beginsEmfPlusOnly)(record)) {
            fPlusOnlyMet = true;
            fPlusOnly = fOnlyModes;
        }
        fOnlyModes = fOnlyModes && isMode(record);
        fOnlyCommentsOrModes = fOnlyCommentsOrModes && isCommentOrMode(record);
        fDraws = fDraws || isCommentThat(&record::Comment::drawsInEmfPlus)(record);
    }

    // Nothing but modes comes before the comment that begins an EMF+ only picture.
    bool plusOnly() const { return fPlusOnly; }
    // A page may hold an EMF+ picture, or call itself dual without being so.
    bool drawsUnseen() const { return fDraws && (fPlusOnlyMet || fOnlyCommentsOrModes); }

private:
    bool fPlusOnlyMet = false, fPlusOnly = false;
    bool fOnlyModes = true, fOnlyCommentsOrModes = true, fDraws = false;
};

using KeptBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// Null when fewer bytes than `size` can be read.
KeptBytes readWhole(std::uint64_t size, const ReadBytes& read) {
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(size);
    return size == 0 || read(0, std::span(*bytes)) >= size ? bytes : nullptr;
}

// The file as the walk reads it: kept whole, or read a piece at a time so that a page of small records takes few reads.
// Records up to a piece are read with their neighbours and parsed where they lie.
class Pieces {
public:
    Pieces(std::uint64_t size, const ReadBytes& read, KeptBytes whole, std::size_t pieceSize)
        : fSize(size), fRead(read), fWhole(std::move(whole)), fPieceSize(pieceSize) {}

    std::uint64_t size() const { return fSize; }

    // Up to `count` bytes from `offset` on, no more than a piece, and fewer where the file ends. Unless the file is
    // kept, they last until the next call.
    Bytes at(std::uint64_t offset, std::size_t count) {
        if (fWhole) {
            const std::uint64_t start = std::min(offset, fSize);
            return Bytes(*fWhole).subspan(start).first(std::min<std::uint64_t>(count, fSize - start));
        }
        if (offset < fStart || offset - fStart + count > fLength) load(offset);
        return Bytes(fPiece.get() + (offset - fStart), std::min<std::uint64_t>(count, fLength - (offset - fStart)));
    }

    // The record of `size` bytes at `offset`, shorter where the file ends. Its bytes last as long as the reader and
    // until the next call, and a bitmap that outlives them takes along the kept file, the record's own buffer where it
    // is larger than a piece, or else a copy of it.
    Reader record(std::uint64_t offset, std::uint32_t size) {
        if (fWhole) return Reader(at(offset, size), fWhole);
        if (size <= fPieceSize) return Reader(at(offset, size));
        const auto record = std::make_shared<std::vector<std::uint8_t>>(size);
        record->resize(std::min<std::size_t>(fRead(offset, std::span(*record)), size));
        return Reader(Bytes(*record), record);
    }

private:
    void load(std::uint64_t offset) {
        if (!fPiece) fPiece = std::make_unique_for_overwrite<std::uint8_t[]>(fPieceSize);
        fStart = offset;
        const auto wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(fPieceSize, fSize - std::min(offset, fSize)));
        fLength = wanted == 0 ? 0 : std::min(fRead(offset, std::span(fPiece.get(), wanted)), wanted);
    }

    std::uint64_t fSize;
    const ReadBytes& fRead;
    KeptBytes fWhole;
    std::size_t fPieceSize;
    std::unique_ptr<std::uint8_t[]> fPiece;
    std::uint64_t fStart = 0;
    std::size_t fLength = 0;
};

// Hands `parse` the type and the fields of each record up to the end-of-file record. `use` comes after each, while
// the record's bytes are still there, and stops the walk when it answers false. Throws `Refusal`, naming the record,
// for one that is damaged. True when the walk reached the end.
template <class Parse, class Use>
bool walkRecords(Pieces pieces, Parse parse, Use use) {
    for (std::uint64_t offset = 0, number = 1;; ++number) {
        Reader framing(pieces.at(offset, kFramingSize));
        if (framing.left() < kFramingSize) throw Refusal("the metafile is damaged: it is cut short");
        const RecordType type{framing.u32()};
        const std::uint32_t recordSize = framing.u32();
        // What is parsed from a record may point into its bytes, which this owns until `use` is done with it.
        Reader fields{Bytes()};
        try {
            if (recordSize < kFramingSize || recordSize % 4 != 0) throw Refusal("its size is impossible");
            if (recordSize > pieces.size() - offset) throw Refusal("it runs past the end of the file");
            if ((type == RecordType::kHeader) != (number == 1)) throw Refusal("only the first record is the header");
            if (type == RecordType::kEof) return true;

            fields = pieces.record(offset, recordSize);
            if (fields.left() < recordSize) throw Refusal("it runs past the end of the file");
            fields.skip(kFramingSize);
            parse(type, fields);
        } catch (const Refusal& cause) {
            throw Refusal("the metafile is damaged: record " + std::to_string(number) + " (type " +
                          std::to_string(static_cast<std::uint32_t>(type)) + ", at byte " + std::to_string(offset) +
                          "): " + cause.what());
        }
        if (!use()) return false;
        offset += recordSize;
    }
}

}  // namespace

Metafile::Metafile(std::uint64_t size, ReadBytes read, const std::function<void(const Record&)>& survey,
                   Reading reading)
    : fSize(size),
      fReading{reading.keptSize, std::max(reading.pieceSize, kFramingSize)},
      fRead(std::move(read)),
      fBytes(size <= fReading.keptSize ? readWhole(size, fRead) : nullptr) {
    EmfPlusSurvey emfPlus;
    std::uint64_t pixels = 0;
    std::vector<Record> records;
    const auto parse = [&](RecordType type, Reader& fields) {
        type == RecordType::kHeader ? readHeader(fields) : parseRecord(type, fields, records);
    };
    std::size_t noted = 0;
    walkRecords(Pieces(fSize, fRead, fBytes, fReading.pieceSize), parse, [&] {
        for (; noted < records.size(); ++noted) {
            const Record& record = records[noted];
            emfPlus.note(record);
            if (survey) survey(record);
            pixels = std::min(pixels + compressedPixels(record), kUnlimitedPixels);
        }
        if (!fBytes) {
            records.clear();
            noted = 0;
        }
        return true;
    });

    if (emfPlus.plusOnly()) throw Refusal("the metafile is EMF+ only; just EMF and dual EMF+ pages can be converted");
    fUndrawableEmfPlus = emfPlus.drawsUnseen();
    if (pixels > kBasePixels + kPixelsPerByte * fSize)
        throw Refusal("the metafile claims far larger bitmaps than a file of its size can hold");
    if (fBytes) fRecords = std::move(records);
}

void Metafile::forEachRecord(const std::function<bool(const Record&)>& visit) const {
    bool whole = true;
    if (fBytes) {
        whole = std::ranges::all_of(fRecords, visit);
    } else {
        std::vector<Record> records;
        const auto parse = [&](RecordType type, Reader& fields) {
            if (type != RecordType::kHeader) parseRecord(type, fields, records);
        };
        whole = walkRecords(Pieces(fSize, fRead, nullptr, fReading.pieceSize), parse, [&] {
            const bool goesOn = std::ranges::all_of(records, visit);
            records.clear();
            return goesOn;
        });
    }
    if (whole && fUndrawableEmfPlus) visit(record::Undrawable{"EMF+ drawing that has no EMF records beside it"});
}

void Metafile::readHeader(Reader header) {
    const Rect bounds = header.rect(), frame = header.rect();
    if (header.u32() != kEmfSignature) throw Refusal("it has no EMF signature");
    const std::uint64_t descriptionLength = header.skip(16).u32();
    header.at(header.u32(), 2 * descriptionLength);
    const Point pixels = header.skip(4).point();
    const Point millimetres = header.point();
    const std::pair<const char*, double> kSizes[] = {{"szlDevice.cx", pixels.x},
                                                     {"szlDevice.cy", pixels.y},
                                                     {"szlMillimeters.cx", millimetres.x},
                                                     {"szlMillimeters.cy", millimetres.y}};
    for (const auto& [name, size] : kSizes) {
        if (size > 0) continue;
        throw Refusal("its reference device has no size (" + std::string(name) + " = " +
                      std::to_string(static_cast<std::int32_t>(size)) + ")");
    }

    fDevice = {pixels, millimetres};
    if (frame.right <= frame.left || frame.bottom <= frame.top) {
        // The page is then as large as the drawing, whose bounds hold their last pixels.
        fFrame = {bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1};
    } else {
        // The frame is in hundredths of a millimetre.
        const Point scale = Point{pixels.x / millimetres.x, pixels.y / millimetres.y} * 0.01;
        fFrame = {frame.left * scale.x, frame.top * scale.y, frame.right * scale.x, frame.bottom * scale.y};
    }
    fDevice.upwards = liesMirroredAbove(bounds, fFrame);
}

}  // namespace krv
