#include "standins/suite/krv/format/metafile.h"

#include "standins/suite/krv/format/parsers.h"

namespace krv {
namespace {

constexpr std::uint32_t kEmfSignature = 0x464D4520;
constexpr std::size_t kFramingSize = 8;

// What compressed bitmaps may unpack to: a base for the page, and more for each byte of it.
constexpr std::uint64_t kBasePixels = 20'000'000;
constexpr std::uint64_t kPixelsPerByte = 100;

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

// Up to the first whose size is impossible. The header's own count may be anything.
std::size_t countRecords(Bytes rest) {
    std::size_t count = 0;
    for (; rest.size() >= kFramingSize; ++count) {
        const std::uint32_t size = Reader(rest).skip(4).u32();
        if (size < kFramingSize || size > rest.size()) break;
        rest = rest.subspan(size);
    }
    return count;
}

}  // namespace

Metafile::Metafile(std::vector<std::uint8_t> bytes) : fBytes(std::move(bytes)) {
    fRecords.reserve(countRecords(fBytes));
    for (std::size_t offset = 0, number = 1;; ++number) {
        Reader rest(Bytes(fBytes).subspan(offset));
        if (rest.left() < kFramingSize) throw Refusal("the metafile is damaged: it is cut short");
        const RecordType type{rest.u32()};
        const std::uint32_t size = rest.u32();
        try {
            if (size < kFramingSize || size % 4 != 0) throw Refusal("its size is impossible");
            if (size - kFramingSize > rest.left()) throw Refusal("it runs past the end of the file");
            if ((type == RecordType::kHeader) != (number == 1)) throw Refusal("only the first record is the header");
            if (type == RecordType::kEof) break;

            Reader fields(rest.at(0, size));
            fields.skip(kFramingSize);
            type == RecordType::kHeader ? readHeader(fields) : parseRecord(type, fields, fRecords);
        } catch (const Refusal& cause) {
            throw Refusal("the metafile is damaged: record " + std::to_string(number) + " (type " +
                          std::to_string(static_cast<std::uint32_t>(type)) + ", at byte " + std::to_string(offset) +
                          "): " + cause.what());
        }
        offset += size;
    }
    checkEmfPlus();
    checkCompressedPixels();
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

void Metafile::checkEmfPlus() {
    const auto plusOnly = std::ranges::find_if(fRecords, isCommentThat(&record::Comment::beginsEmfPlusOnly));
    if (plusOnly != fRecords.end() && std::all_of(fRecords.begin(), plusOnly, isMode)) {
        throw Refusal("the metafile is EMF+ only; just EMF and dual EMF+ pages can be converted");
    }
    // A page may hold an EMF+ picture, or call itself dual without being so.
    const bool draws = std::ranges::any_of(fRecords, isCommentThat(&record::Comment::drawsInEmfPlus));
    if (draws && (plusOnly != fRecords.end() || std::ranges::all_of(fRecords, isCommentOrMode))) {
        fRecords.push_back(record::Undrawable{"EMF+ drawing that has no EMF records beside it"});
    }
}

void Metafile::checkCompressedPixels() const {
    std::uint64_t left = kBasePixels + kPixelsPerByte * size();
    for (const Record& record : fRecords) {
        const std::uint64_t pixels = compressedPixels(record);
        if (pixels > left) throw Refusal("the metafile claims far larger bitmaps than a file of its size can hold");
        left -= pixels;
    }
}

}  // namespace krv
