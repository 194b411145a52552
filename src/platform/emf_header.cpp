/*
 * Reads the header of an enhanced metafile, and the EMF+ comment that may follow it, into a
 * MetafileHeader. parseRecord copies a record out once its type and size fit the bytes at hand;
 * parseEmfHeaderRecord adds the signature and the file size. describeMetafile then refuses a
 * header without a reference device, derives resolution and pixel size from it, and looks at the
 * second record to tell plain EMF from EMF+.
 */
#include "platform/emf_header.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace vorn::platform {
namespace {

constexpr std::uint32_t kHeaderRecord = 1;
constexpr std::uint32_t kCommentRecord = 70;
constexpr std::uint32_t kEmfSignature = 0x464D4520;      // " EMF"
constexpr std::uint32_t kEmfPlusSignature = 0x2B464D45;  // "EMF+"
constexpr std::uint16_t kEmfPlusHeader = 0x4001;
constexpr std::uint16_t kDualFlag = 1;

// A metafile is EMF+ when its second record is this comment.
struct EmfPlusHeaderComment {
    std::uint32_t type, size, commentSize, signature;
    std::uint16_t plusType, plusFlags;
    std::uint32_t plusSize, plusDataSize, version, deviceFlags;
    std::int32_t logicalDpiX, logicalDpiY;
};
// Records are copied byte for byte, so the struct must have no padding.
static_assert(sizeof(EmfPlusHeaderComment) == 44);

template <class Record>
std::optional<Record> parseRecord(std::span<const std::byte> bytes, std::uint32_t type) {
    Record record;
    if (bytes.size() < sizeof record) return std::nullopt;
    // Copied, not cast, because the bytes need not be aligned for the record.
    std::memcpy(&record, bytes.data(), sizeof record);
    // The announced size must cover the struct and stay within the bytes, which lets callers step
    // over the record by its size.
    if (record.type != type || record.size < sizeof record || record.size > bytes.size()) return std::nullopt;
    return record;
}

float resolution(std::int32_t pixels, std::int32_t millimetres) {
    // 25.4 mm make an inch: 1920 pixels on 508 mm are 96 dpi. The millimetres must not be 0, which
    // describeMetafile checks beforehand.
    return static_cast<float>(pixels) * 25.4f / static_cast<float>(millimetres);
}

// Held at the limits of the type: a page of that size cannot be made anyway, which the converter says.
std::int32_t toPixels(std::int64_t hundredthsOfMillimetre, float dpi) {
    constexpr double kLimit = std::numeric_limits<std::int32_t>::max();
    // An inch is 2540 hundredths of a millimetre, so 2540 at 96 dpi is 96 pixels. Halves round up,
    // also below zero: 2.5 gives 3 and -2.5 gives -2.
    const double pixels = std::floor(static_cast<double>(hundredthsOfMillimetre) / 2540 * dpi + 0.5);
    // Clamped while still a double, since casting a value outside the integer's range is
    // undefined.
    return static_cast<std::int32_t>(std::clamp(pixels, -kLimit, kLimit));
}

}  // namespace

std::string describeField(std::string_view name, const MetafileHeader::Frame& frame) {
    return std::string(name) + " = {" + std::to_string(frame.left) + ", " + std::to_string(frame.top) + ", " +
           std::to_string(frame.right) + ", " + std::to_string(frame.bottom) + "}";
}

std::string describeField(std::string_view name, const MetafileHeader::Size& size) {
    return std::string(name) + " = {" + std::to_string(size.width) + ", " + std::to_string(size.height) + "}";
}

std::optional<std::string> EmfHeaderRecord::lacksReferenceDevice() const {
    const std::pair<const char*, std::int32_t> kFields[] = {{"szlDevice.cx", devicePixels.width},
                                                            {"szlDevice.cy", devicePixels.height},
                                                            {"szlMillimeters.cx", deviceMillimetres.width},
                                                            {"szlMillimeters.cy", deviceMillimetres.height}};
    for (const auto& [name, value] : kFields) {
        // Negative sizes are refused along with 0. The fields are tried in the order listed, so
        // the cause names the first bad one.
        if (value <= 0) {
            return "its reference device has no size (" + std::string(name) + " = " + std::to_string(value) + ")";
        }
    }
    return std::nullopt;
}

MetafileHeader EmfHeaderRecord::header() const {
    MetafileHeader header{};
    header.type = MetafileHeader::Type::Emf;
    header.frame = frame;
    header.bounds = bounds;
    header.devicePixels = devicePixels;
    header.deviceMillimetres = deviceMillimetres;
    return header;
}

std::optional<EmfHeaderRecord> parseEmfHeaderRecord(std::span<const std::byte> bytes) {
    const auto header = parseRecord<EmfHeaderRecord>(bytes, kHeaderRecord);
    if (!header || header->signature != kEmfSignature) return std::nullopt;
    // Bytes after the announced file are allowed: a file size of 100 is accepted in 120 bytes but
    // refused in 90.
    if (header->fileSize < header->size || header->fileSize > bytes.size()) return std::nullopt;
    return header;
}

Checked<MetafileHeader> describeMetafile(std::span<const std::byte> bytes) {
    using Refused = Checked<MetafileHeader>;
    const auto emf = parseEmfHeaderRecord(bytes);
    if (!emf) return Refused::refused("it does not begin with an EMF header that holds the whole file");
    // Must come before the calls of resolution, which divide by the millimetres.
    if (const auto lacks = emf->lacksReferenceDevice()) return Refused::refused(*lacks);

    MetafileHeader header = emf->header();
    const MetafileHeader::Frame& frame = emf->frame;
    header.dpiX = resolution(emf->devicePixels.width, emf->deviceMillimetres.width);
    header.dpiY = resolution(emf->devicePixels.height, emf->deviceMillimetres.height);
    header.x = toPixels(frame.left, header.dpiX);
    header.y = toPixels(frame.top, header.dpiY);
    // Widened before subtracting, because the edges may lie further apart than 32 bits can hold:
    // 2000000000 - (-2000000000) is 4000000000.
    header.width = toPixels(std::int64_t{frame.right} - frame.left, header.dpiX);
    header.height = toPixels(std::int64_t{frame.bottom} - frame.top, header.dpiY);

    // The header's size was checked against the bytes, so the offset is within them. If nothing
    // follows, no record is parsed and the type stays Emf.
    const auto plus = parseRecord<EmfPlusHeaderComment>(bytes.subspan(emf->size), kCommentRecord);
    if (plus && plus->signature == kEmfPlusSignature && plus->plusType == kEmfPlusHeader) {
        // A dual file carries plain EMF records beside the EMF+ ones, so it can be played without
        // GDI+.
        header.type =
            plus->plusFlags & kDualFlag ? MetafileHeader::Type::EmfPlusDual : MetafileHeader::Type::EmfPlusOnly;
        header.logicalDpiX = plus->logicalDpiX;
        header.logicalDpiY = plus->logicalDpiY;
    }
    return header;
}

}  // namespace vorn::platform
